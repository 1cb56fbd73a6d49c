#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCat.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawnPoint.h"
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCatSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Tests/Game/DevTools/MenuSceneFixture.h"

namespace {

using Role = FamilyManager::FamilyMemberRole;

class MenuFigures : public MenuSceneFixture {
protected:
    MenuCatSpawner& Spawner() { return *MenuCatSpawner::Instance(); }

    /// A new member appended to the family and announced, as the family controller does.
    std::shared_ptr<FamilyManager::FamilyMemberData> Join(Role role)
    {
        auto member = std::make_shared<FamilyManager::FamilyMemberData>();
        member->role = role;
        FamilyManager::Instance()->family.push_back(member);
        PlayerFamilyController::addFamilyMemberEvent(*member);
        return member;
    }

    /// The spot of the current group at the figure's position.
    std::string SpotOf(const MenuCat& figure)
    {
        for (const Engine::Ref<MenuCatSpawnPoint>& spot : Spawner().CurSpawnPointsGroup()->SpawnPoints())
            if (spot->Transform().Position() == figure.Transform().Position())
                return spot->Object().Name();
        return "none";
    }
};

} // namespace

TEST_F(MenuFigures, TheGroupFitsTheFamilyAndTheCatTakesItsFirstSpot)
{
    ASSERT_TRUE(Spawner().IsCatsSpawned());
    // No family: the group of one spot and only the cat.
    ASSERT_EQ(Spawner().MenuCats().size(), 1u);
    const MenuCat& cat = *Spawner().MenuCats()[0];
    EXPECT_TRUE(cat.IsPlayerCat());
    EXPECT_TRUE(cat.IsOldCat());
    EXPECT_EQ(Spawner().CurSpawnPointsGroup()->PointsCount(), 1);
    EXPECT_EQ(SpotOf(cat), "Cat");

    // A spouse and two kittens: the group of four, members in family order after the cat.
    const auto spouse = Join(Role::Spouse);
    const auto first = Join(Role::FirstStageChild);
    const auto second = Join(Role::SecondStageChild);
    ASSERT_EQ(Spawner().MenuCats().size(), 4u);
    EXPECT_EQ(Spawner().CurSpawnPointsGroup()->PointsCount(), 4);
    const std::vector<Engine::Ref<MenuCat>>& figures = Spawner().MenuCats();
    EXPECT_EQ(SpotOf(*figures[0]), "Cat");
    EXPECT_EQ(SpotOf(*figures[1]), "Member1");
    EXPECT_EQ(SpotOf(*figures[2]), "Member2");
    EXPECT_EQ(SpotOf(*figures[3]), "Member3");
    EXPECT_TRUE(figures[1]->IsSpouseCat());
    EXPECT_TRUE(figures[1]->IsOldCat());
    EXPECT_EQ(figures[2]->FamilyMemberData(), first);
    EXPECT_FALSE(figures[2]->IsOldCat());
    EXPECT_FALSE(figures[2]->CatModel()->ActiveSelf());
    EXPECT_TRUE(figures[2]->KittenModel()->ActiveSelf());
    EXPECT_EQ(
        figures[3]->KittenModel()->Transform().LocalScale(), figures[3]->StartModelScale() * second->CurScalePart());
    // Spot types give the pose: the third and fourth spots of this group rest.
    EXPECT_EQ(figures[1]->animationNumber, 0);
    EXPECT_EQ(figures[2]->animationNumber, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuFigures, AGrownKittenTurnsIntoACatAtOnce)
{
    const auto child = Join(Role::SecondStageChild);
    const Engine::Ref<MenuCat> figure = Spawner().MenuCats().back();
    ASSERT_FALSE(figure->IsOldCat());
    child->role = Role::ThirdStageChild;
    FamilyManager::stageUpEvent(*child);
    EXPECT_TRUE(figure->IsOldCat());
    EXPECT_TRUE(figure->CatModel()->ActiveSelf());
    EXPECT_FALSE(figure->KittenModel()->ActiveSelf());
    EXPECT_EQ(figure->CurrentAnimator(), figure->catAnimator);
}

TEST_F(MenuFigures, AFullGroupPlacesNoMoreFigures)
{
    for (int i = 0; i < 4; ++i)
        Join(i == 0 ? Role::Spouse : Role::ThirdStageChild);
    ASSERT_EQ(Spawner().MenuCats().size(), 5u);
    // One more than the largest group holds: the figures stay in that group, whose spots are all taken.
    Join(Role::ThirdStageChild);
    EXPECT_EQ(Spawner().MenuCats().size(), 5u);
    EXPECT_TRUE(errors.empty());
}

// A load deals the figures out again: the cat and one figure per loaded record, the same record
// object keeping its figure; a figure whose record is gone is put away, and a smaller family
// leaves no stale figure standing.
TEST_F(MenuFigures, ALoadShowsTheCatAndOneFigurePerLoadedRecord)
{
    const auto spouse = Join(Role::Spouse);
    const auto child = Join(Role::FirstStageChild);
    ASSERT_EQ(Spawner().MenuCats().size(), 3u);
    const Engine::Ref<MenuCat> childFigure = Spawner().MenuCats()[2];
    // The loaded list keeps the spouse's record, brings the child as a copy and one child more.
    FamilyManager& family = *FamilyManager::Instance();
    const auto copy = std::make_shared<FamilyManager::FamilyMemberData>(*child);
    const auto newcomer = std::make_shared<FamilyManager::FamilyMemberData>();
    family.family = {spouse, copy, newcomer};
    SaveManager::LoadEndEvent();
    EXPECT_EQ(Spawner().CurSpawnPointsGroup()->PointsCount(), 4);
    ASSERT_EQ(Spawner().MenuCats().size(), 4u);
    EXPECT_EQ(SpotOf(*Spawner().MenuCats()[0]), "Cat");
    EXPECT_FALSE(childFigure->Object().ActiveSelf());
    for (const auto& record : family.family) {
        int figures = 0;
        for (const Engine::Ref<MenuCat>& figure : Spawner().MenuCats())
            figures += figure->FamilyMemberData() == record && figure->Object().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(figures, 1);
    }

    // A load of just the spouse: the two children's figures are put away and the pair moves to
    // the group of two.
    family.family = {spouse};
    SaveManager::LoadEndEvent();
    EXPECT_EQ(Spawner().CurSpawnPointsGroup()->PointsCount(), 2);
    ASSERT_EQ(Spawner().MenuCats().size(), 2u);
    EXPECT_EQ(Spawner().MenuCats()[1]->FamilyMemberData(), spouse);
    int standing = 0;
    for (const Engine::Ref<MenuCat>& figure : MenuCat::Instances())
        standing += figure && figure->Object().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(standing, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MenuFigures, APreviewedSkinDressesEveryFigureAndAGenderChangeTurnsCatAndSpouse)
{
    Join(Role::Spouse);
    Join(Role::FirstStageChild);
    const std::vector<Engine::Ref<MenuCat>>& figures = Spawner().MenuCats();
    SkinManager& skins = *SkinManager::Instance();
    const auto meshOf = [](const MenuCat& figure) {
        const Engine::Ref<Engine::Object> model = figure.IsOldCat() ? figure.CatModel() : figure.KittenModel();
        return model->GetComponentInChildren<Engine::SkinnedRenderer>(true)->Mesh();
    };
    std::vector<Engine::MeshRef> current;
    for (const Engine::Ref<MenuCat>& figure : figures)
        current.push_back(meshOf(*figure));
    skins.SetPreviewSkinIndex(1);
    for (std::size_t i = 0; i < figures.size(); ++i)
        EXPECT_NE(meshOf(*figures[i]), current[i]) << i;
    // A cloud load puts the current skin back on all of them.
    SaveManager::LoadEndEvent();
    for (std::size_t i = 0; i < figures.size(); ++i)
        EXPECT_EQ(meshOf(*figures[i]), current[i]) << i;

    PlayerManager::Instance()->gender = FamilyManager::GenderType::Female;
    Kestrum::Input::FireChangeGenderPressed();
    EXPECT_EQ(figures[0]->Gender(), FamilyManager::GenderType::Female);
    EXPECT_EQ(figures[1]->Gender(), FamilyManager::GenderType::Male);
    EXPECT_TRUE(errors.empty());
}
