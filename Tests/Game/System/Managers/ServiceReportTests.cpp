/*
 * Checks what the leaderboard and achievement managers send to the game service before and after
 * sign-in. A local service stands in the fixture's folder, and tuning maps the game's ids to the
 * service's own names. Values set on the managers travel through a report call and a service
 * update into the local profile, where the tests read them back. Signing in is a separate step, so
 * each test can act on both sides of it.
 */
#include "Engine/Device/MainThreadQueue.h"
#include "Engine/Services/LocalGameServices.h"
#include "Engine/Services/Services.h"
#include "Game/System/SocialPlatformManager.h"
#include "Tests/Game/System/Managers/TuningFixture.h"

namespace {

/// The managers report to a local profile, signed out at first.
class ServiceReportTest : public TuningFixture {
protected:
    void SetUp() override
    {
        // The base must run first: it sets root, under which the service keeps its folder.
        TuningFixture::SetUp();
        Engine::Services::Install({Engine::ServiceMode::Local, root + "/services", {}, {}, {}});
        // Tuning is read while Start adds the managers, so both entries have to be in place before
        // that call.
        Configure(
            "LeaderboardsManager", R"({"leaderboards": [{"leaderboardId": "KilledEnemies", "androidID": "hunters"}]})");
        Configure(
            "AchievementsManager", R"({"achievements": [{"achievementId": "Rich", "platformName": "rich", "param": 10},
            {"achievementId": "Skipjack", "platformName": "jumps", "param": 50}]})");
        Start();
        Engine::MainThreadQueue::MarkStarted();
    }

    void TearDown() override
    {
        // The managers are stopped by the base while the services are still installed; only then
        // are the services shut down.
        TuningFixture::TearDown();
        Engine::Services::Shutdown();
    }

    void SignIn()
    {
        Engine::Services::Game().Authenticate({});
        Engine::Services::Update(0.1);
        ASSERT_TRUE(Engine::Services::Game().IsAuthenticated());
    }

    /// Delivers what was sent, then reads the profile.
    Engine::LocalGameServices& Profile()
    {
        Engine::Services::Update(0.1);
        return dynamic_cast<Engine::LocalGameServices&>(Engine::Services::Game());
    }

    // Gives -1 for an achievement the profile does not hold, which tells "never reported" apart
    // from a reported progress of 0.
    double ProgressOf(const std::string& id)
    {
        for (const auto& achievement : Profile().Achievements())
            if (achievement.id == id)
                return achievement.progress;
        return -1;
    }
};

TEST_F(ServiceReportTest, ScoresArePostedOnlyWhileSignedIn)
{
    LeaderboardsManager& boards = *LeaderboardsManager::Instance();
    for (int kill = 1; kill <= 5; ++kill) {
        boards.SetValueToKilledEnemies(kill);
        boards.ReportServiceScore(LeaderboardId::KilledEnemies, kill);
    }
    // Profile runs a service update first, so a score sent while signed out would have had its
    // chance to arrive before this check.
    EXPECT_EQ(Profile().BestScore("hunters"), 0);
    SignIn();
    boards.SetValueToKilledEnemies(6);
    boards.ReportServiceScore(LeaderboardId::KilledEnemies, 6);
    EXPECT_EQ(Profile().BestScore("hunters"), 6);

    boards.ReportServiceScore(LeaderboardId::CoinsFound, 3);
    EXPECT_EQ(CountLogged("Leaderboard not found CoinsFound"), 1) << "a board without an entry sends nothing";
}

TEST_F(ServiceReportTest, GrantsMadeSignedOutAreReportedAtSignIn)
{
    // Ten coins meet the param of 10 configured for Rich, so it is earned while signed out.
    Player().ChangeCoins(10, false);
    Achievements().TryGetAchievements({AchievementId::Rich});
    EXPECT_EQ(ProgressOf("rich"), -1);
    SignIn();
    // The sign-in's notice drives the report of what was received while signed out.
    SocialPlatformManager::authenticateEvent.Raise();
    EXPECT_DOUBLE_EQ(ProgressOf("rich"), 100);

    // Partial progress is reported as a percentage of param: 20 of 50 gives 40.
    Achievements().ValueToSkipjackAchievement = 20;
    Achievements().TryGetAchievements({AchievementId::Skipjack});
    EXPECT_DOUBLE_EQ(ProgressOf("jumps"), 40);
}

} // namespace
