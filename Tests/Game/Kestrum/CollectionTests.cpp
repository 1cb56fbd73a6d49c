/*
 * Checks random picks, index and key lookups, enum listing and a tree container on small hand-made
 * data. The random tests seed the engine's shared generator first, so that a run can be repeated,
 * and one of them compares the generator's state to see whether a draw was used up. The remaining
 * tests need no random numbers and compare exact results.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Game/Kestrum/Extentions/DictionaryExt.h"
#include "Game/Kestrum/Extentions/EnumUtils.h"
#include "Game/Kestrum/Extentions/IEnumerableExt.h"
#include "Game/Kestrum/Extentions/IListExtension.h"
#include "Game/Kestrum/Other/TreeNode.h"

TEST(RandomChoice, UniformPickStaysInRangeAndEmptyGivesTheDefaultWithoutDrawing)
{
    Engine::Random::SetSeed(5);
    const std::vector<int> values {10, 20, 30};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i)
        ++seen[IEnumerableExt::Random(values)];
    // Three distinct keys mean that each element was picked at least once and that no default
    // value slipped in.
    EXPECT_EQ(seen.size(), 3u);

    const std::vector<int> empty;
    // Taken before the empty picks and compared again after the single-element pick, so it serves
    // both the unchanged and the changed case.
    const auto before = Engine::Random::GetState().s[0];
    EXPECT_EQ(IEnumerableExt::Random(empty), 0);
    // A null list is treated like an empty one.
    EXPECT_EQ(IEnumerableExt::Random(static_cast<const std::vector<int>*>(nullptr)), 0);
    EXPECT_EQ(Engine::Random::GetState().s[0], before);

    // One element is always that element, and still consumes a draw.
    EXPECT_EQ(IEnumerableExt::Random(std::vector<int> {7}), 7);
    EXPECT_NE(Engine::Random::GetState().s[0], before);
}

TEST(RandomChoice, WeightedPickAsksEveryChanceOnceAndHonoursZeroChances)
{
    Engine::Random::SetSeed(9);
    const std::vector<std::string> names {"a", "b", "c"};
    std::vector<std::string> asked;
    const auto chosen = IEnumerableExt::Random(names, [&asked](const std::string& name) {
        asked.push_back(name);
        return name == "b" ? 0.0f : 1.0f;
    });
    // Equality with the names checks two things: each chance is asked for exactly once, and in
    // list order. A chance function with side effects relies on this.
    EXPECT_EQ(asked, names);
    EXPECT_NE(chosen, "b");
    for (int i = 0; i < 500; ++i)
        EXPECT_NE(
            IEnumerableExt::Random(names, [](const std::string& name) { return name == "b" ? 0.0f : 1.0f; }), "b");

    // All zero: the draw is 0 and the first element owns it.
    EXPECT_EQ(IEnumerableExt::Random(names, [](const std::string&) { return 0.0f; }), "a");
    const std::vector<std::string> none;
    EXPECT_EQ(IEnumerableExt::Random(none, [](const std::string&) { return 1.0f; }), "");
}

TEST(RandomChoice, WeightedPickFollowsTheChances)
{
    Engine::Random::SetSeed(13);
    const std::vector<int> values {1, 2};
    int ones = 0;
    for (int i = 0; i < 4000; ++i)
        ones += IEnumerableExt::Random(values, [](int value) { return value == 1 ? 3.0f : 1.0f; }) == 1;
    // Weights 3 and 1 give the first value 3 / 4 of the picks. The standard deviation over 4000
    // picks is about 0.007, so 0.03 leaves more than four of them.
    EXPECT_NEAR(ones / 4000.0, 0.75, 0.03);
}

TEST(Collections, IndexGuardsAndKeySearches)
{
    const std::vector<int> list {1, 2, 3};
    const std::vector<int> empty;
    EXPECT_FALSE(IListExtension::IsIndexValid(static_cast<const std::vector<int>*>(nullptr), 0));
    EXPECT_FALSE(IListExtension::IsIndexValid(empty, 0));
    EXPECT_FALSE(IListExtension::IsIndexValid(list, -1));
    EXPECT_FALSE(IListExtension::IsIndexValid(list, 3));
    EXPECT_TRUE(IListExtension::IsIndexValid(list, 2));

    const std::map<std::string, int> map {{"a", 1}, {"b", 2}, {"c", 2}};
    // Starts with a value so that the check below can tell a cleared key from an untouched one.
    std::string key = "x";
    EXPECT_FALSE(Kestrum::DictionaryExt::FindKey(
        map, [](const auto& pair) { return pair.second == 5; }, key));
    EXPECT_EQ(key, "");
    std::vector<std::string> keys;
    EXPECT_TRUE(Kestrum::DictionaryExt::FindKeys(
        map, [](const auto& pair) { return pair.second == 2; }, keys));
    EXPECT_EQ(keys, std::vector<std::string> {"b"});
}

namespace {
// The values are deliberately out of order, so ascending order cannot be mistaken for the order of
// declaration or description.
enum class Shade : int {
    Dark = 2,
    Light = 0,
    Mid = 1
};
} // namespace

TEST(Collections, EnumValuesComeInAscendingOrderAsFreshLists)
{
    Engine::DescribeEnum<Shade>("Shade", {{Shade::Dark, "Dark"}, {Shade::Light, "Light"}, {Shade::Mid, "Mid"}});
    auto list = Kestrum::EnumUtils::ToList<Shade>();
    EXPECT_EQ(list, (std::vector<Shade> {Shade::Light, Shade::Mid, Shade::Dark}));
    // Emptying the returned list must not affect the next call, which again has to give all three
    // values.
    list.clear();
    EXPECT_EQ(Kestrum::EnumUtils::ToList<Shade>().size(), 3u);
}

TEST(TreeNode, PreOrderWalkLevelsAndOneLevelSearch)
{
    TreeNode<std::string> root("root");
    EXPECT_TRUE(root.IsRoot());
    EXPECT_TRUE(root.IsLeaf());
    // The references to A and C are used after more children have been added, so a node must keep
    // its address while the tree grows.
    auto& a = root.AddChild("A");
    auto& c = a.AddChild("C");
    root.AddChild("B");
    EXPECT_FALSE(root.IsLeaf());
    // Levels count from 0 at the root: A is 1 and C is 2.
    EXPECT_EQ(c.Level(), 2);
    std::vector<std::string> walk;
    for (auto& node : root)
        walk.push_back(node.Data());
    // C comes before B because a node's whole subtree is walked before its next sibling.
    EXPECT_EQ(walk, (std::vector<std::string> {"root", "A", "C", "B"}));
    std::vector<std::string> stepped;
    auto steps = root.GetEnumerator();
    while (steps.MoveNext())
        stepped.push_back(steps.Current().Data());
    EXPECT_EQ(stepped, walk);
    EXPECT_FALSE(steps.MoveNext());
    // An enumerator runs once and cannot be rewound; another walk needs a new one.
    EXPECT_THROW(steps.Reset(), Engine::Error);
    const auto isC = [](const TreeNode<std::string>& node) { return node.Data() == "C"; };
    // The search looks no deeper than direct children: C is a grandchild of the root, but a child
    // of A.
    EXPECT_EQ(root.FindTreeNode(isC), nullptr);
    EXPECT_EQ(a.FindTreeNode(isC), &c);

    TreeNode<const char*> nothing(nullptr);
    EXPECT_EQ(nothing.ToString(), "[data null]");
}
