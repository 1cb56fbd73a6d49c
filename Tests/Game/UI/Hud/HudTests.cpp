#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Localisation/LocalisedText.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/CollectCoinQuest.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingMiniBossQuest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Kestrum/UI/Bar.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/UI/HUD/CollectableCounters.h"
#include "Game/UI/HUD/Joystick.h"
#include "Game/UI/HUD/Notices.h"
#include "Game/UI/HUD/Notifications.h"
#include "Game/UI/HUD/PlayerStatusPanels.h"
#include "Game/UI/HUD/PlayerThirstPanel.h"
#include "Game/UI/Quests/QuestInfoItems.h"
#include "Game/UI/Quests/QuestPanel.h"
#include "Tests/Game/UI/Hud/HudFixture.h"

using Engine::Ref;

namespace {

std::vector<Ref<NotificationPanel>> Processing(const NotificationsPanel& column)
{
    std::vector<Ref<NotificationPanel>> shown;
    for (const Ref<NotificationPanel>& panel : column.SpawnedPanels())
        if (panel && panel->IsProcessingNow())
            shown.push_back(panel);
    return shown;
}

Ref<Engine::Text> NewestValueText(const NotificationsPanel& column)
{
    Ref<NotificationPanel> newest;
    for (const Ref<NotificationPanel>& panel : column.SpawnedPanels())
        if (panel && panel->IsProcessingNow()
            && (!newest || panel->Transform().SiblingIndex() > newest->Transform().SiblingIndex()))
            newest = panel;
    return newest ? newest->withIconInfoText : Ref<Engine::Text> {};
}

} // namespace

// A notice grows in, holds and fades on scaled time: a pause stops it, and one hidden during its
// hold finishes the rest of the hold when shown again.
TEST(HudNotices, TheLevelUpNoticeStandsStillWhilePausedAndResumesWhereItStopped)
{
    HudScene hud;
    const Ref<LevelUpPanel> levelUp = LevelUpPanel::Instance();
    ASSERT_TRUE(levelUp);
    PlayerSpawner::spawnPlayerEvent.Raise();
    PlayerManager::Instance()->SetLevel(4);
    EXPECT_TRUE(levelUp->Object().ActiveSelf());
    EXPECT_EQ(levelUp->CurState(), ExtraPanel::State::ChangeScale);
    hud.Seconds(0.5f);
    EXPECT_EQ(levelUp->CurState(), ExtraPanel::State::View);
    EXPECT_FLOAT_EQ(levelUp->HoldTime(), 2);
    EXPECT_EQ(levelUp->levelParamLoc->Values().at("levelNumber"), "4");

    const float held = levelUp->CurTime();
    Engine::Time::SetScale(0);
    hud.Seconds(5);
    EXPECT_EQ(levelUp->CurState(), ExtraPanel::State::View);
    EXPECT_FLOAT_EQ(levelUp->CurTime(), held);
    Engine::Time::SetScale(1);

    levelUp->Object().SetActive(false);
    hud.Seconds(5);
    levelUp->Object().SetActive(true);
    hud.Frames(1);
    EXPECT_EQ(levelUp->CurState(), ExtraPanel::State::View);
    EXPECT_NEAR(levelUp->CurTime(), held + 1.0f / 60.0f, 0.02f);
    hud.Seconds(2.5f);
    EXPECT_EQ(levelUp->CurState(), ExtraPanel::State::ChangeAlpha);
    hud.Seconds(1.1f);
    EXPECT_EQ(levelUp->CurState(), ExtraPanel::State::Disabled);
    EXPECT_TRUE(hud.errors.empty()) << hud.errors.front();
}

