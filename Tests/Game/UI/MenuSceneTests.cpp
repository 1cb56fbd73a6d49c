#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/UIManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Game/UI/Common/GameBlockingPanel.h"
#include "Game/UI/Menu/MenuCounters.h"
#include "Game/UI/Menu/SuperBonusIcon.h"
#include "Game/UI/Windows/MenuWindow.h"
#include "Tests/Support/MenuScene.h"

namespace {

Engine::Ref<SuperBonusIcon> MenuIcon(SuperBonus::Id id)
{
    for (const Engine::Ref<SuperBonusIcon>& icon : Engine::FindObjectsOfType<SuperBonusIcon>(true))
        if (icon->id == id && icon->IsMenuIcon())
            return icon;
    return {};
}

} // namespace

// A cloud load replaces the saved super-bonus and resident records: the menu's icons and counters
// take the new records, not the ones they held before.
TEST(MenuSceneUI, ACloudLoadThatReplacesTheRecordsUpdatesTheIconsAndCounters)
{
    MenuScene menu {"ui-menu"};
    const Engine::Ref<SuperBonusIcon> icon = MenuIcon(SuperBonus::Id::Acorn);
    ASSERT_TRUE(icon);
    ASSERT_TRUE(icon->fill);
    EXPECT_EQ(icon->fill->FillAmount(), 0.0f);

    FarmResidentManager& residents = *FarmResidentManager::Instance();
    // The old records go away with the list, as a load's replacement would leave them.
    std::vector<std::shared_ptr<FarmResidentManager::SuperBonusData>> bonuses;
    for (const auto& old : residents.SuperBonusesData()) {
        auto record = std::make_shared<FarmResidentManager::SuperBonusData>(*old);
        if (record->id == SuperBonus::Id::Acorn)
            record->_timer = residents.SuperBonusTime() / 2;
        bonuses.push_back(record);
    }
    residents.SuperBonusesData() = bonuses;
    std::vector<std::shared_ptr<FarmResidentManager::FarmResidentData>> helped;
    for (const auto& old : residents.FarmResidentsData()) {
        auto record = std::make_shared<FarmResidentManager::FarmResidentData>(*old);
        record->helpProgressCurrent = 4;
        helped.push_back(record);
    }
    residents.FarmResidentsData() = helped;
    SaveManager::LoadEndEvent.Raise();

    EXPECT_FLOAT_EQ(icon->fill->FillAmount(), 0.5f);
    EXPECT_EQ(icon->fill->colour, UIManager::Instance()->TemporarySuperBonusFillColor());
    EXPECT_TRUE(icon->Object().ActiveSelf()) << "the menu icon always shows";
    int counters = 0;
    for (const Engine::Ref<SuperBonusCountPanel>& counter : Engine::FindObjectsOfType<SuperBonusCountPanel>(true)) {
        EXPECT_EQ(counter->text->GetText(), "4/10");
        ++counters;
    }
    EXPECT_EQ(counters, 3);
    EXPECT_TRUE(menu.errors.empty()) << menu.errors.front();
}

// The clew and garden counters follow a pick and a planting at once, not only on their next
// showing.
TEST(MenuSceneUI, TheClewAndGardenCountersFollowPicksAndPlantings)
{
    MenuScene menu {"ui-menu"};
    const Engine::Ref<MenuClewsPanel> clews = Engine::FindObjectOfType<MenuClewsPanel>(true);
    const Engine::Ref<PlantCountPanel> plants = Engine::FindObjectOfType<PlantCountPanel>(true);
    ASSERT_TRUE(clews && clews->text && plants && plants->text);
    ClewManager& clewManager = *ClewManager::Instance();
    VegetableManager& vegetables = *VegetableManager::Instance();
    EXPECT_EQ(clews->text->GetText(), Engine::Format("0/{0}", clewManager.ClewsCount()));

    clewManager.GetClewData(3)->isPicked = true;
    Clew::pickEvent.Raise();
    EXPECT_EQ(clews->text->GetText(), Engine::Format("1/{0}", clewManager.ClewsCount()));

    auto record = std::make_shared<VegetableManager::VegetableData>();
    record->isPlanted = true;
    vegetables.vegetablesData.push_back(record);
    VegetableBehaviour::plantEvent.Raise({});
    EXPECT_EQ(plants->text->GetText(), Engine::Format("1/{0}", vegetables.VegetablesCount()));
    EXPECT_TRUE(menu.errors.empty()) << menu.errors.front();
}

// A sleep that ends while the menu is shown leaves no cover over it (the cover from falling asleep
// would stay there) and keeps its fade for the game window.
TEST(MenuSceneUI, ASleepEndingOverTheMenuClearsTheCover)
{
    MenuScene menu {"ui-menu"};
    PlayerSleepController::fallingAsleepEvent.Raise();
    menu.Frames(30);
    const Engine::Ref<GameBlockingPanel> panel = GameBlockingPanel::Instance();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->image->colour.a, 1.0f);
    PlayerSleepController::sleepEndEvent.Raise();
    EXPECT_EQ(panel->image->colour.a, 0.0f);
    EXPECT_FALSE(panel->Object().ActiveSelf());
    EXPECT_TRUE(panel->SleepEndFromMenu());
    EXPECT_TRUE(menu.errors.empty()) << menu.errors.front();
}
