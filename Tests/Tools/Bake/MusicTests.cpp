#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Tools/Bake/AudioEncoder.h"
#include "Tools/Bake/MusicRenderer.h"
#include "Tools/Bake/MusicScore.h"
#include "Tools/Bake/Recipe.h"

namespace {

using namespace Bake;
namespace fs = std::filesystem;

/// Two bars of strings that hold their last chord to the very end, so the loop's seam matters.
nlohmann::json SmallScore()
{
    return nlohmann::json::parse(R"({
        "kind": "score", "name": "test", "tempo": 120, "key": "G", "meter": 4,
        "parts": {
            "melody": {"program": 73},
            "chords": {"program": 48, "style": "block"},
            "bass": {"program": 32}
        },
        "sections": {
            "A": {"bars": 2, "chords": "I V7", "melody": "1 3 5 3' | 2':2 7:2"},
            "B": {"bars": 1, "chords": "IV:2 I:2", "bass": "1:2 4,:1 5,"}
        },
        "form": "A B"})");
}

MusicScore Read(const nlohmann::json& json) { return MusicScore::Read(Recipe::Parse(json.dump(), "test.score.json")); }

TEST(BakeMusic, ScoreBecomesNotesInTheKey)
{
    const MusicScore score = Read(SmallScore());
    EXPECT_DOUBLE_EQ(score.beats, 12);
    // The melody starts on G above middle C (67), and its fourth note is the B an octave up (83).
    std::vector<int> melody;
    for (const ScoreNote& note : score.notes)
        if (note.channel == 0)
            melody.push_back(note.key);
    ASSERT_EQ(melody.size(), 6u);
    EXPECT_EQ(melody[0], 67);
    EXPECT_EQ(melody[1], 71);
    EXPECT_EQ(melody[3], 83);
    // The V7 of G is D F# A C, held as a block in octave 4 for the second bar.
    std::vector<int> chord;
    for (const ScoreNote& note : score.notes)
        if (note.channel == 1 && note.start == 4)
            chord.push_back(note.key);
    std::sort(chord.begin(), chord.end());
    EXPECT_EQ(chord, (std::vector<int> {62, 66, 69, 72}));
    // Section B writes its bass out: G, then C and D below.
    std::vector<int> bass;
    for (const ScoreNote& note : score.notes)
        if (note.channel == 2 && note.start >= 8)
            bass.push_back(note.key);
    EXPECT_EQ(bass, (std::vector<int> {43, 36, 38}));
}

TEST(BakeMusic, RendersToItsLengthAndLoopsWithoutAJump)
{
    const fs::path font = MusicRenderer::FindSoundFont();
    ASSERT_FALSE(font.empty()) << "the General MIDI sound font is not installed";
    const MusicScore score = Read(SmallScore());
    const std::vector<float> samples = MusicRenderer::Render(score, font);
    ASSERT_EQ(samples.size(), 2 * static_cast<size_t>(6.0 * MusicRenderer::sampleRate)); // 12 beats at 120
    EXPECT_EQ(samples, MusicRenderer::Render(score, font)) << "the same score must give the same samples";

    // The step from the last frame back to the first is no larger than the steps inside the piece.
    std::vector<float> steps;
    float peak = 0;
    for (size_t i = 2; i < samples.size(); ++i) {
        steps.push_back(std::fabs(samples[i] - samples[i - 2]));
        peak = std::max(peak, std::fabs(samples[i]));
    }
    std::sort(steps.begin(), steps.end());
    const float typical = steps[steps.size() * 999 / 1000];
    const size_t last = samples.size() - 2;
    EXPECT_GT(std::fabs(samples[last]), 0.01f) << "the chord should still ring at the end";
    EXPECT_LE(std::fabs(samples[0] - samples[last]), typical);
    EXPECT_LE(std::fabs(samples[1] - samples[last + 1]), typical);
    EXPECT_LE(peak, 0.8915f);

    // Written to Ogg and read back: the same length, and the same sound within the codec's loss.
    int channels = 0, rate = 0;
    const std::vector<float> decoded
        = AudioEncoder::DecodeOgg(AudioEncoder::Ogg(samples, 2, MusicRenderer::sampleRate, 0.4f), channels, rate);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(rate, MusicRenderer::sampleRate);
    ASSERT_EQ(decoded.size(), samples.size());
    double error = 0, power = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        error += std::pow(decoded[i] - samples[i], 2);
        power += std::pow(samples[i], 2);
    }
    EXPECT_LT(error / power, 0.05);
}

TEST(BakeMusic, GameScoresLastOneToTwoMinutes)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(MEADOWPAW_ROOT) / "Assets/Music")) {
        if (!entry.path().string().ends_with(".score.json"))
            continue;
        const MusicScore score = MusicScore::Read(Recipe::Load(entry.path()));
        const double seconds = static_cast<double>(MusicRenderer::Frames(score)) / MusicRenderer::sampleRate;
        EXPECT_GE(seconds, 60) << score.name;
        EXPECT_LE(seconds, 120) << score.name;
        names.push_back(score.name);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(
        names, (std::vector<std::string> {"forestTheme", "mainTheme1", "mainTheme2", "menuTheme", "stealthTheme"}));
}

struct BadScore {
    const char* pointer;
    nlohmann::json value;
    const char* place;
};

TEST(BakeMusic, BadScoreNamesFileAndPlace)
{
    const std::vector<BadScore> cases {
        {"/sections/A/melody", "1 3 5 | 2:2 7:2", "sections.A.melody"},     // a beat short
        {"/sections/A/melody", "1 3 9 3' | 2':2 7:2", "sections.A.melody"}, // no ninth degree
        {"/sections/A/chords", "I X7", "sections.A.chords"},
        {"/sections/B/bass", "1:2 4,:x 5,", "sections.B.bass"},
        {"/form", "A C", "form"},
        {"/key", "H", "key"},
        {"/tempo", 5, "tempo"},
        {"/parts/melody/program", 200, "parts.melody.program"},
        {"/parts/chords/style", "stomp", "sections.A"},
        {"/parts/drums", nlohmann::json::parse(R"({"program": 0})"), "parts.drums"},
    };
    for (const BadScore& bad : cases) {
        nlohmann::json json = SmallScore();
        json[nlohmann::json::json_pointer(bad.pointer)] = bad.value;
        try {
            Read(json);
            ADD_FAILURE() << bad.pointer << " was accepted";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.File(), "test.score.json");
            EXPECT_EQ(error.Place(), bad.place) << error.what();
        }
    }
}

} // namespace