// A frame longer than the grow-in finishes it in the showing's first step; the hold it chains to
// still belongs to the panel, so cutting the showing short stops it.
TEST(HudNotices, AShowingStartedInALongFrameCanStillBeCutShort)
{
    HudScene hud;
    const Ref<LevelUpPanel> levelUp = LevelUpPanel::Instance();
    ASSERT_TRUE(levelUp);
    PlayerSpawner::spawnPlayerEvent.Raise();
    hud.Frames(2);
    hud.clock.Advance(0.3);
    hud.world->RunFrame();
    ASSERT_GT(Engine::Time::Delta(), levelUp->changeScaleTime);

    PlayerManager::Instance()->SetLevel(4);
    ASSERT_EQ(levelUp->CurState(), ExtraPanel::State::View);
    FarmResidentManager::SuperBonusData acorn;
    acorn.id = SuperBonus::Id::Acorn;
    SuperBonus::pickEvent.Raise(acorn);
    ASSERT_EQ(levelUp->CurState(), ExtraPanel::State::Disabled);
    // Longer than a first showing's hold and fade.
    for (int i = 0; i < 7; ++i) {
        hud.Seconds(1);
        EXPECT_EQ(levelUp->CurState(), ExtraPanel::State::Disabled) << i;
    }
    EXPECT_TRUE(hud.errors.empty()) << hud.errors.front();
}

// The super-bonus notice tells its own showing time to the gameplay, holds longer after a
// resident's first help, hides a level-up notice and keeps new ones from showing.
TEST(HudNotices, TheSuperBonusNoticeWinsOverTheLevelUpAndSetsTheBonusTimes)
{
    HudScene hud;
    FarmResidentManager& residents = *FarmResidentManager::Instance();
    EXPECT_FLOAT_EQ(residents.superBonusLifeTime, 3.2f);
    EXPECT_FLOAT_EQ(residents.superBonusFirstLifeTime, 6.2f);
    const Ref<SuperBonusPanel> notice = SuperBonusPanel::Instance();
    const Ref<LevelUpPanel> levelUp = LevelUpPanel::Instance();
    ASSERT_TRUE(notice && levelUp);
    const std::shared_ptr<FarmResidentManager::FarmResidentData> pig
        = residents.FindFarmResidentData(FarmResidentId::Pig);
    ASSERT_TRUE(pig);
    FarmResidentManager::SuperBonusData acorn;
    acorn.id = SuperBonus::Id::Acorn;

    PlayerSpawner::spawnPlayerEvent.Raise();
    PlayerManager::Instance()->SetLevel(2);
    hud.Frames(3);
    ASSERT_EQ(levelUp->CurState(), ExtraPanel::State::ChangeScale);
    pig->helpProgressCurrent = 1;
    SuperBonus::pickEvent.Raise(acorn);
    EXPECT_EQ(levelUp->CurState(), ExtraPanel::State::Disabled);
    EXPECT_FLOAT_EQ(notice->HoldTime(), 5);
    EXPECT_EQ(notice->superBonusCountText->GetText(), Engine::Format("1/{0}", residents.HelpProgressMaximum()));
    EXPECT_EQ(notice->superBonusNameLoc->Term(), "SuperBonuses/AcornName");
    EXPECT_EQ(notice->superBonusDescriptionLoc->Term(), "SuperBonuses/AcornDescription");
    EXPECT_EQ(notice->superBonusDescriptionParam->Values().at("time"),
        Engine::FloatToString(residents.SuperBonusTime() / 60.0f));

    PlayerManager::Instance()->SetLevel(3);
    EXPECT_EQ(levelUp->CurState(), ExtraPanel::State::Disabled);

    hud.Seconds(6.4f);
    EXPECT_EQ(notice->CurState(), ExtraPanel::State::Disabled);
    pig->helpProgressCurrent = 2;
    SuperBonus::pickEvent.Raise(acorn);
    EXPECT_FLOAT_EQ(notice->HoldTime(), 2);
    hud.Seconds(3.4f);
    EXPECT_EQ(notice->CurState(), ExtraPanel::State::Disabled);
}

