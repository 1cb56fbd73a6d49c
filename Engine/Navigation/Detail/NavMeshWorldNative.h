#pragma once

// Module-private: the query objects a NavMeshWorld shares between its agents.

#include <array>
#include <vector>

#include "Engine/Navigation/Detail/NavMeshNative.h"
#include "Engine/Navigation/NavMeshWorld.h"

namespace Engine {

struct NavMeshWorld::Native {
    static constexpr int maxNodes = 4096;
    static constexpr int maxPathPolys = 512;
    static constexpr int maxAvoidanceCircles = 8;
    static constexpr int maxAvoidanceSegments = 32;

    dtNavMesh* mesh = nullptr; ///< Owned by the world's data.
    dtNavMeshQuery* query = nullptr;
    dtObstacleAvoidanceQuery* avoidance = nullptr;
    std::array<dtPolyRef, maxPathPolys> polys {}; ///< Scratch for path searches.

    /// An agent as it stood at the start of the frame, for the others to avoid.
    struct AgentSnapshot {
        const NavAgent* agent = nullptr;
        Vector3 position;
        Vector3 velocity;
        Vector3 desiredVelocity;
        float radius = 0;
    };
    std::vector<AgentSnapshot> snapshots; ///< The active agents; keeps its capacity from frame to frame.

    Native()
    {
        avoidance = dtAllocObstacleAvoidanceQuery();
        avoidance->init(maxAvoidanceCircles, maxAvoidanceSegments);
    }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native()
    {
        dtFreeNavMeshQuery(query);
        dtFreeObstacleAvoidanceQuery(avoidance);
    }

    /// The nearest polygon to a point within a box; false when there is none.
    bool FindNearest(
        Vector3 point, Vector3 halfExtents, const dtQueryFilter& filter, dtPolyRef& ref, Vector3& nearest) const
    {
        ref = 0;
        if (!query)
            return false;
        query->findNearestPoly(&point.x, &halfExtents.x, &filter, &ref, &nearest.x);
        return ref != 0;
    }
};

} // namespace Engine
