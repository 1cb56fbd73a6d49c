/*
 * Checks what the remote configuration offers after a fetch from a JSON file, and when it stays
 * without a configuration. A test writes the file first, installs the services with its path,
 * fetches, and runs frames until the answer is in. A fetch that succeeds and a configuration that
 * exists are separate results: a malformed file gives the first without the second.
 */
#include "ServiceFixture.h"

#include <fstream>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace {

class RemoteConfigTest : public ServiceFixture {
protected:
    std::string WriteConfig(const std::string& text)
    {
        std::filesystem::create_directories(folder);
        std::string path = folder + "/remote.json";
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is handed to a service.
        std::ofstream(path) << text;
        return path;
    }

    /// Fetches without initialisation or sign-in and returns the answer.
    bool Fetch()
    {
        // Kept apart from the result, so a fetch that never answers is told from one that answers
        // false.
        bool answered = false;
        bool result = false;
        Services::Config().Fetch([&](bool ok) {
            answered = true;
            result = ok;
        });
        Frames(2);
        EXPECT_TRUE(answered);
        return result;
    }
};

} // namespace

TEST_F(RemoteConfigTest, TypedLookupsFromTheFile)
{
    Install(ServiceMode::Local, WriteConfig(R"({
        // tuning for this week
        "skinsLevelLimits": false,
        "skippableAdsFrequency": 9,
        "ratio": 0.25,
        "greeting": "hi",
        "list": [1, 2]
    })"));
    std::vector<std::string> order;
    // Handlers of the event are expected to run before the callback of the fetch itself.
    Services::Config().fetchCompleted.Add(nullptr, [&](bool) { order.push_back("handler"); });
    Services::Config().Fetch([&](bool) { order.push_back("done"); });
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string> {"handler", "done"}));
    const RemoteConfig& config = Services::Config();
    ASSERT_TRUE(config.HasConfig());
    EXPECT_TRUE(config.HasKey("skinsLevelLimits"));
    EXPECT_FALSE(config.GetBool("skinsLevelLimits", true));
    EXPECT_EQ(config.GetInt("skippableAdsFrequency", 7), 9);
    // The same whole number can be read as an int and as a float.
    EXPECT_EQ(config.GetFloat("skippableAdsFrequency"), 9.0f);
    EXPECT_EQ(config.GetFloat("ratio"), 0.25f);
    EXPECT_EQ(config.GetInt("ratio", -1), -1); // not a whole number
    EXPECT_EQ(config.GetString("greeting"), "hi");
    EXPECT_TRUE(config.GetBool("firstAdAfterSleep", true)); // missing: the default
    // An array in the file does not become a key.
    EXPECT_FALSE(config.HasKey("list"));
    EXPECT_EQ(config.GetInt("greeting", 3), 3); // another type: the default
}

TEST_F(RemoteConfigTest, MalformedOrMissingFileGivesNoConfiguration)
{
    std::vector<std::string> warnings;
    Log::SetConsoleOutput(false);
    // The sink refers to the local list, so it must be removed before the test returns.
    int id = Log::AddSink([&](const LogEntry& e) {
        if (e.type == LogType::Warning)
            warnings.emplace_back(e.message);
    });
    for (const char* text : {"{ \"skinsLevelLimits\": tru", "[true]", ""}) {
        // Cleared before the install, so a warning counts whether it comes during the install or
        // the fetch.
        warnings.clear();
        Install(ServiceMode::Local, WriteConfig(text));
        EXPECT_TRUE(Fetch()) << text; // the fetch itself answers
        EXPECT_FALSE(Services::Config().HasConfig()) << text;
        EXPECT_EQ(warnings.size(), 1u) << text;
    }
    // An absent file also leaves no configuration, but unlike a malformed one it gives no warning.
    warnings.clear();
    Install(ServiceMode::Local, folder + "/absent.json");
    EXPECT_TRUE(Fetch());
    EXPECT_FALSE(Services::Config().HasConfig());
    EXPECT_TRUE(warnings.empty());
    Log::RemoveSink(id);
}

TEST_F(RemoteConfigTest, OfflineAndFailingFetchesFailWithoutConfiguration)
{
    // The file itself is valid, so the missing key below is the work of the mode.
    std::string path = WriteConfig(R"({"allowCheatsInBuild": true})");
    for (ServiceMode mode : {ServiceMode::Offline, ServiceMode::Failing}) {
        Install(mode, path);
        // Starts true, so a false proves that the callback ran; the frames inside Fetch deliver
        // this answer too.
        bool init = true;
        Services::Config().Initialize([&](bool ok) { init = ok; });
        EXPECT_FALSE(Fetch());
        EXPECT_FALSE(init);
        EXPECT_FALSE(Services::Config().IsInitialized());
        EXPECT_FALSE(Services::Config().HasKey("allowCheatsInBuild"));
    }
}