// Values show with their sign, zero shows nothing, experience is cut to whole points; a burst
// stacks upward without overlap, the oldest ends once pushed to the top, and ended notices are
// reused before new ones are made.
TEST(HudNotifications, ValuesStackUpwardAndEndedNoticesAreReused)
{
    HudScene hud;
    const Ref<NotificationsPanel> column = hud.Find<NotificationsPanel>();
    ASSERT_TRUE(column);

    struct Case {
        bool coins;
        float value;
        const char* shown; ///< nullptr: no new notice.
    };
    for (const Case& c : std::vector<Case> {
             {true, -5, "-5"}, {true, 0, nullptr}, {true, 7, "+7"}, {false, 0.9f, nullptr}, {false, 12.7f, "+12"}}) {
        const std::size_t before = Processing(*column).size();
        if (c.coins)
            PlayerManager::coinsChangeEvent.Raise(static_cast<int>(c.value));
        else
            PlayerManager::experienceUpdateEvent.Raise(c.value, 0);
        if (!c.shown) {
            EXPECT_EQ(Processing(*column).size(), before) << c.value;
            continue;
        }
        ASSERT_EQ(Processing(*column).size(), before + 1) << c.value;
        EXPECT_EQ(NewestValueText(*column)->GetText(), c.shown);
    }

    for (int i = 0; i < 12; ++i)
        PlayerManager::coinsChangeEvent.Raise(1);
    hud.Frames(2);
    std::vector<Ref<NotificationPanel>> shown = Processing(*column);
    ASSERT_GE(shown.size(), 2u);
    for (const Ref<NotificationPanel>& panel : shown)
        EXPECT_LT(panel->RectTransform()->AnchoredPosition().y, column->forceEndProcessingPos);
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return a->RectTransform()->AnchoredPosition().y < b->RectTransform()->AnchoredPosition().y;
    });
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        const Engine::RectTransform& lower = *shown[i]->RectTransform();
        const Engine::RectTransform& upper = *shown[i + 1]->RectTransform();
        EXPECT_GE(upper.AnchoredPosition().y - upper.Rect().height / 2,
            lower.AnchoredPosition().y + lower.Rect().height / 2 + column->minOffset - 0.01f);
    }
    const std::size_t pool = column->SpawnedPanels().size();
    EXPECT_LT(shown.size(), pool) << "the notices pushed to the top ended at once";

    hud.Seconds(7);
    EXPECT_TRUE(Processing(*column).empty());
    PlayerManager::coinsChangeEvent.Raise(3);
    EXPECT_EQ(column->SpawnedPanels().size(), pool);
}

// With time stopped a new notice stays invisible; a notice started while the game window is
// hidden fades in from the start once the window shows again.
TEST(HudNotifications, ANewNoticeWaitsForTimeToRun)
{
    HudScene hud;
    const Ref<NotificationsPanel> column = hud.Find<NotificationsPanel>();
    ASSERT_TRUE(column);
    Engine::Time::SetScale(0);
    hud.Frames(1);
    Quest::startEvent.Raise(*Engine::Object::Create("Coins")->AddComponent<CollectCoinQuest>());
    hud.Seconds(1);
    const std::vector<Ref<NotificationPanel>> shown = Processing(*column);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->CurType(), NotificationPanel::Type::Quest);
    EXPECT_FLOAT_EQ(shown[0]->canvasGroup->Alpha(), 0);
    EXPECT_EQ(shown[0]->framedTextLoc->Term(), "Notifications/QuestNotification");
    Engine::Time::SetScale(1);
    hud.Seconds(0.25f);
    EXPECT_GT(shown[0]->canvasGroup->Alpha(), 0.3f);
    EXPECT_LT(shown[0]->canvasGroup->Alpha(), 0.7f);

    // Reused while the window is hidden: its fade-in starts over, not from where the last one ended.
    hud.Seconds(7);
    GameWindow::Instance()->Close();
    PlayerManager::coinsChangeEvent.Raise(2);
    hud.Frames(3);
    GameWindow::Instance()->Open();
    hud.Seconds(0.25f);
    const std::vector<Ref<NotificationPanel>> again = Processing(*column);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->CurState(), NotificationPanel::State::Enabling);
    EXPECT_LT(again[0]->canvasGroup->Alpha(), 0.7f);
}

