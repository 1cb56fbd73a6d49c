#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Engine {

enum class NavMeshPathStatus {
    PathComplete, ///< The path reaches the destination.
    PathPartial,  ///< The destination cannot be reached; the path ends as near to it as the mesh allows.
    PathInvalid,  ///< No path: the start or the destination is off the mesh.
};

/// A path computed at once: its corners from start to end and its status.
class NavMeshPath {
public:
    const std::vector<Vector3>& Corners() const { return corners; }
    NavMeshPathStatus Status() const { return status; }
    void ClearCorners()
    {
        corners.clear();
        polygons.clear();
        status = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMeshWorld;
    friend class NavAgent;

    std::vector<Vector3> corners;
    std::vector<std::uint32_t> polygons; ///< The mesh polygons the path crosses, for handing it to an agent.
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

} // namespace Engine
