// A real save file read by the runtime's own binary formatter, from the small C# program the
// serialisation tests compile with mcs.

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "Engine/Device/Sha256.h"
#include "Tests/Game/System/GameFixture.h"

namespace {

// The child's standard output is read to its end before pclose, which waits for the command and
// yields its exit status. When popen fails, status keeps the caller's value, so the caller sets it
// to a nonzero value first.
std::string Execute(const std::string& command, int& status)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), got);
    status = pclose(pipe);
    return output;
}

class IndependentSaveTest : public GameFixture { };

TEST_F(IndependentSaveTest, TheFormatterListsTheKeysOfASaveFile)
{
    int status = -1;
    // The && makes the status nonzero when either tool is absent, and the test is then skipped
    // instead of failed.
    Execute("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1", status);
    if (status != 0)
        GTEST_SKIP() << "mcs and mono are not installed (Debian package mono-mcs): no independent check";
    const std::string program = root + "/Meadowpaw.exe";
    // 2>&1 merges the compiler's messages into the returned text, so the assertion below can print
    // them.
    const std::string compiled
        = Execute("mcs -nologo -out:'" + program + "' '" + std::string(SAVE_SHAPE_SOURCE) + "' 2>&1", status);
    ASSERT_EQ(status, 0) << compiled;

    // Managers whose members the program's own types can hold.
    world.emplace(clock);
    world->Scenes().CreateScene("Menu");
    host = Engine::Object::Create("Managers");
    host->SetActive(false);
    host->AddComponent<Managers>();
    save = Engine::Object::Create("SaveManager", &host->Transform())->AddComponent<SaveManager>();
    Engine::Object::Create("QuietManager", &host->Transform())->AddComponent<QuietManager>();
    host->SetActive(true);
    Frames(30);
    save->SaveToLocal();
    const std::vector<std::uint8_t> file = *Engine::Device::Data().Read("SaveData1.dat");
    const std::string payload = root + "/payload.bin";
    // The last 32 bytes are the SHA-256 digest, which is not part of the formatter's stream. The
    // temporary ofstream closes at the end of this statement, so the file is flushed before mono
    // opens it.
    std::ofstream(payload, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size() - 32));

    const std::string read = Execute("mono '" + program + "' read '" + payload + "' 2>&1", status);
    ASSERT_EQ(status, 0) << read;
    // Keys sorted, floats as bit patterns.
    std::uint32_t bits = 0;
    const float gameTime = save->GameTime();
    // Comparing the bits avoids any rounding in decimal output; 1.0f, for example, prints as
    // 0x3f800000.
    std::memcpy(&bits, &gameTime, sizeof bits);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08x", bits);
    EXPECT_EQ(read,
        "{GAME_TIME: float " + std::string(hex)
            + ", QuietManager: {}, SaveManager: {lastCloudSave: float 0x00000000}}\n");
}

} // namespace