// The coin counter pops up on a gain and fades once the coin notices are over; it stays hidden
// while a level-up notice shows, and a found clew takes its place at once.
TEST(HudCounters, TheCoinCounterGivesWayToNoticesAndTheClewCounter)
{
    HudScene hud;
    const Ref<PlayerCoinsPanel> coins = PlayerCoinsPanel::Instance();
    const Ref<PlayerClewsPanel> clews = PlayerClewsPanel::Instance();
    ASSERT_TRUE(coins && clews);
    using State = PlayerCoinsPanel::PanelState;
    EXPECT_EQ(coins->CurState(), State::Disabled);
    EXPECT_FLOAT_EQ(coins->Alpha(), 0);

    PlayerManager::Instance()->ChangeCoins(5, true);
    hud.Seconds(0.5f);
    EXPECT_EQ(coins->CurState(), State::Enabled);
    EXPECT_EQ(coins->countText->GetText(), std::to_string(PlayerManager::Instance()->CurCoins()));
    hud.Seconds(3);
    PlayerManager::Instance()->ChangeCoins(2, true);
    EXPECT_EQ(coins->CurState(), State::Enabled) << "a shown counter only takes the new number";
    hud.Seconds(5);
    EXPECT_EQ(coins->CurState(), State::Enabled) << "the second notice is still running";
    hud.Seconds(3);
    EXPECT_EQ(coins->CurState(), State::Disabled);

    Clew::pickEvent.Raise();
    EXPECT_EQ(clews->CurState(), PlayerClewsPanel::PanelState::Enabling);
    PlayerManager::Instance()->ChangeCoins(1, true);
    EXPECT_EQ(coins->CurState(), State::Disabled) << "the clew counter shows alone";
    hud.Seconds(8);
    EXPECT_EQ(clews->CurState(), PlayerClewsPanel::PanelState::Disabled);

    PlayerSpawner::spawnPlayerEvent.Raise();
    PlayerManager::Instance()->SetLevel(6);
    PlayerManager::Instance()->ChangeCoins(1, true);
    EXPECT_EQ(coins->CurState(), State::Disabled);
    EXPECT_EQ(coins->countText->GetText(), std::to_string(PlayerManager::Instance()->CurCoins()));
}

