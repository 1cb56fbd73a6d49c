/*
 * Plans bake jobs from the sound recipes and music scores found on disk. Planning reads and checks
 * each file at once, while rendering, encoding and writing wait inside the job's closure. Each job
 * lists its inputs and outputs beside that closure. A file that throws while it is read adds its
 * message to errors, and planning goes on with the next one.
 */
#include "Tools/Bake/SoundJobs.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "Tools/Bake/AudioEncoder.h"
#include "Tools/Bake/Image.h"
#include "Tools/Bake/MusicRenderer.h"
#include "Tools/Bake/SoundSheet.h"
#include "Tools/Bake/SoundSynth.h"

namespace Bake {

namespace fs = std::filesystem;

namespace {

// Searches subfolders too. A missing folder gives an empty list, so a project without sounds or
// music plans no jobs and reports no error.
std::vector<fs::path> Files(const fs::path& folder, const std::string& ending)
{
    std::vector<fs::path> files;
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(ending))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end()); // directory order differs between machines
    return files;
}

void CheckKind(const Recipe& recipe, const std::string& expected)
{
    // The file ending alone does not prove the content, so the kind is checked before any other
    // field is read.
    const std::string kind = recipe.Root()["kind"].String();
    if (kind != expected)
        recipe.Root()["kind"].Fail("expected \"" + expected + "\" here, not \"" + kind + "\"");
}

} // namespace

void SoundJobs::PlanSounds(const fs::path& assets, const fs::path& output, const fs::path& tool,
    std::vector<BakeJob>& jobs, std::vector<std::string>& errors)
{
    for (const fs::path& file : Files(assets / "Sounds", ".recipe.json")) {
        try {
            const Recipe recipe = Recipe::Load(file);
            CheckKind(recipe, "sound");
            // The closure runs after this loop step has ended, so it shares ownership of the
            // recipe. Copies of the job then point to the same constant data.
            auto sound = std::make_shared<const SoundRecipe>(SoundRecipe::Read(recipe));
            // The tool counts as an input beside the recipe when its path is given; an empty path
            // leaves the recipe alone in the list.
            std::vector<fs::path> inputs {file};
            if (!tool.empty())
                inputs.push_back(tool);
            std::vector<fs::path> outputs;
            outputs.reserve(static_cast<size_t>(sound->variants) + 1);
            // File numbers start at 1 while variants count from 0. With three variants, outputs 0
            // to 2 are Name.1.wav to Name.3.wav and output 3 is the sheet. The closure relies on
            // this order: it writes variant v to outputs[v] and the sheet to outputs.back().
            for (int v = 0; v < sound->variants; ++v)
                outputs.push_back(output / "Sounds" / fmt::format("{}.{}.wav", sound->name, v + 1));
            outputs.push_back(output / "Sheets" / "Sounds" / (sound->name + ".png"));
            jobs.push_back({sound->name, inputs, outputs, [sound, outputs] {
                                std::vector<std::vector<float>> variants;
                                std::string log;
                                for (int v = 0; v < sound->variants; ++v) {
                                    variants.push_back(SoundSynth::Render(*sound, v));
                                    const SoundLevels levels = SoundSynth::Measure(variants.back());
                                    // Levels gather in one string and are printed after the files
                                    // are written, so each sound gives a single log line.
                                    log += fmt::format(" | {:.2f} s peak {:.1f} rms {:.1f} loud {:.1f}",
                                        variants.back().size() / static_cast<double>(SoundSynth::sampleRate),
                                        levels.peak, levels.rms, levels.loudness);
                                    WriteFile(outputs[static_cast<size_t>(v)],
                                        AudioEncoder::Wav(variants.back(), 1, SoundSynth::sampleRate));
                                }
                                WriteFile(outputs.back(), SoundSheet::Draw(variants, sound->loudness).EncodePng());
                                fmt::print("sound {}{}\n", sound->name, log);
                            }});
        } catch (const std::exception& error) {
            errors.push_back(error.what());
        }
    }
}

// Follows the same steps as PlanSounds, but each score has one output and no variants or sheet.
void SoundJobs::PlanMusic(const fs::path& assets, const fs::path& output, const fs::path& tool,
    std::vector<BakeJob>& jobs, std::vector<std::string>& errors)
{
    for (const fs::path& file : Files(assets / "Music", ".score.json")) {
        try {
            const Recipe recipe = Recipe::Load(file);
            CheckKind(recipe, "score");
            auto score = std::make_shared<const MusicScore>(MusicScore::Read(recipe));
            std::vector<fs::path> inputs {file};
            if (!tool.empty())
                inputs.push_back(tool);
            const fs::path ogg = output / "Music" / (score->name + ".ogg");
            jobs.push_back({score->name, inputs, {ogg}, [score, ogg] {
                                // The sound font is looked up when the job runs, so planning does
                                // not depend on it.
                                const std::vector<float> samples
                                    = MusicRenderer::Render(*score, MusicRenderer::FindSoundFont());
                                WriteFile(ogg, AudioEncoder::Ogg(samples, 2, MusicRenderer::sampleRate, 0.4f));
                                // The levels are only logged here; the encoded samples are not
                                // changed by them.
                                const SoundLevels levels = SoundSynth::Measure(samples, 2);
                                // Samples hold two channels interleaved, so halving their count
                                // gives frames, and dividing by the rate gives seconds.
                                fmt::print("music {} | {:.1f} s peak {:.1f} rms {:.1f}\n", score->name,
                                    samples.size() / 2.0 / MusicRenderer::sampleRate, levels.peak, levels.rms);
                            }});
        } catch (const std::exception& error) {
            errors.push_back(error.what());
        }
    }
}

} // namespace Bake
