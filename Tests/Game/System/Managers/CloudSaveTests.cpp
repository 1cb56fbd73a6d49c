/*
 * Tests saving to and loading from a cloud slot with local, failing and signed-out services.
 * Requests finish some frames later, so a test issues them, runs frames and then reads its
 * counters, the fixture's values and a journal of the save manager's events. The journal holds the
 * order of events, which is how the tests tell a load that ended from one that was applied. A copy
 * is applied only as a whole and only if its play time is not behind the running game; otherwise
 * the state stays as it is.
 */
#include "Engine/Device/Sha256.h"
#include "Engine/Serialization/NrbfCollections.h"
#include "Engine/Serialization/NrbfWriter.h"
#include "Tests/Game/System/GameFixture.h"

namespace {

class CloudSaveTest : public GameFixture {
protected:
    /// Signs in with the local profile and lets the answer arrive.
    void SignIn()
    {
        Engine::Services::Game().Authenticate([](bool) {});
        Frames(3);
        ASSERT_TRUE(Engine::Services::Game().IsAuthenticated());
    }
    std::vector<std::string> journal;
    void Journal(const char* what) { journal.emplace_back(what); }
    void Listen()
    {
        SaveManager::LoadStartEvent.Add(nullptr, [this] { Journal("load start"); });
        // The loaded flag is read at the moment of the event, so the text shows whether it was
        // already set when listeners ran.
        SaveManager::LoadEndEvent.Add(
            nullptr, [this] { Journal(save->IsDataLoaded() ? "load end (loaded)" : "load end"); });
        SaveManager::SaveStartEvent.Add(nullptr, [this] { Journal("save start"); });
        SaveManager::SaveEndEvent.Add(nullptr, [this] { Journal("save end"); });
    }
};

TEST_F(CloudSaveTest, TwoDataFoldersHandProgressOverByPlayTime)
{
    InstallServices(Engine::ServiceMode::Local);
    Start();
    SignIn();
    fixture->coins = 77;
    // Play time has to build up before the save, since the other device later expects more than
    // one second of it.
    Frames(60);
    bool saved = false;
    save->SaveToCloud([&saved] { saved = true; });
    Frames(10);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(Logged("Saved to cloud"));
    // Taken after the save, so it is an upper limit for the play time stored in the copy.
    const float playTime = save->GameTime();
    Kill();

    // Another device: a fresh data folder, the same slot, signed in before the game scene is shown.
    Engine::Device::SetDataFolder(root + "/other");
    // The listeners must be in place before Start, because the cloud load follows from starting
    // while signed in and would otherwise go unrecorded.
    Listen();
    Start();
    Frames(10);
    EXPECT_EQ(fixture->coins, 77);
    EXPECT_GT(save->GameTime(), 1.0f);
    EXPECT_LE(save->GameTime(), playTime);
    EXPECT_EQ(journal, (std::vector<std::string> {"load start", "load end"})) << "loaded is set after the event";
    EXPECT_TRUE(save->IsDataLoaded());
    EXPECT_EQ(SaveFiles(), std::vector<std::string> {"SaveData1.dat"}) << "an applied copy is saved locally";

    // A copy older than the running state is refused and changes nothing, yet ends with the event.
    Frames(120);
    // The slot still holds 77 coins, so a value of 5 after the load proves that the copy was
    // refused.
    fixture->coins = 5;
    journal.clear();
    save->LoadFromCloud();
    Frames(10);
    EXPECT_EQ(fixture->coins, 5);
    EXPECT_TRUE(Logged("UnpackData failed. Reason: Current game time"));
    EXPECT_EQ(journal, (std::vector<std::string> {"load start", "load end (loaded)"}));
}

TEST_F(CloudSaveTest, RequestsMadeWhileOneRunsAreQueuedAndEveryEndActionRunsOnce)
{
    // Both rounds sign in with the local service first; the second then restarts on a service that
    // fails, to show that failures also release the queue.
    for (Engine::ServiceMode mode : {Engine::ServiceMode::Local, Engine::ServiceMode::Failing}) {
        SCOPED_TRACE(std::string(Engine::ToString(mode)));
        InstallServices(Engine::ServiceMode::Local);
        Start();
        SignIn();
        if (mode == Engine::ServiceMode::Failing) {
            // Signed in, then every request fails.
            Kill();
            InstallServices(Engine::ServiceMode::Failing);
            Start();
        }
        int loads[2] = {0, 0};
        int saves[2] = {0, 0};
        int syncs = 0;
        // Four requests without a frame between them, so the later ones arrive while the first is
        // running. The counters are captured by reference and must outlive the requests, which is
        // why frames run before the round ends.
        save->LoadFromCloud([&] { ++loads[0]; });
        save->LoadFromCloud([&] { ++loads[1]; });
        save->SaveToCloud([&] { ++saves[0]; });
        save->SaveToCloud([&] { ++saves[1]; });
        Frames(30);
        EXPECT_EQ(loads[0], 1);
        EXPECT_EQ(loads[1], 1);
        EXPECT_EQ(saves[0], 1);
        EXPECT_EQ(saves[1], 1);
        save->CloudSync([&] { ++syncs; });
        Frames(30);
        // Signed in, the sync's end action also runs at its start; signed out it runs once.
        EXPECT_EQ(syncs, Engine::Services::Game().IsAuthenticated() ? 2 : 1);
        EXPECT_FALSE(save->IsLoading());
        EXPECT_FALSE(save->IsSaving());
        // The next round installs its services and starts again, so both the game and the services
        // are taken down here.
        Kill();
        Engine::Services::Shutdown();
    }
}

TEST_F(CloudSaveTest, SyncSavesOnlyAfterTheLoadHasEnded)
{
    InstallServices(Engine::ServiceMode::Local);
    Start();
    SignIn();
    Listen();
    save->CloudSync();
    Frames(30);
    // Sync issues a load and a save; a save that began before the load ended would put its entry
    // between the two load entries.
    EXPECT_EQ(journal, (std::vector<std::string> {"load start", "load end", "save start", "save end"}));
}

TEST_F(CloudSaveTest, SignedOutSavesBecomeLocalAndTheIntervalIsStrict)
{
    InstallServices(Engine::ServiceMode::Offline);
    Start();
    Listen();
    int ends = 0;
    save->SaveToCloud([&ends] { ++ends; });
    save->LoadFromCloud([&ends] { ++ends; });
    // No frame has run since the calls: signed out, both end actions are run before the request
    // returns.
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(journal.empty()) << "signed out raises no cloud event";
    EXPECT_TRUE(Logged("Save to cloud failed. Reason: Not authenticated"));
    EXPECT_EQ(SaveFiles(), std::vector<std::string> {"SaveData1.dat"});
    EXPECT_FALSE(save->IsTimeToCloudSave());
}

TEST_F(CloudSaveTest, ACopyThatDoesNotFitIsRejectedWholeAndTheLoadStillEnds)
{
    InstallServices(Engine::ServiceMode::Local);
    Start();
    SignIn();
    // A well-formed map with a valid digest whose coins are a text.
    std::vector<std::uint8_t> bytes = Engine::NrbfWriter::Write(Engine::NrbfCollections::Dictionary(
        {{"FixtureManager", Engine::NrbfCollections::Dictionary({{"title", "cloud"}, {"coins", "many"}})},
            {"GAME_TIME", 1000.0f}}));
    // The digest covers the map alone and is appended behind it, so it has to be computed before
    // the bytes grow.
    const Engine::Sha256::Digest digest = Engine::Sha256::Compute(bytes);
    bytes.insert(bytes.end(), digest.begin(), digest.end());
    Engine::Services::Game().OpenSlot("SaveData", Engine::ConflictStrategy::StoredCopy,
        [bytes](Engine::SavedGameStatus, const Engine::SavedGame& game) {
            Engine::Services::Game().CommitSlot(game, {}, bytes, [](auto, const auto&) {});
        });
    Frames(10);
    Listen();
    int ends = 0;
    save->LoadFromCloud([&ends] { ++ends; });
    Frames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(journal, (std::vector<std::string> {"load start", "load end"}));
    EXPECT_FALSE(save->IsLoading());
    EXPECT_FALSE(save->IsDataLoaded());
    EXPECT_EQ(fixture->title, "new");
    EXPECT_LT(save->GameTime(), 1000.0f);
    EXPECT_TRUE(SaveFiles().empty()) << "nothing applied, nothing written";
}

} // namespace
