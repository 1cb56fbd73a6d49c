#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Navigation/NavMeshArea.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Navigation/NavMeshQueryFilter.h"

namespace Engine {

class NavMeshWorld;

/// The game's navigation mesh: the one world every agent and obstacle component walks on, and the
/// queries the logic asks of it.
class NavMesh {
public:
    static constexpr int AllAreas = NavMeshArea::AllAreas;

    /// The nearest point of the mesh within maxDistance; a failed sample leaves an infinite position.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
    static bool SamplePosition(
        Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter);
    /// A path computed at once; true when complete or partial.
    static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);
    static bool CalculatePath(
        Vector3 sourcePosition, Vector3 targetPosition, const NavMeshQueryFilter& filter, NavMeshPath& path);

    /// Seconds ahead that agents look for collisions with each other.
    static float AvoidancePredictionTime();
    static void SetAvoidancePredictionTime(float seconds);

    /// Replaces the mesh in use with a baked file; on failure the old one stays and error says why.
    static bool Load(const std::filesystem::path& path, std::string* error = nullptr);
    static void SetData(std::unique_ptr<NavMeshData> data);

    /// The world behind the facade. It lives as long as the program.
    static NavMeshWorld& World();
};

} // namespace Engine
