/*
 * Drives the advert managers through whole shows on a simulated clock, with a service that works,
 * one that fails and one that is offline. StartAdverts comes first in each test, since it builds
 * the managers and fills the references the tests use. A launch ends with a callback, and a
 * finished show is also announced through the static adShowEndEvent, which starts the rewarded
 * wait after a successful rewarded advert. A show holds the time scale at 0, so the tests read the
 * scale to see whether one is running.
 */
#include "Engine/Core/Time.h"
#include "Engine/Services/LocalAdvertService.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Utils/TimeUtils.h"
#include "Game/System/Managers/Advertisements/AdsCreator.h"
#include "Game/System/Managers/Advertisements/AdsLauncher.h"
#include "Game/System/Managers/Advertisements/RewardedAdTimer.h"
#include "Game/System/Managers/Advertisements/SkippableAdTimer.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Managers/VegetableManager.h"
#include "Tests/Game/System/Config/ConfigFixture.h"

namespace {

using Placement = AdsCreator::AdPlacement;

class AdvertTest : public ConfigFixture {
protected:
    /// The menu scene with the four advert objects; frames until the service has answered the loads.
    void StartAdverts(Engine::ServiceMode mode, bool firstAdAfterSleep = true)
    {
        InstallServices(mode);
        Start([firstAdAfterSleep](Engine::Object& host) {
            for (const char* name : {"PlayerManager", "SkinManager", "FarmResidentManager", "VegetableManager"})
                Engine::Object::Create(name, &host.Transform());
            host.Transform().Find("PlayerManager")->Object().AddComponent<PlayerManager>();
            host.Transform().Find("SkinManager")->Object().AddComponent<SkinManager>();
            host.Transform().Find("FarmResidentManager")->Object().AddComponent<FarmResidentManager>();
            host.Transform().Find("VegetableManager")->Object().AddComponent<VegetableManager>();
            // Start has already made the AdsManager child at this point, but the host is still
            // inactive, so the flag is in place before the countdown first looks at it.
            host.Transform().Find("AdsManager")->Object().GetComponent<AdsManager>()->firstAdAfterSleep
                = firstAdAfterSleep;
        });
        creator = AddObject<AdsCreator>("AdsCreator");
        launcher = AddObject<AdsLauncher>("AdsLauncher");
        skippable = AddObject<SkippableAdTimer>("SkippableAdTimer");
        rewarded = AddObject<RewardedAdTimer>("RewardedAdTimer");
        Frames(3);
    }

    // Registers a bare cat as the player instance; until this is called, launching the skippable
    // advert calls back at once without a show.
    void SpawnCat() { PlayerSpawner::SetPlayerInstance(Engine::Object::Create("Cat")->AddComponent<PlayerBrain>()); }

    Engine::LocalAdvertService& Service()
    {
        // The reference cast throws std::bad_cast if another kind of service is installed, so call
        // this only after starting in Local mode.
        return dynamic_cast<Engine::LocalAdvertService&>(Engine::Services::Adverts());
    }

    /// Frames of real time until the card (three seconds) has ended.
    void WatchToTheEnd() { Frames(4 * 60); }

    AdsManager& Ads() { return *AdsManager::Instance(); }

