/*
 * Runs DataFolder against a real directory under the test temp path and checks what stays on disk
 * after good and failed writes. Failures come from a FileCalls table whose replaced entries look
 * at one shared variable, `failing`, and either set errno and return -1 or pass the call on to the
 * system table. A test therefore sets `failing` before the write it wants to break and sets it to
 * an unmatched value before a write that has to succeed. The remaining tests cover listing,
 * deletion, refused names and the default path.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Engine/Device/DataFolder.h"

using namespace Engine;

namespace {

// The process id keeps test programs running side by side apart. Within one process the path is
// the same on each call, so the old folder is removed first. Nothing is created here: the writes
// rely on DataFolder to make the directory.
std::string FreshFolder()
{
    std::string path = ::testing::TempDir() + "datafolder-" + std::to_string(::getpid());
    std::filesystem::remove_all(path);
    return path;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The step of a checked write that the fault table makes fail.
enum class Step {
    Open,
    Write,
    ShortWrite,
    Sync,
    Close,
    Rename,
};

// Shared by the lambdas below, which capture nothing. As a static it starts at zero, which is
// Step::Open, so it must be set before the first write through the faulty table.
Step failing;

FileCalls FaultyCalls()
{
    FileCalls calls = FileCalls::System();
    calls.open = [](const char* p, int f, int m) {
        if (failing == Step::Open) {
            errno = EACCES;
            return -1;
        }
        return FileCalls::System().open(p, f, m);
    };
    calls.write = [](int fd, const void* d, std::size_t n) -> long {
        if (failing == Step::Write) {
            errno = ENOSPC;
            return -1;
        }
        if (failing == Step::ShortWrite) {
            // Half goes to disk, then the disk is full.
            static bool first = true;
            // The flag is not reset, so half a buffer is stored once per process and later writes
            // in this step fail at once. A 29-byte buffer puts 14 bytes on disk; the caller has to
            // notice the short count and then meets ENOSPC.
            if (first) {
                first = false;
                return FileCalls::System().write(fd, d, n / 2);
            }
            errno = ENOSPC;
            return -1;
        }
        return FileCalls::System().write(fd, d, n);
    };
    calls.fsync = [](int fd) {
        if (failing == Step::Sync) {
            errno = EIO;
            return -1;
        }
        return FileCalls::System().fsync(fd);
    };
    calls.close = [](int fd) {
        // The descriptor is really closed before the failure is reported, so the test leaks none.
        int result = FileCalls::System().close(fd);
        if (failing == Step::Close) {
            errno = EIO;
            return -1;
        }
        return result;
    };
    calls.rename = [](const char* a, const char* b) {
        if (failing == Step::Rename) {
            errno = EXDEV;
            return -1;
        }
        return FileCalls::System().rename(a, b);
    };
    return calls;
}

} // namespace

TEST(DataFolder, WriteThenReadRoundTripsAndReplaces)
{
    DataFolder folder(FreshFolder());
    // A missing file gives an empty optional, while an existing empty file, checked below, gives a
    // value of zero bytes.
    EXPECT_FALSE(folder.Read("SaveData1.dat").has_value());
    ASSERT_TRUE(folder.Write("SaveData1.dat", Bytes("first")));
    ASSERT_TRUE(folder.Write("SaveData1.dat", Bytes("second, longer")));
    EXPECT_EQ(*folder.Read("SaveData1.dat"), Bytes("second, longer"));
    ASSERT_TRUE(folder.Write("empty", std::string()));
    EXPECT_TRUE(folder.Read("empty")->empty());
}

TEST(DataFolder, EveryFailingStepIsReportedAndLeavesNoFile)
{
    for (Step step : {Step::Open, Step::Write, Step::ShortWrite, Step::Sync, Step::Close, Step::Rename}) {
        std::string path = FreshFolder();
        FileCalls calls = FaultyCalls();
        DataFolder folder(path, calls);
        // No enumerator has the value -1, so each call reaches the system and the old content can
        // be stored.
        failing = static_cast<Step>(-1);
        ASSERT_TRUE(folder.Write("SaveData2.dat", Bytes("old content")));

        failing = step;
        std::string error;
        EXPECT_FALSE(folder.Write("SaveData2.dat", Bytes("new content that does not fit"), &error))
            << static_cast<int>(step);
        EXPECT_FALSE(error.empty());
        // The first write had a file to preserve; this name has none, so the failure must not
        // create one.
        EXPECT_FALSE(folder.Write("SaveData3.dat", Bytes("a fresh file that does not fit")));
        failing = static_cast<Step>(-1);

        // The old file is intact, the new one does not exist, and no temporary is left.
        EXPECT_EQ(*folder.Read("SaveData2.dat"), Bytes("old content")) << static_cast<int>(step);
        EXPECT_FALSE(folder.Exists("SaveData3.dat"));
        int entries = 0;
        for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(path))
            ++entries;
        EXPECT_EQ(entries, 1) << static_cast<int>(step);
    }
}

TEST(DataFolder, ListsByPrefixInNameOrder)
{
    std::string path = FreshFolder();
    DataFolder folder(path);
    for (const char* name : {"SaveData3.dat", "Settings.json", "SaveData10.dat", "SaveData1.dat", "Save"})
        ASSERT_TRUE(folder.Write(name, Bytes(name)));
    std::filesystem::create_directory(path + "/SaveDataFolder");
    std::ofstream(path + "/.SaveData4.dat.partial") << "unfinished";

    // Names compare as text, not as numbers: '.' sorts before '0', so 1 precedes 10, and '1'
    // before '3', so 10 precedes 3. SaveDataFolder has the prefix but is a directory, so it is
    // left out.
    EXPECT_EQ(folder.List("SaveData"), (std::vector<std::string> {"SaveData1.dat", "SaveData10.dat", "SaveData3.dat"}));
    // Five files were written through the folder; the directory and the dot-named partial file do
    // not count.
    EXPECT_EQ(folder.List().size(), 5u);
    EXPECT_TRUE(DataFolder(path + "/missing").List().empty());
}

TEST(DataFolder, DeleteAndNameRules)
{
    DataFolder folder(FreshFolder());
    ASSERT_TRUE(folder.Write("a", Bytes("x")));
    EXPECT_TRUE(folder.Delete("a"));
    EXPECT_FALSE(folder.Exists("a"));
    // Deleting a name that does not exist counts as success.
    EXPECT_TRUE(folder.Delete("never-there"));
    for (const char* bad : {"", ".", "..", "../escape", "sub/file"}) {
        EXPECT_FALSE(folder.Write(bad, Bytes("x"))) << bad;
        EXPECT_FALSE(folder.Read(bad).has_value()) << bad;
    }
}

TEST(DataFolder, DefaultPathFollowsXdg)
{
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::DefaultPath("meadowpaw"), "/xdg/data/meadowpaw");
    ::setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored, as the XDG rules say
    ::setenv("HOME", "/home/cat", 1);
    EXPECT_EQ(DataFolder::DefaultPath("meadowpaw"), "/home/cat/.local/share/meadowpaw");
}
