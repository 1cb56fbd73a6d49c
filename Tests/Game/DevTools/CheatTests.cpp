/*
 * Presses the cheat buttons of the menu scene by calling their methods directly, then reads the
 * outcome from the manager singletons. SetUp opens the scene, shows the panel and runs one frame;
 * after that Button hands out the button components that sit on the panel's own object. Most
 * checks compare a manager's fields right after the call, with no frame in between. The errors
 * list inherited from the fixture has to stay empty in the tests that look at it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Canvas/CanvasScaler.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Game/DevTools/CheatButtons.h"
#include "Game/DevTools/CheatsPanel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Tests/Game/DevTools/MenuSceneFixture.h"

namespace {

/// The menu scene with its cheat panel shown, so every button has started; there is no cat.
class Cheats : public MenuSceneFixture {
protected:
    void SetUp() override
    {
        MenuSceneFixture::SetUp();
        // The panel is activated two steps later, so the search is told with true to reach
        // inactive objects as well.
        panel = Engine::FindObjectOfType<CheatsPanel>(true);
        ASSERT_TRUE(panel);
        panel->Object().SetActive(true);
        Frames(1);
    }

    // Nothing checks for an absent component here, so T must be one that sits on the panel's own
    // object, not on a child.
    template<class T> T& Button() { return *panel->GetComponent<T>(); }

    // Puts the record straight into the family list without raising addFamilyMemberEvent. The
    // returned pointer shares the record the manager holds, so a test sees a cheat's changes
    // through it.
    std::shared_ptr<FamilyManager::FamilyMemberData> AddMember(FamilyManager::FamilyMemberRole role, float thirst)
    {
        auto member = std::make_shared<FamilyManager::FamilyMemberData>();
        member->role = role;
        member->thirst = thirst;
        FamilyManager::Instance()->family.push_back(member);
        return member;
    }

    Engine::Ref<CheatsPanel> panel;
};

} // namespace

TEST_F(Cheats, AdvertTimerDropsToATenthOfASecondButNeverRises)
{
    AdsManager& ads = *AdsManager::Instance();
    // The result is the smaller of the old value and 0.1: 50 drops to 0.1, while 0.05 and 0 stay
    // because raising them would delay the advert. The first element spells out std::pair to fix
    // the type for the bare braces after it.
    for (const auto& [before, after] : {std::pair {50.0f, 0.1f}, {0.05f, 0.05f}, {0.1f, 0.1f}, {0.0f, 0.0f}}) {
        ads.skippableAdTimer = before;
        Button<AdTimerToZeroCheatButton>().AddTimerToZero();
        EXPECT_FLOAT_EQ(ads.skippableAdTimer, after) << before;
    }
}

TEST_F(Cheats, NeedsAreFilledSilentlyAndEmptiedWithoutACat)
{
    PlayerManager& player = *PlayerManager::Instance();
    FamilyManager& family = *FamilyManager::Instance();
    const auto spouse = AddMember(FamilyManager::FamilyMemberRole::Spouse, 3);
    player.healthCurrent = 1;
    player.satietyCurrent = 2;
    player.thirstCurrent = 3;
    family.familySatiety = 0;
    // One counter serves all three events, so a final 0 shows that none of them was raised.
    int events = 0;
    Engine::Subscriber listener;
    PlayerEating::changeSatietyEvent.Add(&listener, [&events] { ++events; });
    PlayerEating::changeThirstEvent.Add(&listener, [&events] { ++events; });
    PlayerFamilyController::familyChangeSatietyEvent.Add(&listener, [&events] { ++events; });

    Button<MaximizeStatsButton>().MaximizeStats();
    EXPECT_EQ(player.healthCurrent, player.HealthMaximum());
    EXPECT_EQ(player.satietyCurrent, player.SatietyMaximum());
    EXPECT_EQ(player.thirstCurrent, player.ThirstMaximum());
    EXPECT_EQ(family.familySatiety, family.FamilySatietyMaximum());
    EXPECT_EQ(spouse->thirst, family.ThirstMaximum());
    EXPECT_EQ(events, 0);

    // Thirst goes to its thirsty end, straight in the records while there is no cat.
    Button<ResetThirstButton>().ResetThirst();
    EXPECT_EQ(player.thirstCurrent, 0);
    EXPECT_EQ(spouse->thirst, 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Cheats, ShortcutsThatNeedACatOrAGrowingChildDoNothingWithout)
{
    PlayerManager& player = *PlayerManager::Instance();
    // The member is a spouse, so the family holds no child that could take the experience.
    const auto spouse = AddMember(FamilyManager::FamilyMemberRole::Spouse, 0);
    const float levelExperience = player.levelExperience;
    Button<GetExpToChildButton>().AddExperienceToChild();
    Button<ChildButton>().MakeChild();
    Button<SpouseButtonTest>().MakeSpouse();
    // The one member is the spouse added above; a child or a second spouse made by the buttons
    // would give 2.
    EXPECT_EQ(FamilyManager::Instance()->family.size(), 1u);
    EXPECT_EQ(spouse->experience, 0);
    EXPECT_EQ(player.levelExperience, levelExperience);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Cheats, SpeedCheatIsUndoneToTheSpeedAtStart)
{
    PlayerManager& player = *PlayerManager::Instance();
    // Read before the cheat runs, because RestoreSpeed belongs to another button and has to find
    // its own way back to this value.
    const float configured = player.GetOriginalSpeedMedium();
    Button<IncreaseSpeedButton>().IncreaseSpeed();
    EXPECT_EQ(player.GetOriginalSpeedMedium(), Button<IncreaseSpeedButton>().newMediumSpeed);
    Button<RestoreSpeedButton>().RestoreSpeed();
    EXPECT_EQ(player.GetOriginalSpeedMedium(), configured);
}

TEST_F(Cheats, InterfaceScaleSliderRescalesTheCanvasBetweenItsEnds)
{
    UIScaleSettingTest& scale = Button<UIScaleSettingTest>();
    EXPECT_EQ(scale.ResolutionAt(0), Engine::Vector2(1920, 1080));
    EXPECT_EQ(scale.ResolutionAt(1), Engine::Vector2(1360, 768));
    // Halfway between the ends: 1920 - 560 / 2 = 1640 and 1080 - 312 / 2 = 924.
    EXPECT_EQ(scale.ResolutionAt(0.5f), Engine::Vector2(1640, 924));
    // Positions past the end are clamped to 1; without that, 3 would give a width of 1920 - 3 *
    // 560 = 240.
    EXPECT_EQ(scale.ResolutionAt(3), Engine::Vector2(1360, 768));
    ASSERT_TRUE(scale.canvas);
    // The value is set without notifying, so the rescaling checked below comes from the explicit
    // OnSliderMove call.
    scale.slider->SetValueWithoutNotify(0.5f);
    scale.OnSliderMove();
    EXPECT_EQ(scale.UIScaleResolution(), Engine::Vector2(1640, 924));
    EXPECT_EQ(scale.canvasScaler->ReferenceResolution(), Engine::Vector2(1640, 924));
    EXPECT_TRUE(scale.canvas->ActiveSelf());

    // A scene without a canvas scaler has nothing to rescale, and nothing fails.
    scale.canvasScaler = {};
    scale.slider->SetValueWithoutNotify(1);
    scale.OnSliderMove();
    // The resolution is still worked out from the slider's position, which needs no scaler.
    EXPECT_EQ(scale.UIScaleResolution(), Engine::Vector2(1360, 768));
    EXPECT_TRUE(errors.empty());
}
