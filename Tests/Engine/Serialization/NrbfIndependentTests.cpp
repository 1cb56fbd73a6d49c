// Our encoder and decoder against the runtime's own binary formatter, run from a small C# program that
// is compiled here with mcs. Each direction prints the graph as canonical text, and the texts must agree.

#include "ReflectedRecords.h"
#include "SaveGraphs.h"

#include "Engine/Serialization/NrbfCollections.h"

#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A status of -1 with no output is what remains if the pipe cannot be opened.
struct Outcome {
    int status = -1;
    std::string output;
};

// Runs a shell command and waits for it. The status is what pclose returns, a wait status and not
// a plain exit code, so callers only compare it with 0. The pipe carries standard output alone;
// commands add 2>&1 to have error text in the output as well.
Outcome Execute(const std::string& command)
{
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    std::size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), got);
    run.status = pclose(pipe);
    return run;
}

bool Available(const char* program)
{
    return Execute(std::string("command -v ") + program + " >/dev/null 2>&1").status == 0;
}

// Wraps a path for the shell. Inside single quotes only the quote itself is special, so it is
// written as close, escaped quote, reopen: it's becomes 'it'\''s'.
std::string Quote(const fs::path& path)
{
    std::string quoted = "'";
    for (char c : path.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class IndependentFormatter : public testing::Test {
protected:
    void SetUp() override
    {
        if (!Available("mcs") || !Available("mono"))
            GTEST_SKIP() << "mcs and mono are not installed (Debian package mono-mcs): no independent check";
        // mkdtemp overwrites the X characters in place, hence a string of its own that can be
        // written to. The folder member is set only after success.
        std::string pattern = (fs::temp_directory_path() / "meadowpaw-nrbf-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        program = folder / "Meadowpaw.exe";
        Outcome compile = Execute("mcs -nologo -out:" + Quote(program) + " " + Quote(SAVE_SHAPE_SOURCE) + " 2>&1");
        ASSERT_EQ(compile.status, 0) << compile.output;
    }

    void TearDown() override
    {
        // Also runs after a skipped or failed SetUp. The folder is empty if none was created, and
        // nothing may be removed then.
        if (!folder.empty())
            fs::remove_all(folder);
    }

    // Mode "read" decodes the file and prints its graph; mode "write" creates the file and prints
    // the graph it put there.
    Outcome Formatter(const char* mode, const fs::path& file)
    {
        return Execute("mono " + Quote(program) + " " + mode + " " + Quote(file) + " 2>&1");
    }

    fs::path folder;
    fs::path program;
};

TEST_F(IndependentFormatter, ReadsWhatWeWrite)
{
    std::vector<std::uint8_t> bytes = Engine::NrbfWriter::Write(SaveGraphs::Reference());
    fs::path ours = folder / "ours.bin";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the other program opens the file.
    std::ofstream(ours, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    Outcome read = Formatter("read", ours);
    ASSERT_EQ(read.status, 0) << read.output;
    Outcome reference = Formatter("write", folder / "theirs.bin");
    ASSERT_EQ(reference.status, 0) << reference.output;

    // The program ends its text with a line break that Print does not add.
    EXPECT_EQ(read.output, SaveGraphs::Print(SaveGraphs::Reference()) + "\n");
    EXPECT_EQ(read.output, reference.output) << "the two programs no longer build the same graph";
}

TEST_F(IndependentFormatter, WeReadWhatItWrites)
{
    fs::path theirs = folder / "theirs.bin";
    Outcome written = Formatter("write", theirs);
    ASSERT_EQ(written.status, 0) << written.output;
    std::ifstream file(theirs, std::ios::binary);
    std::vector<std::uint8_t> bytes {std::istreambuf_iterator<char>(file), {}};

    Engine::NrbfValue root = Engine::NrbfReader::Read(bytes);

    EXPECT_EQ(SaveGraphs::Print(root) + "\n", written.output);
    // Compares with our own reference graph too, so that a correct decoding of a changed C# graph
    // does not pass unnoticed.
    EXPECT_EQ(SaveGraphs::Print(root), SaveGraphs::Print(SaveGraphs::Reference()));
}

TEST_F(IndependentFormatter, ReadsWhatReflectionWrites)
{
    // Described records, converted by the reflection bridge, must come out as the runtime's own classes.
    Engine::TypeOf<StandartQuestCategory::SaveData>();
    Engine::TypeOf<PlantingQuestCategory::SaveData>();
    Engine::NrbfReflection bridge(SaveGraphs::gameLibrary);
    Engine::NrbfValue root = Engine::NrbfCollections::Dictionary(
        {{"SavedMembers", SaveMembers(bridge, SampleMembers())}, {"GAME_TIME", 12.5f}});
    std::vector<std::uint8_t> bytes = Engine::NrbfWriter::Write(root);
    fs::path ours = folder / "reflected.bin";
    std::ofstream(ours, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    Outcome read = Formatter("read", ours);
    ASSERT_EQ(read.status, 0) << read.output;
    // The expected text comes from the value before encoding, so it does not depend on our reader.
    EXPECT_EQ(read.output, SaveGraphs::Print(root) + "\n");
    // Looks for a nested class with its content, as two equal texts alone would not show that the
    // planting record is in the graph.
    EXPECT_NE(read.output.find("PlantingQuestCategory+SaveData{categoryName: \"Planting\""), std::string::npos);
}

} // namespace