    Engine::Ref<AdsCreator> creator;
    Engine::Ref<AdsLauncher> launcher;
    Engine::Ref<SkippableAdTimer> skippable;
    Engine::Ref<RewardedAdTimer> rewarded;
};

TEST_F(AdvertTest, BothPlacementsLoadAndAShowReportsByPlacementAndState)
{
    StartAdverts(Engine::ServiceMode::Local);
    EXPECT_EQ(CountLogged("Ads initialize SUCCESS"), 1);
    EXPECT_TRUE(creator->IsLoaded(Placement::video));
    EXPECT_TRUE(creator->IsLoaded(Placement::rewardedVideo));

    std::vector<bool> results;
    creator->ShowAd([&results](bool success) { results.push_back(success); }, Placement::video);
    // Frames on both sides of the skip let the show begin and then let its result reach the
    // callback.
    Frames(2);
    Service().Skip();
    Frames(2);
    creator->ShowAd([&results](bool success) { results.push_back(success); }, Placement::rewardedVideo);
    WatchToTheEnd();
    EXPECT_EQ(results, (std::vector<bool> {true, true})) << "a skipped skippable advert and a watched rewarded one";
    EXPECT_TRUE(creator->IsLoaded(Placement::rewardedVideo)) << "a show leaves the placement loaded and reloads it";
}

TEST_F(AdvertTest, WithoutAdvertsLoadsAreRetriedEveryThirtySecondsOfGameTime)
{
    StartAdverts(Engine::ServiceMode::Failing);
    EXPECT_EQ(CountLogged("Ads initialize FAILURE"), 1);
    const int firstFailures = CountLogged("Ad load FAILURE");
    EXPECT_EQ(firstFailures, 2) << "the first frame asks for both placements";
    // 29 * 4 frames of 0.25 seconds make 29 seconds, just short of a retry; the 8 frames below
    // bring the wait to 31 and add one failure for each placement, 2 + 2 = 4.
    Frames(29 * 4, 0.25);
    EXPECT_EQ(CountLogged("Ad load FAILURE"), firstFailures);
    Frames(8, 0.25);
    EXPECT_EQ(CountLogged("Ad load FAILURE"), firstFailures + 2);
    Engine::Time::SetScale(0);
    Frames(40 * 4, 0.25);
    EXPECT_EQ(CountLogged("Ad load FAILURE"), firstFailures + 2) << "the pause stands still at time scale 0";

    bool called = false;
    // Starts as true so that the check for false below proves the callback has written it.
    bool result = true;
    creator->ShowAd(
        [&](bool success) {
            called = true;
            result = success;
        },
        Placement::rewardedVideo);
    // No frame runs between the call and this check, so a refused show must call back before
    // ShowAd returns.
    EXPECT_TRUE(called);
    EXPECT_FALSE(result);
    EXPECT_EQ(CountLogged("Can not show Ad. Because it is not loaded. Placement = rewardedVideo"), 1);
}

TEST_F(AdvertTest, LaunchCallsBackExactlyOnceOnEveryPath)
{
    StartAdverts(Engine::ServiceMode::Local);
    int ends = 0;
    const auto count = [&ends] { ++ends; };
    std::vector<std::pair<Placement, bool>> endEvents;
    AdsLauncher::adShowEndEvent.Add(
        nullptr, [&](Placement placement, bool success) { endEvents.emplace_back(placement, success); });

    launcher->LaunchAd(Placement::video, count);
    EXPECT_EQ(ends, 1) << "no cat: the skippable advert cannot be shown";
    EXPECT_TRUE(endEvents.empty());

    SpawnCat();
    launcher->LaunchAd(Placement::video, count);
    // The first launch is still open here and has not called back, so the step from 1 to 2 comes
    // from this second one alone.
    launcher->LaunchAd(Placement::video, count);
    EXPECT_EQ(ends, 2) << "a second launch during a show calls back at once";
    EXPECT_EQ(Engine::Time::Scale(), 0);
    // The test show must not replace the callback of the running launch, or the skip below would
    // not bring ends to 3.
    creator->TestShowAd(Placement::rewardedVideo);
    Frames(2);
    Service().Skip();
    Frames(2);
    EXPECT_EQ(ends, 3) << "a skipped advert ends the launch, also after a test show was asked for meanwhile";
    EXPECT_EQ(Engine::Time::Scale(), 1);
    // One event for the one finished show: the two launches that were turned away and the test
    // show add none.
    ASSERT_EQ(endEvents.size(), 1u);
    EXPECT_EQ(endEvents[0], std::make_pair(Placement::video, true));

    const int coins = PlayerManager::Instance()->CurCoins();
    launcher->LaunchAd(Placement::rewardedVideo, count);
    WatchToTheEnd();
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(PlayerManager::Instance()->CurCoins(), coins + 15);
    EXPECT_EQ(endEvents.back(), std::make_pair(Placement::rewardedVideo, true));
}

TEST_F(AdvertTest, AFailingServiceStillEndsEveryLaunch)
{
    StartAdverts(Engine::ServiceMode::Failing);
    SpawnCat();
    int ends = 0;
    for (Placement placement : {Placement::video, Placement::rewardedVideo})
        launcher->LaunchAd(placement, [&ends] { ++ends; });
    // A launch without a callback has to be accepted too; it leaves ends at 2, one for each launch
    // in the loop.
    launcher->LaunchAd(Placement::video);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(AdvertTest, SkippableCountdownStartsAtTheFirstWakeUpAndRunsOnScaledTime)
{
    StartAdverts(Engine::ServiceMode::Offline);
    EXPECT_FALSE(skippable->IsAdTimerLaunched());
    EXPECT_TRUE(skippable->Elapsed()) << "an unstarted countdown reads 0";
    Frames(60);
    EXPECT_FALSE(skippable->IsAdTimerLaunched());

    PlayerSleepController::awakeEndEvent.Raise();
    EXPECT_TRUE(skippable->IsAdTimerLaunched());
    EXPECT_EQ(Ads().skippableAdTimer, 7 * 60);
    Frames(60 * 4, 0.25);
    EXPECT_NEAR(Ads().skippableAdTimer, 7 * 60 - 60, 0.01);
    Engine::Time::SetScale(0);
    Frames(20);
    EXPECT_NEAR(Ads().skippableAdTimer, 7 * 60 - 60, 0.01);
    Engine::Time::SetScale(1);
    // 1260 frames of a third of a second are 420 seconds, more than the 360 left, so the countdown
    // runs past its end and must stop at 0.
    Frames(7 * 60 * 3, 1.0 / 3.0);
    EXPECT_TRUE(skippable->Elapsed());
    EXPECT_EQ(Ads().skippableAdTimer, 0);
    skippable->RestartTimer();
    EXPECT_EQ(Ads().skippableAdTimer, 7 * 60);
}

TEST_F(AdvertTest, CountdownStartsAtOnceWithoutFirstAdAfterSleepAndFollowsTheFrequency)
{
    StartAdverts(Engine::ServiceMode::Offline, false);
    EXPECT_TRUE(skippable->IsAdTimerLaunched());
    // The three frames of StartAdverts may already have taken 0.05 seconds off, which is why this
    // is not an exact comparison.
    EXPECT_NEAR(Ads().skippableAdTimer, 7 * 60, 0.1);
    // The new frequency reaches the countdown on the next frame, cutting nearly 420 seconds to
    // 180; hence the single frame after each change.
    Ads().skippableAdsFrequencyMin = 3;
    Frames(1);
    EXPECT_EQ(Ads().skippableAdTimer, 3 * 60) << "a lowered frequency shortens the saved countdown";
    Ads().skippableAdsFrequencyMin = -2;
    Frames(1);
    EXPECT_EQ(Ads().skippableAdTimer, 0) << "a negative frequency counts as 0";
    skippable->RestartTimer();
    EXPECT_EQ(Ads().skippableAdTimer, 0);
    EXPECT_TRUE(launcher->IsTimeToLaunchAd(Placement::video));
}

TEST_F(AdvertTest, RewardedOfferWaitsForFifteenMinutesOfWallClockAfterASuccess)
{
    StartAdverts(Engine::ServiceMode::Local);
    EXPECT_TRUE(rewarded->Elapsed()) << "a new game offers it at once";
    EXPECT_TRUE(launcher->IsTimeToLaunchAd(Placement::rewardedVideo));
    int ready = 0;
    RewardedAdTimer::rewardedAdReadyEvent.Add(nullptr, [&ready] { ++ready; });

    AdsLauncher::adShowEndEvent.Raise(Placement::rewardedVideo, false);
    AdsLauncher::adShowEndEvent.Raise(Placement::video, true);
    EXPECT_TRUE(rewarded->Elapsed()) << "failures and skippable adverts change nothing";

    AdsLauncher::adShowEndEvent.Raise(Placement::rewardedVideo, true);
    const std::int64_t shown = Ads().rewardedAdShowedTime;
    // The simulated wall clock moves with the fixture's clock, and no frame has run since the
    // event, so both times are equal.
    EXPECT_EQ(shown, Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System));
    EXPECT_FALSE(rewarded->Elapsed());
    // 900 frames of one second bring the wait to exactly 15 minutes, and the timer needs more than
    // that; the two frames below reach 902.
    Frames(15 * 60, 1);
    EXPECT_FALSE(rewarded->Elapsed()) << "exactly the frequency is not enough";
    Frames(2, 1);
    EXPECT_TRUE(rewarded->Elapsed());
    // Two frames lie past the limit, at 901 and 902 seconds, yet the event came once: it marks the
    // change, not every ready frame.
    EXPECT_EQ(ready, 1);
}

TEST_F(AdvertTest, AKillByTheCatOrItsFamilyMayBringAnAdvertAndOtherKillsNever)
{
    StartAdverts(Engine::ServiceMode::Local, false);
    // With a frequency of 0 the countdown stays at 0, so an advert is due before each kill and the
    // killer alone decides the outcome.
    Ads().skippableAdsFrequencyMin = 0;
    Frames(1);
    SpawnCat();
    const Engine::Ref<PlayerCombat> cat = PlayerSpawner::PlayerInstance()->Object().AddComponent<PlayerCombat>();
    cat->Initialize();
    const Engine::Ref<ActorCombat> fox = Engine::Object::Create("Fox")->AddComponent<EnemyCombat>();
    const Engine::Ref<ActorCombat> kitten = Engine::Object::Create("Kitten")->AddComponent<FamilyMemberCombat>();

    struct Case {
        const char* killer;
        Engine::Ref<ActorCombat> combat;
        bool advert;
    };
    for (const Case& kill : {Case {"an enemy", fox, false}, Case {"a family member", kitten, true},
             Case {"the cat", Engine::Ref<ActorCombat>(cat), true}, Case {"nobody", {}, false}}) {
        ASSERT_TRUE(launcher->IsTimeToLaunchAd(Placement::video)) << kill.killer;
        ActorCombat::killEvent.Raise(kill.combat, fox);
        EXPECT_EQ(Engine::Time::Scale() == 0, kill.advert) << "a kill by " << kill.killer;
        // The show has to be ended before the next case, or time would still stand at 0 and the
        // next check would count the old advert.
        if (Engine::Time::Scale() == 0) {
            Frames(2);
            Service().Skip();
            Frames(2);
        }
    }
}

} // namespace
