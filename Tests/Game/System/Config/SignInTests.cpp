/*
 * Follows sign-in and save clearing through the social and save managers, on a platform that works
 * and on one that fails. StartMenu installs the platform, sets whether the player has chosen a
 * gender and runs one frame, since that flag decides if sign-in starts by itself. Requests finish
 * over later frames, so tests check the state right after a call and again after running some. A
 * second run within a test needs Stop and a services shutdown first.
 */
#include "Game/Kestrum/Input.h"
#include "Tests/Game/System/Config/ConfigFixture.h"

namespace {

class SignInTest : public ConfigFixture {
protected:
    void StartMenu(Engine::ServiceMode mode, bool genderChosen)
    {
        InstallServices(mode);
        // The event is static and outlives a run, so a test that starts twice must not subscribe
        // twice and count each success double.
        if (!listening)
            SocialPlatformManager::authenticateEvent.Add(nullptr, [this] { ++successes; });
        listening = true;
        // The flag is set before the first frame, so the start-up code already finds it.
        Start([genderChosen](Engine::Object& host) {
            host.Transform().Find("GameConfigManager")->Object().GetComponent<GameConfigManager>()->isGenderChoosed
                = genderChosen;
        });
        Frames(1);
    }
    SocialPlatformManager& Social() { return *SocialPlatformManager::Instance(); }
    SaveManager& Save() { return *SaveManager::Instance(); }
    std::vector<std::string> SaveFiles() const { return Engine::Device::Data().List("SaveData"); }
    /// The bytes of the cloud slot, read directly from the platform (signed in).
    std::vector<std::uint8_t> CloudBytes()
    {
        // Both callbacks write into this local by reference, so frames are run to let them finish
        // before it is returned. It stays empty if the slot holds no bytes.
        std::vector<std::uint8_t> read;
        Engine::Services::Game().OpenSlot("SaveData", Engine::ConflictStrategy::LongestPlayTime,
            [&read](Engine::SavedGameStatus, const Engine::SavedGame& game) {
                Engine::Services::Game().ReadSlot(
                    game, [&read](Engine::SavedGameStatus, const std::vector<std::uint8_t>& bytes) { read = bytes; });
            });
        Frames(5);
        return read;
    }

    int successes = 0;
    bool listening = false;
};

// The press starts the sign-in within the call, before any frame runs. A second press finds it
// already used for this launch.
TEST_F(SignInTest, ANewPlayerSignsInOnceTheGenderIsChosen)
{
    StartMenu(Engine::ServiceMode::Local, false);
    Frames(5);
    EXPECT_FALSE(Social().IsAuthenticating());
    EXPECT_FALSE(Engine::Services::Game().IsAuthenticated());

    Kestrum::Input::FireChangeGenderPressed();
    EXPECT_TRUE(Social().IsAuthenticating());
    Frames(5);
    EXPECT_FALSE(Social().IsAuthenticating());
    EXPECT_TRUE(Engine::Services::Game().IsAuthenticated());
    EXPECT_EQ(successes, 1);
    Kestrum::Input::FireChangeGenderPressed();
    Frames(5);
    EXPECT_EQ(successes, 1) << "the automatic sign-in runs once a launch";
}

TEST_F(SignInTest, AFailedSignInTurnsTheAutomaticSignInOffUntilOneSucceeds)
{
    StartMenu(Engine::ServiceMode::Failing, true);
    EXPECT_TRUE(Social().IsAuthenticating()) << "a returning player signs in at start-up";
    Frames(5);
    EXPECT_FALSE(Social().IsAuthenticating());
    // The failure clears the player's wish, and quitting stores it. The next run has a working
    // platform, so only that stored wish can hold the automatic sign-in back; a manual one sets it
    // again.
    EXPECT_FALSE(Social().UserWantAuthenticate());
    EXPECT_EQ(successes, 0);
    Stop();
    Engine::Services::Shutdown();

    // The wish comes back from the save written as the run quit.
    StartMenu(Engine::ServiceMode::Local, true);
    EXPECT_FALSE(Social().UserWantAuthenticate());
    Frames(5);
    EXPECT_FALSE(Engine::Services::Game().IsAuthenticated()) << "no automatic sign-in after a failure";
    Social().Authenticate();
    Frames(5);
    EXPECT_TRUE(Social().UserWantAuthenticate());
    EXPECT_EQ(successes, 1);
}

TEST_F(SignInTest, TheEndActionRunsBeforeTheEventAndAtOnceWhenSignedIn)
{
    StartMenu(Engine::ServiceMode::Local, false);
    std::vector<std::string> order;
    SocialPlatformManager::authenticateEvent.Add(nullptr, [&order] { order.emplace_back("event"); });
    // Records whether the sign-in still counts as running when the end action is called. It does
    // in both cases, also when the player is already signed in and the action runs inside
    // Authenticate itself.
    Social().Authenticate([&] { order.push_back(Social().IsAuthenticating() ? "end while signing in" : "end"); });
    Frames(5);
    EXPECT_EQ(order, (std::vector<std::string> {"end while signing in", "event"}));

    order.clear();
    Social().Authenticate([&] { order.push_back(Social().IsAuthenticating() ? "end while signing in" : "end"); });
    EXPECT_EQ(order, std::vector<std::string> {"end while signing in"}) << "already signed in: at once, no event";
    EXPECT_FALSE(Social().IsAuthenticating());
    Frames(5);
    EXPECT_EQ(order.size(), 1u);
}

} // namespace

