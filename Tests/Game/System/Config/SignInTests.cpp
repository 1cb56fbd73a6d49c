#include "Game/Kestrum/Input.h"
#include "Tests/Game/System/Config/ConfigFixture.h"

namespace {

class SignInTest : public ConfigFixture {
protected:
    void StartMenu(Engine::ServiceMode mode, bool genderChosen)
    {
        InstallServices(mode);
        if (!listening)
            SocialPlatformManager::authenticateEvent.Add(nullptr, [this] { ++successes; });
        listening = true;
        Start([genderChosen](Engine::Object& host) {
            host.Transform().Find("GameConfigManager")->Object().GetComponent<GameConfigManager>()->isGenderChoosed
                = genderChosen;
        });
        Frames(1);
    }
    SocialPlatformManager& Social() { return *SocialPlatformManager::Instance(); }

    int successes = 0;
    bool listening = false;
};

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
