/*
 * Starts the menu scene against different connectivity and service modes and checks what the
 * remote configuration leaves in the skin, ads and debug managers. Each test sets the probe
 * addresses and installs the services first, because StartMenu subscribes to the installed
 * services and then runs the start-up sequence. Two counters tell a completed fetch from a notice
 * that a configuration was loaded. ExpectConfigured compares the managers' values at the end.
 */
#include "Game/DevTools/DebugManager.h"
#include "Game/Kestrum/Utils/InternetUtils.h"
#include "Game/System/Managers/SkinManager.h"
#include "Tests/Game/System/Config/ConfigFixture.h"
#include "Tests/Game/System/Config/ProbeServer.h"

namespace {

// Each value differs from the one the managers keep when nothing is fetched (true, 7, true,
// false), so a key that was not copied shows up.
const char* const fullConfig
    = R"({"skinsLevelLimits": false, "skippableAdsFrequency": 3, "firstAdAfterSleep": false, "allowCheatsInBuild": true})";

class RemoteConfigTest : public ConfigFixture {
protected:
    /// Starts the menu scene with the skin and debug managers too, counting fetches and notices.
    void StartMenu()
    {
        Engine::Services::Config().fetchCompleted.Add(nullptr, [this](bool) { ++fetches; });
        // The services are installed anew between calls and need a new listener each time, but
        // this event is static. A second listener on it would count each notice twice.
        if (!listening)
            GameConfigManager::remoteConfigsLoadedEvent.Add(nullptr, [this] { ++notices; });
        listening = true;
        Start([](Engine::Object& host) {
            Engine::Object::Create("SkinManager", &host.Transform())->AddComponent<SkinManager>();
            Engine::Object::Create("DebugManager", &host.Transform())->AddComponent<DebugManager>();
        });
        Frames(5);
    }

    void ExpectConfigured(bool levelLimits, int frequency, bool firstAdAfterSleep, bool cheats)
    {
        EXPECT_EQ(SkinManager::Instance()->HaveLevelLimits(), levelLimits);
        EXPECT_EQ(AdsManager::Instance()->skippableAdsFrequencyMin, frequency);
        EXPECT_EQ(AdsManager::Instance()->firstAdAfterSleep, firstAdAfterSleep);
        EXPECT_EQ(DebugManager::Instance()->allowCheatsInBuild, cheats);
    }

    int fetches = 0;
    int notices = 0;
    bool listening = false;
};

// Lacking connectivity skips the initialisation and the sign-in, not the fetch: it still completes
// once and its values are applied.
TEST_F(RemoteConfigTest, WithoutConnectivityTheFetchIsMadeWithoutTheServices)
{
    Kestrum::InternetUtils::SetProbeAddresses("", "");
    InstallServices(Engine::ServiceMode::Local, fullConfig);
    StartMenu();
    EXPECT_FALSE(Engine::Services::Config().IsInitialized());
    EXPECT_FALSE(Engine::Services::Config().IsSignedIn());
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(notices, 1);
    ExpectConfigured(false, 3, false, true);
    const GameConfigManager& flags = *GameConfigManager::Instance();
    EXPECT_TRUE(flags.isFirstPlay);
    EXPECT_FALSE(flags.isVisitedSkinsWindow);
    EXPECT_FALSE(flags.isGenderChoosed);
}

TEST_F(RemoteConfigTest, WithConnectivityTheServicesStartAndSignInBeforeTheFetch)
{
    // Created first because its port is known only once it listens. Both probe addresses lead to
    // it, hence the two requests expected below.
    const ProbeServer server;
    Kestrum::InternetUtils::SetProbeAddresses(server.Address(), server.Address());
    InstallServices(Engine::ServiceMode::Local, fullConfig);
    StartMenu();
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_TRUE(Engine::Services::Config().IsInitialized());
    EXPECT_TRUE(Engine::Services::Config().IsSignedIn());
    EXPECT_EQ(fetches, 1);
    ExpectConfigured(false, 3, false, true);
}

// The probe succeeds here, so the failure comes from the services alone. The managers keep their
// own values.
TEST_F(RemoteConfigTest, FailedServicesStartFetchesNothing)
{
    const ProbeServer server;
    Kestrum::InternetUtils::SetProbeAddresses(server.Address(), server.Address());
    InstallServices(Engine::ServiceMode::Failing, fullConfig);
    StartMenu();
    EXPECT_EQ(fetches, 0);
    EXPECT_EQ(notices, 0);
    ExpectConfigured(true, 7, true, false);
}

TEST_F(RemoteConfigTest, OnlyPresentKeysAreCopiedAndABadConfigurationIsIgnored)
{
    struct Case {
        const char* name;
        const char* text;
        int notices;
        bool levelLimits;
        bool cheats;
    };
    // A wrong type does not reject the whole text: the number given for the level limits reads as
    // false, the word given for the frequency leaves 7, and the notice still goes out. Text that
    // does not parse, or is not an object, raises no notice and changes nothing.
    const std::vector<Case> cases {
        {"only cheats", R"({"allowCheatsInBuild": true})", 1, true, true},
        {"levels of the wrong type", R"({"skinsLevelLimits": 3, "skippableAdsFrequency": "often"})", 1, false, false},
        {"malformed", R"({"allowCheatsInBuild": tru)", 0, true, false},
        {"not an object", "[1, 2]", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kestrum::InternetUtils::SetProbeAddresses("", "");
        InstallServices(Engine::ServiceMode::Local, c.text);
        notices = 0;
        StartMenu();
        EXPECT_EQ(notices, c.notices);
        ExpectConfigured(c.levelLimits, 7, true, c.cheats);
        Stop();
        Engine::Services::Shutdown();
        // Removed after Stop, so that nothing saved by this run reaches the next case.
        std::filesystem::remove_all(root + "/data");
        std::filesystem::create_directories(root + "/data");
    }
}

} // namespace
