/*
 * Tests how play scripts are split into commands and how their expected values are compared. The
 * script tests parse text directly or load files written to a temporary folder, and the comparison
 * test passes JSON text with an operator to PlayCompare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Tools/Playtest/PlayCompare.h"
#include "Tools/Playtest/PlayScript.h"

namespace {

std::filesystem::path TempFolder()
{
    // The process id keeps test processes that run side by side out of each other's files. Within
    // one process each call gives the same folder, and the caller removes it.
    auto folder = std::filesystem::temp_directory_path() / ("playscript-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The temporary stream closes at the end of the statement, so the text is on disk before a script
// is loaded. The parent folder must exist already, since ofstream does not create it.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

} // namespace

TEST(PlayScript, SplitsCommandsKeepingJsonWhole)
{
    const auto commands = PlayScript::Parse("# a comment\n"
                                            "frames 3\n"
                                            "\n"
                                            "expect PlayerManager.level == {\"a\": [1, 2]}  # trailing\n"
                                            "set SettingsManager.language \"Eng # lish\"\n"
                                            "allow Coins hash invalid\n",
        "t.play", ".");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].name, "frames");
    EXPECT_EQ(commands[0].args, std::vector<std::string> {"3"});
    EXPECT_EQ(commands[0].Where(), "t.play:2");
    EXPECT_EQ(commands[1].args, (std::vector<std::string> {"PlayerManager.level", "==", "{\"a\": [1, 2]}"}));
    EXPECT_EQ(commands[2].args, (std::vector<std::string> {"SettingsManager.language", "\"Eng # lish\""}));
    // After allow the rest of the line is one argument, unlike expect and set, which are split.
    EXPECT_EQ(commands[3].args, std::vector<std::string> {"Coins hash invalid"});
}

TEST(PlayScript, IncludesRelativeToTheScriptAndRefusesCycles)
{
    const auto folder = TempFolder();
    std::filesystem::create_directories(folder / "Common");
    Write(folder / "Common" / "Inner.play", "wait 1\n");
    Write(folder / "Outer.play", "include Common/Inner.play\nframes 2\n");
    const auto commands = PlayScript::Load((folder / "Outer.play").string());
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].name, "wait");
    // An included command keeps the file it was written in, not the one that included it.
    EXPECT_NE(commands[0].file.find("Inner.play"), std::string::npos);

    // A script that includes itself is the shortest possible cycle.
    Write(folder / "Loop.play", "include Loop.play\n");
    EXPECT_THROW(PlayScript::Load((folder / "Loop.play").string()), std::runtime_error);
    EXPECT_THROW(PlayScript::Parse("include Missing.play\n", "t.play", folder.string()), std::runtime_error);
    std::filesystem::remove_all(folder);
}

TEST(PlayCompare, NumbersCompareAsFloatsAndOthersByEquality)
{
    using Op = PlayCompare::Op;
    struct Case {
        const char* actual;
        const char* op;
        const char* expected;
        bool holds;
    };
    // Both sides are JSON text, which is why strings carry their own quotes. 0.1 and 0.100000001
    // round to the same float, while 0.1001 is thousands of float steps away. Whole and fractional
    // spellings of a number also match inside lists and objects.
    const Case cases[] = {
        {"0.1", "==", "0.100000001", true}, // the same 32-bit float
        {"0.1", "==", "0.1001", false},
        {"3", ">=", "3", true},
        {"2.5", "<", "3", true},
        {"\"Fox\"", "==", "\"Fox\"", true},
        {"\"Fox\"", "!=", "\"Mouse\"", true},
        {"[1, 2.0]", "==", "[1.0, 2]", true},
        {"{\"x\": 1}", "==", "{\"x\": 1.0}", true},
        {"true", "!=", "false", true},
        {"null", "==", "null", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayCompare::Holds(c.actual, PlayCompare::ParseOp(c.op), c.expected), c.holds)
            << c.actual << " " << c.op << " " << c.expected;
    // Strings have equality but no order, so Less is refused rather than answered with false.
    // Broken JSON and an unknown operator throw the same type.
    EXPECT_THROW(PlayCompare::Holds("\"a\"", Op::Less, "\"b\""), std::invalid_argument);
    EXPECT_THROW(PlayCompare::Holds("{bad", Op::Equal, "1"), std::invalid_argument);
    EXPECT_THROW(PlayCompare::ParseOp("=~"), std::invalid_argument);
}
