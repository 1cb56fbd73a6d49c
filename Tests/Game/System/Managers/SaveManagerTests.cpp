/*
 * Tests how saves are written, chosen at start and refused, using real files in the fixture's data
 * folder. A save file is an encoded map of manager entries plus GAME_TIME, followed by a SHA-256
 * digest of those bytes, and the helpers build such files by hand so that a test can plant sound
 * or damaged ones. Most tests put files in place, call Start(), and compare the fixture manager's
 * members, the log and the remaining file names; Kill() ends a run before the next one starts. The
 * last test replaces the file calls to make single steps of a write fail.
 */
#include <cerrno>
#include <climits>
#include <fcntl.h>

#include "Engine/Core/Format.h"
#include "Engine/Device/FileCalls.h"
#include "Engine/Device/Sha256.h"
#include "Engine/Serialization/NrbfCollections.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"
#include "Tests/Game/System/GameFixture.h"

namespace Collections = Engine::NrbfCollections;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the payload by value and appends the 32 digest bytes, so even a malformed payload can be
// given a valid digest.
Bytes WithDigest(Bytes payload)
{
    const Engine::Sha256::Digest digest = Engine::Sha256::Compute(payload);
    payload.insert(payload.end(), digest.begin(), digest.end());
    return payload;
}

/// A save file of the fixture's shape with the given members and play time.
Bytes FixtureSave(Collections::Entries members, float gameTime)
{
    // GAME_TIME stands beside the manager entries, not inside one, and it decides which of several
    // saves is newest.
    return WithDigest(Engine::NrbfWriter::Write(Collections::Dictionary(
        {{"FixtureManager", Collections::Dictionary(std::move(members))}, {"GAME_TIME", gameTime}})));
}

// Returns the keys in the order they are stored, so comparisons check the order as well as the
// names.
std::vector<std::string> Keys(const Engine::NrbfValue& map)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : Collections::ReadDictionary(map))
        keys.push_back(key);
    return keys;
}

class SaveManagerTest : public GameFixture {
protected:
    // Derives the members from one number, with the stars one higher: Play(42, ...) gives 43
    // stars, so a mix-up between the two would show. The frames run last and add to the play time.
    void Play(int coins, int frames)
    {
        fixture->coins = coins;
        fixture->title = "played " + std::to_string(coins);
        fixture->keepsakes = {std::make_shared<Keepsake>(Keepsake {"bell", coins})};
        fixture->SetStars(coins + 1);
        Frames(frames);
    }
    void ExpectFresh() const
    {
        EXPECT_EQ(fixture->coins, 0);
        EXPECT_EQ(fixture->title, "new");
        EXPECT_TRUE(fixture->keepsakes.empty());
        EXPECT_EQ(save->GameTime(), 0);
    }
};

TEST_F(SaveManagerTest, MapHoldsEveryManagerInHierarchyOrderWithFieldsBeforeProperties)
{
    Start();
    const Bytes bytes = save->EncodeSave();
    // The digest is cut off first because the reader expects only the encoded map.
    const Engine::NrbfValue root
        = Engine::NrbfReader::Read(std::span(bytes).first(bytes.size() - Engine::Sha256::Size));
    EXPECT_EQ(Keys(root), (std::vector<std::string> {"SaveManager", "FixtureManager", "QuietManager", "GAME_TIME"}));
    const Collections::Entries entries = Collections::ReadDictionary(root);
    EXPECT_EQ(Keys(entries[0].second), std::vector<std::string> {"lastCloudSave"});
    // The read-only property is not saved, the unmarked field neither.
    EXPECT_EQ(Keys(entries[1].second), (std::vector<std::string> {"coins", "title", "keepsakes", "ratio", "Stars"}));
    EXPECT_TRUE(Keys(entries[2].second).empty()) << "a manager without saved members keeps an empty entry";
    EXPECT_EQ(entries[3].second.As<float>(), 0.0f);
}

