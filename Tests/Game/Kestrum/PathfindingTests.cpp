#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Kestrum/Other/Pathfinding/Pathfinding.h"

using Kestrum::Pathfinding;

namespace {

/// A graph node with explicit step costs and a fixed estimate; counts expansions.
struct TestNode final : Pathfinding::IPathNode {
    explicit TestNode(std::string name_, float estimate_ = 0)
        : name(std::move(name_))
        , estimate(estimate_)
    {
    }
    const std::vector<IPathNode*>& Neighbors() const override
    {
        ++expansions;
        return neighbors;
    }
    float GetDistance(const IPathNode& other) const override
    {
        for (std::size_t i = 0; i < neighbors.size(); ++i)
            if (neighbors[i] == &other)
                return costs[i];
        return static_cast<const TestNode&>(other).CostTo(*this);
    }
    float GetHeuristicDistanceEstimate(const IPathNode&) const override { return estimate; }
    float CostTo(const TestNode& other) const
    {
        for (std::size_t i = 0; i < neighbors.size(); ++i)
            if (neighbors[i] == &other)
                return costs[i];
        return 1000;
    }
    void Link(TestNode& other, float cost)
    {
        neighbors.push_back(&other);
        costs.push_back(cost);
        other.neighbors.push_back(this);
        other.costs.push_back(cost);
    }

    std::string name;
    float estimate;
    std::vector<IPathNode*> neighbors;
    std::vector<float> costs;
    mutable int expansions = 0;
};

std::vector<std::string> Names(const std::vector<TestNode*>& path)
{
    std::vector<std::string> names;
    for (const TestNode* node : path)
        names.push_back(node->name);
    return names;
}

} // namespace

TEST(Pathfinding, StartEqualToGoalNeedsNoSearch)
{
    TestNode a("a");
    const auto path = Pathfinding::FindPath(a, a);
    ASSERT_TRUE(path);
    EXPECT_EQ(Names(*path), std::vector<std::string> {"a"});
    EXPECT_EQ(a.expansions, 0);
}

TEST(Pathfinding, StopsWhenTheGoalIsFirstGeneratedEvenIfLongerThanAnotherRoute)
{
    // start-goal costs 10; start-b-goal costs 2. The goal is a neighbour of start, so the search
    // ends after one expansion with the direct, dearer step.
    TestNode start("start");
    TestNode b("b");
    TestNode goal("goal");
    start.Link(b, 1);
    start.Link(goal, 10);
    b.Link(goal, 1);
    const auto path = Pathfinding::FindPath(start, goal);
    ASSERT_TRUE(path);
    EXPECT_EQ(Names(*path), (std::vector<std::string> {"start", "goal"}));
    EXPECT_EQ(start.expansions, 1);
    EXPECT_EQ(b.expansions, 0);
    EXPECT_EQ(Pathfinding::WorkingRecordCount(), 0u);
}

TEST(Pathfinding, ImprovedRecordGetsTheCheaperPredecessor)
{
    // start reaches c directly (cost 9) and through b (1 + 1); the goal hangs off c. Expanding b
    // improves c's record before c is expanded, so the route goes through b.
    TestNode start("start");
    TestNode b("b");
    TestNode c("c", 0);
    TestNode goal("goal");
    start.Link(c, 9);
    start.Link(b, 1);
    b.Link(c, 1);
    c.Link(goal, 1);
    const auto path = Pathfinding::FindPath(start, goal);
    ASSERT_TRUE(path);
    EXPECT_EQ(Names(*path), (std::vector<std::string> {"start", "b", "c", "goal"}));
}

TEST(Pathfinding, TieGoesToTheRecordInsertedLast)
{
    // b and c are both open with f = 1; c was inserted later (nearer the front) and is expanded
    // first, so its neighbour d is the goal's predecessor.
    TestNode start("start");
    TestNode b("b");
    TestNode c("c");
    TestNode goal("goal");
    start.Link(b, 1);
    start.Link(c, 1);
    b.Link(goal, 1);
    c.Link(goal, 1);
    const auto path = Pathfinding::FindPath(start, goal);
    ASSERT_TRUE(path);
    EXPECT_EQ(Names(*path), (std::vector<std::string> {"start", "c", "goal"}));
    EXPECT_EQ(b.expansions, 0);
}

TEST(Pathfinding, DisconnectedGoalGivesNoneAndLeavesTheListsEmpty)
{
    TestNode start("start");
    TestNode b("b");
    TestNode island("island");
    start.Link(b, 1);
    EXPECT_FALSE(Pathfinding::FindPath(start, island));
    EXPECT_EQ(Pathfinding::WorkingRecordCount(), 0u);
    // A following search starts clean.
    const auto path = Pathfinding::FindPath(start, b);
    ASSERT_TRUE(path);
    EXPECT_EQ(Names(*path), (std::vector<std::string> {"start", "b"}));
}
