#include <gtest/gtest.h>

#include <string>

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCat.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawner.h"
#include "Game/Kestrum/Tools/DebugSnapshot/DebugSnapshot.h"
#include "Game/Kestrum/Utils/DebugUtils.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Tests/Game/DevTools/MenuSceneFixture.h"

namespace {

using DumpsOfTheMenu = MenuSceneFixture;

/// The node of the tree below node that is named name, depth first; none when there is none.
const TreeNode<Kestrum::Tools::DebugSnapshot::HierarchyNode>* FindNode(
    const TreeNode<Kestrum::Tools::DebugSnapshot::HierarchyNode>& node, const std::string& name)
{
    if (node.Data().gameObjectName == name)
        return &node;
    for (const auto& child : node.Children())
        if (const auto* found = FindNode(*child, name))
            return found;
    return nullptr;
}

} // namespace

TEST_F(DumpsOfTheMenu, SnapshotHoldsTheLoadedSceneWithEveryObjectsComponents)
{
    const auto roots = Kestrum::Tools::DebugSnapshot::MakeSnapshot();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Data().gameObjectName, "Menu");
    EXPECT_EQ(roots[0]->Data().depth, 0);
    EXPECT_EQ(roots[0]->Children().front()->Data().gameObjectName, "Managers");
    // The cat figure placed at start-up, deep under the set, with its component's fields.
    const auto* figure = FindNode(*roots[0], MenuCatSpawner::Instance()->MenuCats()[0]->Object().Name());
    ASSERT_NE(figure, nullptr);
    EXPECT_GT(figure->Data().depth, 1);
    EXPECT_NE(figure->Data().jsonData.find("MenuCat"), std::string::npos);
    EXPECT_NE(figure->Data().jsonData.find("animationNumber"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DumpsOfTheMenu, MemberDumpOfTheRealManagerListsItsTuning)
{
    const std::string text = Kestrum::DebugUtils::ToJson(PlayerManager::Instance().Get());
    EXPECT_EQ(text.rfind("\"PlayerManager\": \n{\n", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("   \"speedMedium\": \"20\""), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    // The figure's own component dump names the component and its fields.
    const std::string figure = Kestrum::DebugUtils::ToJson(MenuCatSpawner::Instance()->MenuCats()[0]->Object());
    EXPECT_EQ(figure.rfind("MenuCat\n", 0), 0u) << figure.substr(0, 80);
}