namespace {

TEST_F(SignInTest, ClearSaveWaitsOutASignInAndSignsInThroughTheManagerBeforeDeletingTheCloudCopy)
{
    // A cloud copy and a local file from an earlier run.
    StartMenu(Engine::ServiceMode::Local, false);
    Social().Authenticate();
    bool ended = false;
    // Called before any frame, while the sign-in is still running: the end action runs at once and
    // nothing is deleted.
    Save().ClearSave([&ended] { ended = true; });
    EXPECT_TRUE(ended) << "a running sign-in only runs the end action";
    EXPECT_EQ(CountLogged("Deleted from local"), 0);
    Frames(5);
    Save().SaveToCloud();
    Frames(10);
    ASSERT_EQ(CountLogged("Saved to cloud"), 1);
    Stop();
    Engine::Services::Shutdown();
    // Without local files the later check that they are gone would prove nothing.
    ASSERT_FALSE(SaveFiles().empty());

    // Signed out: the clear signs in through the manager, then deletes the slot.
    successes = 0;
    StartMenu(Engine::ServiceMode::Local, false);
    ASSERT_FALSE(Engine::Services::Game().IsAuthenticated());
    ended = false;
    // Starts as true, so it can become false only if the end action really ran before the message
    // was logged.
    bool deletedLoggedAtEnd = true;
    Save().ClearSave([&] {
        ended = true;
        deletedLoggedAtEnd = CountLogged("Deleted from cloud") > 0;
    });
    // The local files go within the call itself. The cloud copy has to wait for the sign-in, and
    // so does the end action.
    EXPECT_TRUE(SaveFiles().empty());
    EXPECT_EQ(CountLogged("Deleted from local"), 1);
    EXPECT_TRUE(Social().IsAuthenticating());
    EXPECT_FALSE(ended);
    Frames(10);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(deletedLoggedAtEnd) << "the end action runs before the message";
    EXPECT_EQ(CountLogged("Deleted from cloud"), 1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(CloudBytes().empty());
    Stop();
    EXPECT_TRUE(SaveFiles().empty()) << "no save after a clear";
}

// A failed sign-in must not hold up the rest: the local files are still deleted and the end action
// still runs, only the cloud message is absent.
TEST_F(SignInTest, ClearSaveReportsNoCloudDeleteWhenThePlatformFails)
{
    StartMenu(Engine::ServiceMode::Failing, false);
    Frames(5);
    bool ended = false;
    Save().ClearSave([&ended] { ended = true; });
    Frames(10);
    EXPECT_TRUE(ended);
    EXPECT_EQ(CountLogged("Deleted from local"), 1);
    EXPECT_EQ(CountLogged("Deleted from cloud"), 0);
}

} // namespace
