#pragma once

#include <memory>
#include <vector>

#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Navigation/NavMeshQueryFilter.h"

namespace Engine {

class NavAgent;
class NavObstacle;

/// Navigation in this engine works in three layers.
///
/// The bake (NavMeshBuilder) turns triangle soup into a tiled mesh of convex polygons, each with an
/// area, plus off-mesh links such as jumps over gaps. The result (NavMeshData) is saved with the
/// built assets and read back at start.
///
/// The world (this class) answers queries on that mesh at once: the nearest point within a radius,
/// and a path with its corners and whether it reaches its goal. Nothing is ever queued; the logic
/// relies on asking and getting an answer in the same frame.
///
/// Agents (NavAgent) follow paths through a corridor of polygons: each frame they pick a velocity
/// toward the next corner, bend it around the agents and obstacles near them, and then move along the
/// surface. Update does both steps for all agents: all choose first, from the same snapshot of each
/// other, then all move, so the order in which they were made does not change how they avoid each
/// other. The world must outlive its agents and obstacles.
class NavMeshWorld {
public:
    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    /// Replaces the mesh. Agents lose their paths and are placed again where they stand.
    void SetData(std::unique_ptr<NavMeshData> data);
    bool HasData() const { return data != nullptr; }

    /// The nearest point of the mesh within maxDistance of source, over the areas in the mask.
    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, const NavMeshQueryFilter& filter) const;
    /// A path computed at once. True when it is complete or partial.
    bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) const;
    bool CalculatePath(Vector3 from, Vector3 to, const NavMeshQueryFilter& filter, NavMeshPath& path) const;

    /// Seconds ahead that agents look for collisions with each other.
    float AvoidancePredictionTime() const { return avoidancePredictionTime; }
    void SetAvoidancePredictionTime(float seconds) { avoidancePredictionTime = seconds < 0.05f ? 0.05f : seconds; }

    /// Half size of the box in which path ends are looked for on the mesh.
    Vector3 QueryExtents() const { return queryExtents; }
    void SetQueryExtents(Vector3 halfExtents) { queryExtents = halfExtents; }

    void Update(float deltaTime);

    const std::vector<NavAgent*>& Agents() const { return agents; }
    const std::vector<NavObstacle*>& Obstacles() const { return obstacles; }

    struct Native;
    Native& GetNative() const { return *native; }

private:
    friend class NavAgent;
    friend class NavObstacle;

    void Add(NavAgent* agent);
    void Remove(NavAgent* agent);
    void Add(NavObstacle* obstacle);
    void Remove(NavObstacle* obstacle);

    std::unique_ptr<NavMeshData> data;
    std::unique_ptr<Native> native;
    std::vector<NavAgent*> agents;       ///< In the order they were made.
    std::vector<NavObstacle*> obstacles; ///< In the order they were made.
    float avoidancePredictionTime = 2.0f;
    Vector3 queryExtents {2.0f, 4.0f, 2.0f};
};

} // namespace Engine
