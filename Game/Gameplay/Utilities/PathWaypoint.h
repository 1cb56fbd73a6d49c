#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Kestrum/Other/Pathfinding/Pathfinding.h"

/// A node of the road graph that the farm residents walk. Its configured neighbours are the edges
/// leaving it; the scene links both ways where both are wanted.
class PathWaypoint final : public Engine::Behaviour, public Kestrum::Pathfinding::IPathNode {
public:
    /// One cached edge length.
    struct NeighborDistance {
        const Kestrum::Pathfinding::IPathNode* neighbor = nullptr;
        float distance = 0;
    };

    static void Describe(Engine::TypeBuilder<PathWaypoint>& type);

    /// Every active waypoint of the loaded scenes, listed on the first call. The list is kept, and
    /// taken again only once none of its waypoints is left (its scene was unloaded).
    static const std::vector<Engine::Ref<PathWaypoint>>& Instances();

    /// The configured neighbours that still exist.
    const std::vector<IPathNode*>& Neighbors() const override;
    /// The cached length of the edge to otherPathNode; the straight line, cached, for any other node.
    float GetDistance(const IPathNode& otherPathNode) const override;
    /// GetDistance for a neighbour, else the straight line, not cached.
    float GetHeuristicDistanceEstimate(const IPathNode& otherPathNode) const override;

    const std::vector<Engine::Ref<PathWaypoint>>& ConfiguredNeighbors() const { return neighbors; }

private:
    static Engine::Vector3 PositionOf(const IPathNode& node);

    static inline std::vector<Engine::Ref<PathWaypoint>> instances;

    mutable std::vector<Engine::Ref<PathWaypoint>> neighbors;
    mutable bool listCorrected = false;
    mutable std::vector<NeighborDistance> neighborDistances;
    /// The same neighbours as graph nodes, as the search reads them.
    mutable std::vector<IPathNode*> neighborNodes;
};
