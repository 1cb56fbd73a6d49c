#pragma once

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace Kestrum {

/// A small A* search over any graph of IPathNode. Only one search runs at a time (the working
/// lists are shared), and it stops when the goal is first reached from a neighbour, so the route
/// is not always the shortest one.
class Pathfinding {
public:
    class IPathNode {
    public:
        virtual ~IPathNode() = default;
        /// Nodes one step away, in a fixed order.
        virtual const std::vector<IPathNode*>& Neighbors() const = 0;
        /// Cost of the step between this node and otherPathNode.
        virtual float GetDistance(const IPathNode& otherPathNode) const = 0;
        /// Estimated cost from this node to otherPathNode.
        virtual float GetHeuristicDistanceEstimate(const IPathNode& otherPathNode) const = 0;
    };

    /// The route from start to goal, both included, or none when goal cannot be reached.
    template<class T> static std::optional<std::vector<T*>> FindPath(T& start, T& goal);

    /// Records of the present search; empty between searches.
    static std::size_t WorkingRecordCount() { return allNodes.size() + openNodes.size() + closedNodes.size(); }

private:
    struct Node {
        Node(IPathNode& pathNode_, const IPathNode& goalPathNode, Node* nodeCameFrom_)
            : pathNode(&pathNode_)
            , nodeCameFrom(nodeCameFrom_)
            , hScore(pathNode_.GetHeuristicDistanceEstimate(goalPathNode))
        {
            gScore = nodeCameFrom ? nodeCameFrom->gScore + pathNode->GetDistance(*nodeCameFrom->pathNode) : 0;
            fScore = gScore + hScore;
        }

        IPathNode* pathNode;
        Node* nodeCameFrom;
        float gScore = 0;
        float hScore;
        float fScore = 0;
    };

    /// Empties the working lists when a search ends, however it ends.
    struct Clearing {
        Clearing() { Clear(); }
        ~Clearing() { Clear(); }
    };

    static void Clear()
    {
        allNodes.clear();
        openNodes.clear();
        closedNodes.clear();
    }

    template<class T> static std::vector<T*> ReconstructPath(const Node& goalNode);
    static Node* TakeLowest();
    static Node* FindRecord(const IPathNode* pathNode);

    static inline std::vector<std::unique_ptr<Node>> allNodes;
    static inline std::list<Node*> openNodes;
    static inline std::vector<Node*> closedNodes;
};

template<class T> std::optional<std::vector<T*>> Pathfinding::FindPath(T& start, T& goal)
{
    if (&start == &goal)
        return std::vector<T*> {&start};
    const Clearing clearing;
    allNodes.push_back(std::make_unique<Node>(start, goal, nullptr));
    openNodes.push_back(allNodes.back().get());
    while (!openNodes.empty()) {
        Node* current = TakeLowest();
        for (IPathNode* neighbor : current->pathNode->Neighbors()) {
            if (Node* known = FindRecord(neighbor)) {
                const float g = current->gScore + current->pathNode->GetDistance(*neighbor);
                if (g < known->gScore) {
                    known->nodeCameFrom = current;
                    known->gScore = g;
                    known->fScore = g + known->hScore;
                    openNodes.push_front(known);
                }
                continue;
            }
            allNodes.push_back(std::make_unique<Node>(*neighbor, goal, current));
            Node* created = allNodes.back().get();
            openNodes.push_front(created);
            if (neighbor == static_cast<IPathNode*>(&goal))
                return ReconstructPath<T>(*created);
        }
    }
    return std::nullopt;
}

template<class T> std::vector<T*> Pathfinding::ReconstructPath(const Node& goalNode)
{
    std::vector<T*> path;
    for (const Node* node = &goalNode; node; node = node->nodeCameFrom)
        path.push_back(dynamic_cast<T*>(node->pathNode));
    std::reverse(path.begin(), path.end());
    return path;
}

inline Pathfinding::Node* Pathfinding::TakeLowest()
{
    auto lowest = openNodes.begin();
    for (auto it = openNodes.begin(); it != openNodes.end(); ++it)
        if ((*it)->fScore < (*lowest)->fScore)
            lowest = it;
    Node* node = *lowest;
    // The first occurrence from the front; a record may stand in the list more than once.
    openNodes.erase(std::find(openNodes.begin(), openNodes.end(), node));
    closedNodes.push_back(node);
    return node;
}

inline Pathfinding::Node* Pathfinding::FindRecord(const IPathNode* pathNode)
{
    for (const auto& node : allNodes)
        if (node->pathNode == pathNode)
            return node.get();
    return nullptr;
}

} // namespace Kestrum
