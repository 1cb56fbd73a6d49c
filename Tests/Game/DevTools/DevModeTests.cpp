/*
 * Checks how quick taps unlock the developer mode, how further taps cycle the debug mode, and when
 * the cheat panel follows that mode. Taps are fed to the switcher directly and time passes in
 * frames, so the time window is tested without real waiting. The unlock flag is static and
 * outlives a scene, which is why the fixture clears it on both sides of every test. The last test
 * needs no scene and checks the stored form of the acquired coins.
 */
#include <gtest/gtest.h>

#include <deque>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Game/DevTools/CheatsPanel.h"
#include "Game/DevTools/DebugManager.h"
#include "Game/DevTools/DevModeSwitcher.h"
#include "Game/System/GameConfigManager.h"
#include "Tests/Game/DevTools/MenuSceneFixture.h"

namespace {

class DevMode : public MenuSceneFixture {
protected:
    void SetUp() override
    {
        MenuSceneFixture::SetUp();
        // Cleared after the scene has started, so a test begins locked whatever start-up or an
        // earlier test left in the flag.
        DevModeSwitcher::isDevModeAvailable = false;
        switcher = Engine::FindObjectOfType<DevModeSwitcher>(true);
        panel = Engine::FindObjectOfType<CheatsPanel>(true);
        ASSERT_TRUE(switcher);
        ASSERT_TRUE(panel);
    }
    void TearDown() override
    {
        DevModeSwitcher::isDevModeAvailable = false;
        MenuSceneFixture::TearDown();
    }

    DebugManager& Debug() { return *DebugManager::Instance(); }

    Engine::Ref<DevModeSwitcher> switcher;
    Engine::Ref<CheatsPanel> panel;
};

} // namespace

TEST_F(DevMode, TapsUnlockOnlyWithinTheirTimeWindow)
{
    // The table below is built on these two numbers. Should the scene's tuning change, the test
    // stops here instead of failing in a puzzling row.
    ASSERT_EQ(Debug().DevModeClickCount(), 10);
    ASSERT_EQ(Debug().DevModeClickTime(), 10);
    struct Case {
        const char* what;
        int tapsBefore; ///< Taps one frame apart.
        double pause;   ///< Seconds before the last tap.
        bool unlocked;
    };
    // The last tap counts too: 8 + 1 = 9 is one short and 9 + 1 = 10 unlocks. In the third row the
    // pause of 10.5 seconds outlasts the window of 10, so the last tap stands alone.
    const Case cases[] = {
        {"one tap too few", 8, 0.1, false},
        {"enough taps", 9, 0.1, true},
        {"nine old taps dropped after a long pause", 9, 10.5, false},
    };
    for (const Case& c : cases) {
        DevModeSwitcher::isDevModeAvailable = false;
        // Taps of the case before could still lie inside the window and would be added to this
        // one.
        switcher->clickTimes.clear();
        for (int i = 0; i < c.tapsBefore; ++i) {
            switcher->Tap();
            Frames(1);
        }
        // At 60 frames a second, 0.1 seconds are 6 frames and 10.5 seconds are 630.
        Frames(static_cast<int>(c.pause * 60));
        switcher->Tap();
        EXPECT_EQ(DevModeSwitcher::isDevModeAvailable, c.unlocked) << c.what;
        // The unlocking tap never changes the mode.
        EXPECT_EQ(Debug().DebugMode(), DebugManager::Mode::Development) << c.what;
    }
}

TEST_F(DevMode, UnlockedTapsCycleTheModeAndThePanelFollows)
{
    Debug().allowCheatsInBuild = true;
    DevModeSwitcher::isDevModeAvailable = true;
    int changes = 0;
    Engine::Subscriber counter;
    DebugManager::DebugModeChanged.Add(&counter, [&changes](DebugManager&) { ++changes; });
    // The cycle starts from Development, so the third tap closes it. The panel shows in that mode
    // and hides in the other two.
    const DebugManager::Mode expected[]
        = {DebugManager::Mode::PublicTest, DebugManager::Mode::Release, DebugManager::Mode::Development};
    for (const DebugManager::Mode mode : expected) {
        switcher->Tap();
        EXPECT_EQ(Debug().DebugMode(), mode);
        EXPECT_EQ(panel->Object().ActiveSelf(), mode == DebugManager::Mode::Development);
    }
    EXPECT_EQ(changes, 3);
    // The same mode again raises nothing.
    Debug().ChangeDebugState(DebugManager::Mode::Development);
    EXPECT_EQ(changes, 3);
}

TEST_F(DevMode, WithoutPermissionThePanelHidesWhateverTheMode)
{
    Debug().allowCheatsInBuild = false;
    panel->Object().SetActive(true);
    // Development must not come first: it is the mode at start, and setting the same mode again
    // raises nothing, so the panel would stay shown.
    for (const DebugManager::Mode mode :
        {DebugManager::Mode::Release, DebugManager::Mode::Development, DebugManager::Mode::PublicTest}) {
        Debug().ChangeDebugState(mode);
        EXPECT_FALSE(panel->Object().ActiveSelf());
        // Shown again by hand, so that the next mode change has something to hide.
        panel->Object().SetActive(true);
    }
    // The remote values arriving show it only with the permission.
    Debug().ChangeDebugState(DebugManager::Mode::Development);
    // Setting the permission is a plain field write; the panel stays hidden until the event below
    // makes it look again.
    Debug().allowCheatsInBuild = true;
    GameConfigManager::remoteConfigsLoadedEvent();
    EXPECT_TRUE(panel->Object().ActiveSelf());
    EXPECT_TRUE(errors.empty());
}

// The acquired coins are kept as (amount, time) pairs, the form the save file holds them in.
TEST(DebugManagerCoins, AcquiredCoinsAreStoredAsAmountAndTimePairs)
{
    const Engine::FieldInfo* field = Engine::TypeOf<DebugManager>().FindField("CoinsAcquiredByTime", nullptr, nullptr);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->type->kind, Engine::ValueType::Kind::List);
    EXPECT_EQ(field->type->element->kind, Engine::ValueType::Kind::Pair);
    // 4.5 and 5.5 are exact in binary, so the expected text needs no rounding, and the negative
    // amount shows that the sign survives the round trip.
    std::deque<DebugManager::CoinsAcquisition> coins {{3, 4.5f}, {-50, 5.5f}};
    const Engine::Value value = Engine::ValueCodec<std::deque<DebugManager::CoinsAcquisition>>::Write(coins);
    EXPECT_EQ(value.ToJson(0), "[[3, 4.5], [-50, 5.5]]");
    std::deque<DebugManager::CoinsAcquisition> back;
    Engine::ValueCodec<std::deque<DebugManager::CoinsAcquisition>>::Read(value, back);
    EXPECT_EQ(back, coins);
    EXPECT_EQ(back[1].amount, -50);
    EXPECT_FLOAT_EQ(back[1].time, 5.5f);
}