// The status texts round as the player expects, and the family and child panels hide in a new
// game, which has neither.
TEST(HudStatus, TextsRoundUpAndEmptyFamilyPanelsHide)
{
    HudScene hud;
    PlayerManager& player = *PlayerManager::Instance();
    const Ref<PlayerHealthPanel> health = hud.Find<PlayerHealthPanel>();
    ASSERT_TRUE(health);
    for (const auto& [value, shown] : {std::pair {42.2f, "43"}, {0.0f, "0"}, {57.0f, "57"}}) {
        player.healthCurrent = value;
        health->Refresh();
        EXPECT_EQ(health->healthText->GetText(), shown) << value;
    }

    const Ref<PlayerThirstPanel> thirst = PlayerThirstPanel::Instance();
    ASSERT_TRUE(thirst);
    EXPECT_EQ(thirst->ThirstObjsCount(), 5);
    for (const auto& [value, lit] : {std::pair {0.0f, 0}, {0.5f, 1}, {21.0f, 2}, {100.0f, 5}}) {
        player.thirstCurrent = value * player.ThirstMaximum() / 100.0f;
        thirst->Refresh();
        EXPECT_EQ(thirst->ThirstEnabledObjsCount(), lit) << value;
        EXPECT_EQ(thirst->paramStateImage->Enabled(), value == 0) << value;
    }

    const Ref<FamilySatietyPanel> family = hud.Find<FamilySatietyPanel>();
    const Ref<GrowingChildPanel> child = hud.Find<GrowingChildPanel>();
    ASSERT_TRUE(family && child);
    EXPECT_FALSE(family->Object().ActiveSelf());
    EXPECT_EQ(family->attackPowerPerText->GetText().back(), '%');
    EXPECT_FLOAT_EQ(FamilySatietyPanel::ShownSatietyPart(), 0);
    EXPECT_FALSE(child->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(GrowingChildPanel::GrowthPart(), 0);
    EXPECT_TRUE(hud.errors.empty()) << hud.errors.front();
}

// A thirst panel without segments says so and counts none; the gameplay still divides by one.
TEST(HudStatus, AThirstPanelWithoutSegmentsReportsNone)
{
    HudScene hud;
    const Ref<Engine::Object> bare = Engine::Object::Create("BareThirst");
    const Ref<PlayerThirstPanel> panel = bare->AddComponent<PlayerThirstPanel>();
    panel->OnInitializeUI();
    EXPECT_EQ(panel->ThirstObjsCount(), 0);
    EXPECT_NE(PlayerThirstPanel::Instance(), panel) << "the first panel set up stays the one";
    EXPECT_EQ(PlayerManager::Instance()->CountThirstObjs(), 5);
}

// The drawer opens on a completion with the completion title and the reward, and closes again
// after the pause between quests; walking for 2.9 s twice with a stop between keeps it open,
// 3 s without a stop closes it. A toggle during a slide does nothing.
TEST(HudQuestDrawer, OpensOnCompletionAndClosesAfterThePauseOrAWalk)
{
    HudScene hud;
    const Ref<QuestSpawner> spawner = Engine::Object::Create("QuestSpawner")->AddComponent<QuestSpawner>();
    hud.Frames(1);
    const Ref<QuestPanel> drawer = hud.Find<QuestPanel>();
    ASSERT_TRUE(drawer);
    EXPECT_FLOAT_EQ(drawer->OpenPanelXPos(), -(65.0f + 220.0f)) << "beside the menu button's distance from the edge";
    const Ref<CollectCoinQuest> quest = Engine::Object::Create("CollectCoins")->AddComponent<CollectCoinQuest>();
    quest->Reward = Quest::QuestReward(50, 20);

    Quest::completeEvent.Raise(*quest);
    EXPECT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pulling);
    drawer->SwitchPanel();
    EXPECT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pulling) << "a press during a slide is ignored";
    hud.Seconds(0.4f);
    EXPECT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pulled);
    EXPECT_EQ(drawer->questNameLoc->Term(), "QuestNames/QuestComplete");
    const Ref<QuestCompletePanel> reward = hud.Find<QuestCompletePanel>();
    EXPECT_TRUE(reward->Object().ActiveSelf());
    EXPECT_EQ(reward->coinsText->GetText(), "+" + std::to_string(quest->Reward.Coins()));
    EXPECT_EQ(reward->experienceText->GetText(), "+50");
    hud.Seconds(drawer->WaitAfterQuestCompleateTime() - 0.2f);
    EXPECT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pulled);
    hud.Seconds(0.3f);
    EXPECT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pushing);
    hud.Seconds(0.4f);

    spawner->SetActiveQuest(quest);
    drawer->SwitchPanel();
    hud.Seconds(0.4f);
    ASSERT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pulled);
    // Walking by the joystick: back for 2.9 s, let go (a pull back springs to rest at once, so
    // one frame stands still), then forward for 2.9 s.
    const Ref<JoystickPanel> stick = hud.Find<JoystickPanel>();
    ASSERT_TRUE(stick && stick->Object().ActiveInHierarchy());
    Engine::PointerEvent touch;
    touch.position = {300, 300};
    const auto push = [&](float dy) {
        stick->PointerDown(touch);
        Engine::PointerEvent moved = touch;
        moved.position.y += dy;
        stick->OnDrag(moved);
    };
    push(-200);
    hud.Seconds(2.9f);
    stick->PointerUp(touch);
    hud.Frames(1);
    EXPECT_EQ(Kestrum::Input::VertAxis(), 0);
    push(200);
    hud.Seconds(2.9f);
    EXPECT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pulled);
    hud.Seconds(0.2f);
    stick->PointerUp(touch);
    EXPECT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pushing);
}

// After a frame longer than the slide, the drawer opens and closes within one step; its toggle
// still hides while the drawer is open and shows again once it closes.
TEST(HudQuestDrawer, TheToggleFollowsASlideThatEndsInOneFrame)
{
    HudScene hud;
    const Ref<QuestSpawner> spawner = Engine::Object::Create("QuestSpawner")->AddComponent<QuestSpawner>();
    hud.Frames(1);
    const Ref<QuestPanel> drawer = hud.Find<QuestPanel>();
    const Ref<SwitchQuestPanelButton> toggle = hud.Find<SwitchQuestPanelButton>();
    ASSERT_TRUE(drawer && toggle);
    const Ref<CollectCoinQuest> quest = Engine::Object::Create("CollectCoins")->AddComponent<CollectCoinQuest>();
    spawner->SetActiveQuest(quest);
    Quest::startEvent.Raise(*quest);
    hud.Frames(1);
    ASSERT_TRUE(toggle->Object().ActiveSelf());
    ASSERT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pushed);

    hud.clock.Advance(Engine::Time::MaxDelta());
    hud.world->RunFrame();
    toggle->SwitchPanel();
    EXPECT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pulled);
    EXPECT_FALSE(toggle->Object().ActiveSelf());
    hud.clock.Advance(Engine::Time::MaxDelta());
    hud.world->RunFrame();
    drawer->SwitchPanel();
    EXPECT_EQ(drawer->CurPanelState(), QuestPanel::PanelState::Pushed);
    EXPECT_TRUE(toggle->Object().ActiveSelf());
}

