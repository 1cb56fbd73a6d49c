/*
 * Supplies the graph that path search walks: nodes, edges and distances. The configured references
 * are turned into raw node pointers on demand, and measured lengths are cached per node. These
 * caches are mutable because the search reads waypoints through const methods.
 */
#include "Game/Gameplay/Utilities/PathWaypoint.h"

#include <algorithm>

#include "Engine/Scene/Find.h"
#include "Engine/Scene/Transform.h"

void PathWaypoint::Describe(Engine::TypeBuilder<PathWaypoint>& type)
{
    type.Field("neighbors", &PathWaypoint::neighbors);
}

const std::vector<Engine::Ref<PathWaypoint>>& PathWaypoint::Instances()
{
    // False for an empty list too, so the same test covers the first call and an unloaded scene.
    const bool anyLeft
        = std::any_of(instances.begin(), instances.end(), [](const Engine::Ref<PathWaypoint>& w) { return bool(w); });
    if (!anyLeft)
        instances = Engine::FindObjectsOfType<PathWaypoint>();
    return instances;
}

const std::vector<Kestrum::Pathfinding::IPathNode*>& PathWaypoint::Neighbors() const
{
    // A neighbour destroyed after the first call is dropped too: a handle never dangles.
    const bool missing
        = std::any_of(neighbors.begin(), neighbors.end(), [](const Engine::Ref<PathWaypoint>& w) { return !w; });
    if (!listCorrected || missing) {
        // Empty references must go before the node list is rebuilt, or the search would receive
        // null pointers.
        std::erase_if(neighbors, [](const Engine::Ref<PathWaypoint>& w) { return !w; });
        listCorrected = true;
        neighborNodes.clear();
        for (const Engine::Ref<PathWaypoint>& neighbor : neighbors)
            neighborNodes.push_back(neighbor.Get());
    }
    return neighborNodes;
}

float PathWaypoint::GetDistance(const IPathNode& otherPathNode) const
{
    // Records are matched by node address, and the first measured length is kept even if a
    // waypoint moves later.
    for (const NeighborDistance& record : neighborDistances)
        if (record.neighbor == &otherPathNode)
            return record.distance;
    const float distance = Engine::Vector3::Distance(Transform().Position(), PositionOf(otherPathNode));
    neighborDistances.push_back({&otherPathNode, distance});
    return distance;
}

float PathWaypoint::GetHeuristicDistanceEstimate(const IPathNode& otherPathNode) const
{
    const auto* other = dynamic_cast<const PathWaypoint*>(&otherPathNode);
    // For a neighbour the estimate equals the edge cost the search will pay. Other nodes, such as
    // a distant goal, are measured afresh and add no cache record.
    if (other && std::any_of(neighbors.begin(), neighbors.end(), [other](const Engine::Ref<PathWaypoint>& w) {
            return w.Get() == other;
        }))
        return GetDistance(otherPathNode);
    return Engine::Vector3::Distance(Transform().Position(), PositionOf(otherPathNode));
}

Engine::Vector3 PathWaypoint::PositionOf(const IPathNode& node)
{
    // The node interface carries no position, so the cast goes across to the component side. A
    // node that is no component counts as standing at the world origin.
    if (const auto* component = dynamic_cast<const Engine::Component*>(&node))
        return component->Transform().Position();
    return Engine::Vector3::Zero();
}
