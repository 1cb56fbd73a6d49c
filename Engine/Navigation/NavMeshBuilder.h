#pragma once

#include <memory>
#include <span>
#include <string>

#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshGeometry.h"
#include "Engine/Navigation/OffMeshLinkData.h"

namespace Engine {

/// Bakes triangle soup into a tiled navigation mesh. Triangles steeper than the agent's slope, and
/// triangles of the area NotWalkable, only block; the rest is walkable in its own area once the agent's
/// radius is taken off the edges and places too low for its height are removed.
class NavMeshBuilder {
public:
    /// Null when nothing could be baked; error then says why, when given.
    static std::unique_ptr<NavMeshData> Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
        std::span<const OffMeshLinkSource> links = {}, std::string* error = nullptr);
};

} // namespace Engine