// A goal panel shows for its own quest class only, compared exactly; its progress reads in whole
// steps; the toggle shows with a blinking mark on a start.
TEST(HudQuestDrawer, GoalPanelsMatchTheQuestClassExactly)
{
    HudScene hud;
    const Ref<QuestSpawner> spawner = Engine::Object::Create("QuestSpawner")->AddComponent<QuestSpawner>();
    hud.Frames(1);
    std::vector<Ref<QuestGoalPanel>> panels = Engine::FindObjectsOfType<QuestGoalPanel>(true);
    ASSERT_EQ(panels.size(), 13u);
    const auto shownTypes = [&] {
        std::vector<std::string> shown;
        for (const Ref<QuestGoalPanel>& panel : panels)
            if (panel->Object().ActiveSelf())
                shown.push_back(panel->questType);
        return shown;
    };

    const Ref<HuntingMiniBossQuest> boss = Engine::Object::Create("HuntMiniBoss")->AddComponent<HuntingMiniBossQuest>();
    Quest::startEvent.Raise(*boss);
    EXPECT_EQ(shownTypes(), std::vector<std::string> {"HuntingMiniBossQuest"});

    const Ref<CollectCoinQuest> coins = Engine::Object::Create("CollectCoins")->AddComponent<CollectCoinQuest>();
    coins->SetMaxProgress(5);
    spawner->SetActiveQuest(coins);
    Quest::startEvent.Raise(*coins);
    EXPECT_EQ(shownTypes(), std::vector<std::string> {"CollectCoinQuest"});
    const Ref<SwitchQuestPanelButton> toggle = hud.Find<SwitchQuestPanelButton>();
    EXPECT_TRUE(toggle->Object().ActiveSelf());
    EXPECT_TRUE(toggle->exclamationtObj->ActiveSelf());
    EXPECT_TRUE(toggle->IsBlinking());

    Ref<Engine::Text> progress;
    for (const Ref<QuestInfoProgress>& item : Engine::FindObjectsOfType<QuestInfoProgress>(true))
        if (item->GoalPanel()->questType == "CollectCoinQuest")
            progress = item->GetComponent<Engine::Text>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->GetText(), "0/5");
    coins->SetIsInProgress(true);
    coins->SetCurProgress(2.7f);
    EXPECT_EQ(progress->GetText(), "2/5");

    Quest::completeEvent.Raise(*coins);
    EXPECT_TRUE(shownTypes().empty());
}

// Two levels gained at once run the experience bar full twice, each time from empty, before it
// settles at the new part of the level.
TEST(HudStatus, EachLevelGainedRunsTheExperienceBarFullOnce)
{
    HudScene hud;
    const Ref<PlayerExperiencePanel> panel = hud.Find<PlayerExperiencePanel>();
    ASSERT_TRUE(panel && panel->experienceBar);
    PlayerManager& player = *PlayerManager::Instance();
    player.levelExperience = 0.25f * player.LevelUpExperience();
    PlayerManager::experienceUpdateEvent.Raise(2000, 2);
    EXPECT_EQ(panel->NotProcessedLevelUps(), 2);
    int runs = 0;
    float last = panel->experienceBar->CurBarValue();
    for (int frame = 0; frame < 60 * 8; ++frame) {
        hud.Frames(1);
        const float now = panel->experienceBar->CurBarValue();
        if (now < last - 0.5f)
            ++runs;
        last = now;
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(panel->NotProcessedLevelUps(), 0);
    EXPECT_FLOAT_EQ(panel->experienceBar->CurBarValue(), 0.25f);
}
