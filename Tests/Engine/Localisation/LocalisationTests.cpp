/*
 * Tests how Localisation loads language files, picks the current language and turns a term path
 * into text with its parameters filled in. The fixture loads two small languages from strings and
 * gathers warnings through a log sink, so tests can check both the text and what was reported. The
 * last two tests use their own object: one for empty and broken input, one for the text files that
 * ship with the game.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Localisation/Localisation.h"

using Engine::Localisation;

namespace {

// Terms may be nested or written as a full path: "Greeting" inside "Hints" is looked up as
// "Hints/Greeting", just like the flat "Generals/Version". "Only/English" is absent from the
// Russian file so that the fallback can be tested.
constexpr const char* englishFile = R"({
    // comments are allowed
    "language": "English", "order": 0,
    "terms": { "Hints": { "Greeting": "Hello, {name}!", "Level": "Level {level} of {max}" },
               "Generals/Version": "v{version}", "Only/English": "Only here" }
})";
constexpr const char* russianFile = R"({
    "language": "Russian", "order": 1,
    "terms": { "Hints": { "Greeting": "Привет, {name}!", "Level": "Уровень {level} из {max}" },
               "Generals/Version": "в{version}" }
})";

struct LocalisationTest : testing::Test {
    void SetUp() override
    {
        // The sink holds `this`, so its id is kept and TearDown removes it before the fixture is
        // destroyed. Otherwise a later log entry would write into a dead object.
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Warning)
                warnings.emplace_back(entry.message);
        });
        // Loaded in reverse to show that the order field, not load order, sorts the list.
        ASSERT_TRUE(localisation.LoadLanguage(russianFile, "ru"));
        ASSERT_TRUE(localisation.LoadLanguage(englishFile, "en"));
    }

    void TearDown() override { Engine::Log::RemoveSink(sink); }

    Localisation localisation;
    std::vector<std::string> warnings;
    int sink = 0;
};

} // namespace

TEST_F(LocalisationTest, LanguagesAreOrderedAndSwitchWithNotice)
{
    EXPECT_EQ(localisation.Languages(), (std::vector<std::string> {"English", "Russian"}));
    int notices = 0;
    const Engine::EventConnection connection = localisation.changeEvent.Add(nullptr, [&] { ++notices; });
    EXPECT_TRUE(localisation.SetCurrentLanguage("Russian"));
    EXPECT_EQ(localisation.CurrentLanguage(), "Russian");
    EXPECT_EQ(localisation.Text("Hints/Greeting", {{"name", "Мурка"}}), "Привет, Мурка!");
    EXPECT_TRUE(localisation.SetCurrentLanguage("Russian")); // no change, no notice
    // An unknown language is refused and the current one stays. Of the three calls, only the first
    // changed anything, hence one notice.
    EXPECT_FALSE(localisation.SetCurrentLanguage("Klingon"));
    EXPECT_EQ(localisation.CurrentLanguage(), "Russian");
    EXPECT_EQ(notices, 1);
    localisation.changeEvent.Remove(connection);
    // This does change the language, but the listener is gone, so the count stays at 1.
    localisation.SetCurrentLanguage("English");
    EXPECT_EQ(notices, 1);
}

TEST_F(LocalisationTest, NamedParametersAndGlobals)
{
    // No language was chosen in this test; English supplies the text although it was loaded
    // second.
    EXPECT_EQ(localisation.Text("Hints/Level", {{"level", "3"}, {"max", "10"}}), "Level 3 of 10");
    // A value holding braces is not expanded again, unknown names stay visible.
    EXPECT_EQ(localisation.Text("Hints/Greeting", {{"name", "{max}"}}), "Hello, {max}!");
    EXPECT_EQ(localisation.Text("Hints/Level", {{"level", "3"}}), "Level 3 of {max}");
    localisation.SetGlobalParameter("version", "1.2");
    EXPECT_EQ(localisation.Text("Generals/Version"), "v1.2");
    // A parameter given in the call wins over the global one of the same name.
    EXPECT_EQ(localisation.Text("Generals/Version", {{"version", "9"}}), "v9");
    // Doubled braces are no escape. The first "{a}" becomes x, the next "{" is kept and the "{a}"
    // after it becomes x, followed by the spare "}". The last "{" has no partner and stays.
    EXPECT_EQ(Localisation::ApplyParameters("{a}{{a}}{", {{"a", "x"}}), "x{x}{");
}

TEST_F(LocalisationTest, MissingTermIsVisibleAndReportedOnce)
{
    EXPECT_EQ(localisation.Text("Hints/Nothing"), "Hints/Nothing");
    EXPECT_EQ(localisation.Text("Hints/Nothing"), "Hints/Nothing");
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(localisation.HasTerm("Hints/Nothing"));

    localisation.SetCurrentLanguage("Russian");
    // The Russian file lacks this term, so the English text is shown, and the gap is reported as
    // the second warning.
    EXPECT_EQ(localisation.Text("Only/English"), "Only here");
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(Localisation, EmptyPackageAndBadFilesNeverThrow)
{
    Localisation localisation;
    Engine::Log::SetConsoleOutput(false);
    EXPECT_EQ(localisation.Text("A/B"), "A/B");
    EXPECT_FALSE(localisation.SetCurrentLanguage("English"));

    std::string error;
    // The JSON breaks off after the colon. The error must contain the name passed in, which tells
    // a translator which file to mend.
    EXPECT_FALSE(localisation.LoadLanguage("{ \"language\": ", "broken.json", &error));
    EXPECT_NE(error.find("broken.json"), std::string::npos);
    // This is valid JSON, but a term must be text or a group, not a number. The error names the
    // offending key, and the check below shows that no half-loaded language "X" remains.
    EXPECT_FALSE(localisation.LoadLanguage(R"({"language": "X", "terms": {"A": 3}})", "x.json", &error));
    EXPECT_NE(error.find("\"A\""), std::string::npos);
    EXPECT_TRUE(localisation.Languages().empty());
}

TEST(Localisation, ShippedTextsLoad)
{
    Localisation localisation;
    std::string error;
    // The build has to define the folder macro. A failed load stops the test here, because front()
    // on an empty list would be undefined.
    ASSERT_TRUE(localisation.LoadFolder(MEADOWPAW_TEXTS_DIR, &error)) << error;
    EXPECT_EQ(localisation.Languages().front(), "English");
    EXPECT_TRUE(localisation.HasLanguage("Russian"));
    // Every language names every other one, so the language picker can show them all.
    for (const std::string& language : localisation.Languages()) {
        // With n languages this makes n * n checks, as each language must also name itself.
        localisation.SetCurrentLanguage(language);
        for (const std::string& other : localisation.Languages())
            EXPECT_TRUE(localisation.HasTerm("Languages/" + other)) << language << " " << other;
    }
}