TEST_F(SaveManagerTest, RestartRestoresMembersAndPlayTime)
{
    Start();
    EXPECT_FALSE(fixture->sawDataLoaded);
    Play(42, 120);
    const float playTime = save->GameTime();
    // 60 frames add about one second of play time, so 120 frames give about two.
    EXPECT_GT(playTime, 1.9f);
    Restart();
    EXPECT_TRUE(fixture->sawDataLoaded) << "a manager asking for the save in its set-up sees it loaded";
    EXPECT_EQ(fixture->coins, 42);
    EXPECT_EQ(fixture->title, "played 42");
    ASSERT_EQ(fixture->keepsakes.size(), 1u);
    EXPECT_EQ(fixture->keepsakes[0]->name, "bell");
    EXPECT_EQ(fixture->keepsakes[0]->count, 42);
    EXPECT_EQ(fixture->Stars(), 43);
    // An exact comparison, because the float is stored as its bits and no frame is added between
    // the restart and this line.
    EXPECT_EQ(save->GameTime(), playTime);
    EXPECT_EQ(fixture->inits, 1);
    EXPECT_TRUE(Logged("Loaded gameTime = " + Engine::FloatToString(playTime)));
}

TEST_F(SaveManagerTest, BadFilesAreRefusedWithoutCrashOrLoadedFlag)
{
    const Bytes good = FixtureSave({{"coins", 5}}, 10);
    Bytes altered = good;
    // Flipping one bit keeps the length, so only the digest can reveal the change.
    altered[altered.size() / 2] ^= 0x40;
    Bytes garbage(200, 0xAB);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    // The first four files fail at the digest; 31 bytes are one too few even to hold it. The last
    // three have a valid digest and must be refused later: bytes that do not decode, a list in
    // place of a map, and text where coins needs a number.
    const std::vector<Case> cases {
        {"empty", {}, "ConvertData failed. Reason: Not valid hash"},
        {"truncated", Bytes(good.begin(), good.begin() + 31), "ConvertData failed. Reason: Not valid hash"},
        {"cut short", Bytes(good.begin(), good.end() - 1), "ConvertData failed. Reason: Not valid hash"},
        {"altered", altered, "ConvertData failed. Reason: Not valid hash"},
        {"malformed behind a valid digest", WithDigest(garbage), "Data Load ("},
        {"not a map",
            WithDigest(
                Engine::NrbfWriter::Write(Collections::List(Engine::NrbfType::Of(Engine::NrbfPrimitive::Int32), {1}))),
            "Data Load ("},
        {"wrong type", FixtureSave({{"coins", "many"}}, 10), "Data Load ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's file, since a refused file is kept on disk.
        ASSERT_TRUE(Engine::Device::Data().Delete("SaveData3.dat"));
        ASSERT_TRUE(Engine::Device::Data().Write("SaveData3.dat", c.bytes));
        // Clears the log so that a message from an earlier case cannot satisfy the checks.
        logged.clear();
        Start();
        ExpectFresh();
        EXPECT_FALSE(save->IsDataLoaded());
        EXPECT_FALSE(fixture->sawDataLoaded);
        EXPECT_TRUE(Logged(c.message));
        EXPECT_FALSE(Logged("from local"));
        EXPECT_EQ(SaveFiles(), std::vector<std::string> {"SaveData3.dat"}) << "an unapplied file stays";
        Kill();
    }
}

TEST_F(SaveManagerTest, AValueThatDoesNotFitLeavesEveryMemberAndThePlayTime)
{
    // The title comes before the bad value; nothing of the map may be taken.
    ASSERT_TRUE(Engine::Device::Data().Write(
        "SaveData1.dat", FixtureSave({{"coins", 3}, {"title", "partial"}, {"ratio", "half"}}, 50)));
    Start();
    ExpectFresh();
    EXPECT_EQ(fixture->ratio, 0.5f);
    // A sound older save is then still accepted.
    Kill();
    // Its play time of 1 is lower than the 50 in the refused file. It can only be accepted if that
    // 50 was not kept.
    ASSERT_TRUE(Engine::Device::Data().Write("SaveData2.dat", FixtureSave({{"coins", 9}}, 1)));
    Start();
    EXPECT_EQ(fixture->coins, 9);
    EXPECT_EQ(save->GameTime(), 1);
}

TEST_F(SaveManagerTest, NewestByPlayTimeIsAppliedAndTheRestDeleted)
{
    Engine::DataFolder& folder = Engine::Device::Data();
    ASSERT_TRUE(folder.Write("SaveData3.dat", FixtureSave({{"coins", 100}}, 100)));
    ASSERT_TRUE(folder.Write("SaveData7.dat", FixtureSave({{"coins", 50}}, 50)));
    // Ten bytes cannot hold a digest, so this file is refused. It is still deleted below, because
    // another save was applied; when none is, refused files stay.
    ASSERT_TRUE(folder.Write("SaveData9.dat", Bytes(10, 1)));
    Start();
    EXPECT_EQ(fixture->coins, 100);
    EXPECT_EQ(save->GameTime(), 100);
    EXPECT_TRUE(Logged("UnpackData failed. Reason: Current game time 100 >  data game time 50"));
    EXPECT_EQ(SaveFiles(), std::vector<std::string> {"SaveData3.dat"});
    save->SaveToLocal();
    // Numbering continues from the applied file, 3, and not from the highest number that was
    // present, 9.
    EXPECT_EQ(SaveFiles(), std::vector<std::string> {"SaveData4.dat"});
}

TEST_F(SaveManagerTest, FileNumbersRotate)
{
    struct Case {
        const char* start;
        std::vector<std::string> afterTwoSaves;
    };
    // Each save takes the next number and removes the file before it, so 5 goes to 6 and then 7. A
    // missing number, or one too large for an int, counts as 0. After 2147483647 the numbering
    // starts again at 1, so 2147483646 passes through the maximum and ends at 1.
    const std::vector<Case> cases {
        {"SaveData5.dat", {"SaveData7.dat"}},
        {"SaveData.dat", {"SaveData2.dat"}},
        {"SaveData99999999999.dat", {"SaveData2.dat"}},
        {"SaveData2147483647.dat", {"SaveData2.dat"}},
        {"SaveData2147483646.dat", {"SaveData1.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // The files have the same play time, so one left from the previous case would compete with
        // the new one.
        for (const std::string& file : SaveFiles())
            Engine::Device::Data().Delete(file);
        ASSERT_TRUE(Engine::Device::Data().Write(c.start, FixtureSave({{"coins", 1}}, 1)));
        Start();
        EXPECT_EQ(fixture->coins, 1);
        save->SaveToLocal();
        save->SaveToLocal();
        EXPECT_EQ(SaveFiles(), c.afterTwoSaves);
        Kill();
    }
}

TEST_F(SaveManagerTest, SaveDisabledWritesNothingAndRaisesNothing)
{
    Start();
    int starts = 0;
    SaveManager::LocalSaveStartEvent.Add(nullptr, [&starts] { ++starts; });
    // ClearSave also switches saving off, so the SaveToLocal that follows raises no start event
    // and leaves no file.
    save->ClearSave();
    save->SaveToLocal();
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(SaveFiles().empty());
    EXPECT_TRUE(Logged("Deleted from local"));
}

TEST_F(SaveManagerTest, PlayTimeKeepsCountingFramesAfterManyHours)
{
    // 150 hours: a float sum would stop moving at this size.
    ASSERT_TRUE(Engine::Device::Data().Write("SaveData1.dat", FixtureSave({}, 540000)));
    Start();
    Frames(60);
    // Near 540000 neighbouring floats are 0.0625 apart, and a frame of 1/60 is less than half of
    // that, so adding it to a float would round back to the same value. The tolerance allows about
    // one such step.
    EXPECT_NEAR(save->GameTime(), 540001.0f, 0.07f);
}

/// File calls of which one step fails on the save file's temporary or final name.
struct FaultyCalls {
    // The replacement functions capture nothing and read the chosen step from this static member;
    // 0 lets every call through.
    static inline int failing = 0; ///< 1 open, 2 write, 3 short write (full disk), 4 fsync, 5 close, 6 rename.
    static Engine::FileCalls Make()
    {
        Engine::FileCalls calls = Engine::FileCalls::System();
        calls.open = [](const char* p, int f, int m) {
            // Only opens that may create a file fail, so existing saves can still be read.
            if (failing == 1 && (f & O_CREAT)) {
                errno = EACCES;
                return -1;
            }
            return Engine::FileCalls::System().open(p, f, m);
        };
        calls.write = [](int fd, const void* d, std::size_t n) -> long {
            if (failing == 2) {
                errno = EIO;
                return -1;
            }
            // Imitates a disk that fills up: long writes store 16 bytes, and a remainder of 16 or
            // fewer fails. A caller writing 100 bytes and retrying with the rest stores 96 in six
            // calls and fails on the last 4.
            if (failing == 3) {
                if (n > 16)
                    return Engine::FileCalls::System().write(fd, d, 16);
                errno = ENOSPC;
                return -1;
            }
            return Engine::FileCalls::System().write(fd, d, n);
        };
        calls.fsync = [](int fd) {
            if (failing == 4) {
                errno = EIO;
                return -1;
            }
            return Engine::FileCalls::System().fsync(fd);
        };
        calls.close = [](int fd) {
            // The descriptor is really closed before the error is reported, so the test leaks
            // none, and errno is set afterwards so that the real call cannot overwrite it.
            const int result = Engine::FileCalls::System().close(fd);
            if (failing == 5) {
                errno = EIO;
                return -1;
            }
            return result;
        };
        calls.rename = [](const char* a, const char* b) {
            if (failing == 6) {
                errno = EXDEV;
                return -1;
            }
            return Engine::FileCalls::System().rename(a, b);
        };
        return calls;
    }
};

TEST_F(SaveManagerTest, AFailingStepOfTheWriteKeepsTheOldSave)
{
    static const Engine::FileCalls calls = FaultyCalls::Make();
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        for (const std::string& file : SaveFiles())
            Engine::Device::Data().Delete(file);
        // The fault is switched off so that the first save can be planted, and switched on only
        // just before SaveToLocal.
        FaultyCalls::failing = 0;
        Engine::Device::SetDataFolder(dataDir, calls);
        ASSERT_TRUE(Engine::Device::Data().Write("SaveData1.dat", FixtureSave({{"coins", 1}}, 1)));
        Start();
        Play(2, 10);
        FaultyCalls::failing = step;
        logged.clear();
        save->SaveToLocal();
        EXPECT_TRUE(Logged("Data save (" + dataDir + "/SaveData2.dat) failed. cause: "));
        EXPECT_FALSE(Logged("Saved to local file"));
        EXPECT_EQ(SaveFiles(), std::vector<std::string> {"SaveData1.dat"});
        // The fault stays on until the run has ended, so the next start sees only what the failed
        // save left behind.
        Kill();
        FaultyCalls::failing = 0;
        Start();
        // Finding 1 and not the played 2 shows that the failed write did not touch the earlier
        // file.
        EXPECT_EQ(fixture->coins, 1) << "the old state";
        // Once the disk works again the next save replaces it.
        Play(3, 10);
        save->SaveToLocal();
        EXPECT_EQ(SaveFiles(), std::vector<std::string> {"SaveData2.dat"});
        Kill();
        Start();
        EXPECT_EQ(fixture->coins, 3) << "the new state";
        Kill();
    }
}

} // namespace
