/*
 * Tests the path of a sound recipe from JSON text to finished samples. SmallSound supplies a small
 * recipe that a test can alter before Read parses it, and GameSounds supplies the recipes found on
 * disk. Rendered variants of both kinds go through CheckFinished, so the same level and fade rules
 * hold for the test recipes and the game's own. The other tests cover repeatable output, the WAV
 * header, unique names and the place a rejected recipe reports.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "Tools/Bake/AudioEncoder.h"
#include "Tools/Bake/Recipe.h"
#include "Tools/Bake/SoundRecipe.h"
#include "Tools/Bake/SoundSynth.h"

namespace {

using namespace Bake;
namespace fs = std::filesystem;

/// A short meow-like tone and a noisy tick, small enough to read at a glance.
nlohmann::json SmallSound()
{
    // Three variants give the first test the pairs 0-1, 0-2 and 1-2 to compare. The table of
    // faults below addresses layers by index, so the layer with the formants has to stay first and
    // the one with the filter second.
    return nlohmann::json::parse(R"({
        "kind": "sound", "name": "Test", "variants": 3, "length": 0.3,
        "vary": {"pitch": 0.1, "time": 0.1},
        "layers": [
            {"wave": "saw", "pitch": [[0, 500], [0.3, 700]], "gain": [[0, 1], [0.3, 0.5]],
             "formants": [{"freq": 800, "width": 120}]},
            {"wave": "noise", "at": 0.1, "length": 0.05, "decay": 0.01,
             "filter": {"type": "highpass", "cutoff": 3000}}
        ]})");
}

// Dumps the JSON to text first, so a test recipe passes through the text parser too. The file name
// is just a label here, but BadRecipeNamesFileAndPlace expects the same string back from the
// error.
SoundRecipe Read(const nlohmann::json& json)
{
    return SoundRecipe::Read(Recipe::Parse(json.dump(), "Test.recipe.json"));
}

/// Every baked sound of the game, read once.
const std::vector<SoundRecipe>& GameSounds()
{
    // The lambda runs on the first call and the list then lives as long as the process. If a
    // recipe throws, the static stays uninitialised and the next call reads the files again.
    static const std::vector<SoundRecipe> sounds = [] {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MEADOWPAW_ROOT) / "Assets/Sounds"))
            if (entry.path().string().ends_with(".recipe.json"))
                files.push_back(entry.path());
        // Directory iteration has no specified order; sorting makes failures appear in the same
        // order on each run.
        std::sort(files.begin(), files.end());
        std::vector<SoundRecipe> list;
        for (const auto& file : files)
            list.push_back(SoundRecipe::Read(Recipe::Load(file)));
        return list;
    }();
    return sounds;
}

/// Asserts the finished-sound rules on one variant: under the ceiling, ramps at both ends, at its loudness.
void CheckFinished(const std::vector<float>& samples, float loudness, const std::string& what)
{
    // ASSERT leaves only this function, so the calling test goes on with its next variant. It also
    // protects the loop below, where samples.size() - 1 - i is unsigned and would wrap round for a
    // buffer shorter than ms.
    ASSERT_GT(samples.size(), 480u) << what;
    const SoundLevels levels = SoundSynth::Measure(samples);
    EXPECT_LE(levels.peak, -0.99f) << what;
    EXPECT_NEAR(levels.loudness, loudness, 1.0f) << what;
    // Within the first and last millisecond the wave may not stand above a ramp rising from silence.
    const int ms = SoundSynth::sampleRate / 1000;
    EXPECT_EQ(samples.front(), 0.0f) << what;
    EXPECT_LT(std::fabs(samples.back()), 1e-4f) << what;
    for (int i = 0; i < ms; ++i) {
        // A quarter sine that ends at half the ceiling. With ms = 48, sample 0 may reach about
        // 0.016 of the ceiling and sample 47 may reach 0.5 of it; i + 1 keeps the first limit
        // above zero.
        const float ramp = SoundSynth::ceiling * std::sin(3.1416f * 0.5f * (i + 1) / ms) * 0.5f;
        EXPECT_LE(std::fabs(samples[static_cast<size_t>(i)]), ramp) << what << " start, sample " << i;
        EXPECT_LE(std::fabs(samples[samples.size() - 1 - static_cast<size_t>(i)]), ramp)
            << what << " end, sample " << i;
    }
}

TEST(BakeSound, SameRecipeGivesTheSameBytesAndVariantsDiffer)
{
    const SoundRecipe sound = Read(SmallSound());
    const auto first = AudioEncoder::Wav(SoundSynth::Render(sound, 0), 1, SoundSynth::sampleRate);
    // The recipe is parsed afresh for the second render, so the equality covers reading as well as
    // rendering.
    EXPECT_EQ(first, AudioEncoder::Wav(SoundSynth::Render(Read(SmallSound()), 0), 1, SoundSynth::sampleRate));
    std::vector<std::vector<float>> variants;
    for (int v = 0; v < sound.variants; ++v)
        variants.push_back(SoundSynth::Render(sound, v));
    for (size_t a = 0; a < variants.size(); ++a)
        for (size_t b = a + 1; b < variants.size(); ++b) {
            // Variants may differ in length, so only the stretch they share is compared, as a mean
            // difference per sample.
            const size_t n = std::min(variants[a].size(), variants[b].size());
            double difference = 0;
            for (size_t i = 0; i < n; ++i)
                difference += std::fabs(variants[a][i] - variants[b][i]);
            EXPECT_GT(difference / n, 0.005) << "variants " << a << " and " << b;
        }
    // The WAV header says what the game's loader reads: mono, 16 bits, the sample rate, every sample.
    ASSERT_EQ(first.size(), 44 + variants[0].size() * 2);
    EXPECT_EQ(std::string(first.begin(), first.begin() + 4), "RIFF");
    EXPECT_EQ(first[22], 1);
    // The rate is stored low byte first: 48000, for example, would be 128, 187, 0, since 128 + 187
    // * 256 = 48000.
    EXPECT_EQ(first[24] | (first[25] << 8) | (first[26] << 16), SoundSynth::sampleRate);
}

TEST(BakeSound, LoudAndSpikySoundsAreLimitedSmoothly)
{
    // A square wave eight times over full scale and sparse crackles with a high crest: both must come out
    // under the ceiling, faded, and at the asked loudness.
    nlohmann::json loud = SmallSound();
    // Only the layers are swapped; the length, the variants and the variation still come from
    // SmallSound.
    loud["layers"] = nlohmann::json::parse(R"([{"wave": "square", "pitch": 220, "gain": 8}])");
    nlohmann::json spiky = SmallSound();
    spiky["layers"] = nlohmann::json::parse(R"([{"wave": "crackle", "density": 30, "gain": 3}])");
    for (const auto& [name, json] : std::map<std::string, nlohmann::json> {{"loud", loud}, {"spiky", spiky}}) {
        const SoundRecipe sound = Read(json);
        for (int v = 0; v < sound.variants; ++v)
            CheckFinished(SoundSynth::Render(sound, v), sound.loudness, name);
    }
}

TEST(BakeSound, EveryGameSoundIsFinishedAndTheSetIsEven)
{
    ASSERT_GE(GameSounds().size(), 30u);
    // Each start value lies at the far end from what it looks for, which works for loudness values
    // between -100 and 0.
    float quietest = 0, loudest = -100;
    for (const SoundRecipe& sound : GameSounds()) {
        quietest = std::min(quietest, sound.loudness);
        loudest = std::max(loudest, sound.loudness);
        for (int v = 0; v < sound.variants; ++v)
            CheckFinished(SoundSynth::Render(sound, v), sound.loudness, sound.name + " variant " + std::to_string(v));
    }
    // This compares the loudness the recipes ask for. CheckFinished lets a render miss its own by
    // 1, so two rendered sounds may lie up to 8 apart.
    EXPECT_LE(loudest - quietest, 6.0f) << "the set's loudness spreads too far";
}

TEST(BakeSound, GameSoundsHaveSeveralVariantsAndUniqueNames)
{
    std::map<std::string, int> names;
    for (const SoundRecipe& sound : GameSounds()) {
        ++names[sound.name];
        EXPECT_GE(sound.variants, 2) << sound.name;
    }
    for (const auto& [name, count] : names)
        EXPECT_EQ(count, 1) << name;
    for (const char* needed : {"CatMeow", "CatPurr", "CatEat", "CatDrink", "PickCoin", "LevelUp", "UiClick"})
        EXPECT_EQ(names.count(needed), 1u) << needed;
}

struct BadSound {
    const char* pointer; ///< where in the small sound the fault goes
    nlohmann::json value;
    const char* place; ///< what the message must name
};

TEST(BakeSound, BadRecipeNamesFileAndPlace)
{
    // The pointer uses slashes and the expected place uses dots and brackets, both counting from
    // 0. In the second case the times 0 and 0 do not rise, so the place goes down to the time of
    // the second point, pitch[1][0].
    const std::vector<BadSound> cases {
        {"/layers/0/wave", "hum", "layers[0].wave"},
        {"/layers/0/pitch", nlohmann::json::parse("[[0, 500], [0, 600]]"), "layers[0].pitch[1][0]"},
        {"/layers/0/pitch", -3, "layers[0].pitch"},
        {"/layers/1/filter/type", "comb", "layers[1].filter.type"},
        {"/layers/0/formants/0/width", 0, "layers[0].formants[0].width"},
        {"/length", "long", "length"},
        {"/variants", 40, "variants"},
        {"/name", "Cat Meow", "name"},
        {"/layers", nlohmann::json::array(), "layers"},
    };
    for (const BadSound& bad : cases) {
        nlohmann::json json = SmallSound();
        json[nlohmann::json::json_pointer(bad.pointer)] = bad.value;
        try {
            Read(json);
            ADD_FAILURE() << bad.pointer << " was accepted";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.File(), "Test.recipe.json");
            EXPECT_EQ(error.Place(), bad.place) << error.what();
        }
    }
    // A tone without a pitch is missing a value, named where it belongs.
    nlohmann::json json = SmallSound();
    // The table can only replace a value, so a missing one needs its own case.
    json["layers"][0].erase("pitch");
    EXPECT_THROW(
        {
            try {
                Read(json);
            } catch (const RecipeError& error) {
                EXPECT_EQ(error.Place(), "layers[0].pitch");
                // Thrown on so that EXPECT_THROW sees it; the inner catch is there only to check
                // the place.
                throw;
            }
        },
        RecipeError);
}

} // namespace
