/*
 * Renders a score offline into one loop of audio. Render loads the sound font into a FluidSynth
 * synth, turns notes from beats into strike and release events sorted by frame, then alternates
 * between rendering up to the next event and applying it. What rings past the end of the form is
 * folded onto its start before loudness is measured, because the fold changes the levels. Frames
 * sets the loop length that the fold wraps around.
 */
#include "Tools/Bake/MusicRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "Tools/Bake/SoundSynth.h"

namespace Bake {

namespace fs = std::filesystem;

namespace {

struct Event {
    size_t frame;
    int order; ///< releases before strikes at the same frame
    int channel;
    int key;
    int velocity;
};

void Quiet(int, const char*, void*) { }

} // namespace

fs::path MusicRenderer::FindSoundFont()
{
    // A variable set to an empty string counts as unset. Its path is returned unchecked; Render
    // throws if no such file exists.
    if (const char* chosen = std::getenv("MEADOWPAW_SOUNDFONT"); chosen && *chosen)
        return chosen;
    for (const char* path : {"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
             "/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2"})
        if (fs::exists(path))
            return path;
    return {};
}

size_t MusicRenderer::Frames(const MusicScore& score)
{
    return static_cast<size_t>(std::llround(score.beats * 60.0 / score.tempo * sampleRate));
}

std::vector<float> MusicRenderer::Render(const MusicScore& score, const fs::path& soundFont)
{
    if (soundFont.empty() || !fs::exists(soundFont))
        throw std::runtime_error(
            "no General MIDI sound font (install the setup's packages or set MEADOWPAW_SOUNDFONT)");
    // The log handlers belong to the whole process, so they are set once however many renders run.
    static std::once_flag quiet;
    std::call_once(quiet, [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, Quiet, nullptr);
    });

    // Declared before the synth so that it is destroyed after it. The values have to be set before
    // new_fluid_synth, which reads them.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings(
        new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.7);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.25);
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load the sound font " + soundFont.string());
    // Presets can be picked only once the font is loaded. A part's index is its channel, the same
    // numbering MusicScore::Read writes into the notes.
    for (size_t p = 0; p < score.parts.size(); ++p) {
        const ScorePart& part = score.parts[p];
        const int channel = static_cast<int>(p);
        fluid_synth_program_change(synth.get(), channel, part.program);
        fluid_synth_cc(synth.get(), channel, 7, part.volume);
        fluid_synth_cc(synth.get(), channel, 10, part.pan);
    }

    const double framesPerBeat = 60.0 / score.tempo * sampleRate;
    const size_t frames = Frames(score);
    std::vector<Event> events;
    for (const ScoreNote& note : score.notes) {
        // At 120 beats a minute a beat is 24000 frames: a one-beat note at beat 1 strikes at 24000
        // and lets go at 47999, one frame before beat 2.
        const auto on = static_cast<long long>(std::llround(note.start * framesPerBeat));
        // Legato within a part: a note lets go just before the next one of the same key could strike.
        const auto off = std::max(on + 1, std::llround((note.start + note.length) * framesPerBeat) - 1);
        events.push_back({static_cast<size_t>(on), 1, note.channel, note.key, note.velocity});
        events.push_back({std::min(static_cast<size_t>(off), frames), 0, note.channel, note.key, 0});
    }
    // Without releases first, a release could silence a note struck on the same key at the same
    // frame.
    std::stable_sort(events.begin(), events.end(),
        [](const Event& a, const Event& b) { return a.frame != b.frame ? a.frame < b.frame : a.order < b.order; });

    const size_t total = frames + static_cast<size_t>(tail * sampleRate);
    std::vector<float> left(total), right(total);
    size_t at = 0;
    auto renderTo = [&](size_t frame) {
        while (at < frame) {
            const int n = static_cast<int>(std::min<size_t>(frame - at, 4096));
            fluid_synth_write_float(synth.get(), n, left.data() + at, 0, 1, right.data() + at, 0, 1);
            at += static_cast<size_t>(n);
        }
    };
    for (const Event& event : events) {
        renderTo(event.frame);
        if (event.order == 0)
            fluid_synth_noteoff(synth.get(), event.channel, event.key);
        else
            fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    renderTo(total);

    // The tail is what the end of the piece leaves ringing into its next pass: lay it over the start.
    std::vector<float> out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = left[i];
        out[2 * i + 1] = right[i];
    }
    // A form shorter than the tail is wrapped over more than once: with 100000 frames, i = 250000
    // lands on 150000 % 100000 = 50000. `frames` must not be 0; a score from MusicScore::Read has
    // at least one bar.
    for (size_t i = frames; i < total; ++i) {
        const size_t to = (i - frames) % frames;
        out[2 * to] += left[i];
        out[2 * to + 1] += right[i];
    }
    // Loudness over the whole piece: the loudest 50 ms would make a piece with one big chord too quiet.
    const SoundLevels levels = SoundSynth::Measure(out, 2);
    // A piece measured at -24 with a target of -18 is scaled by 10^(6 / 20), about 2. Near-silence
    // is left as it is, since its gain would be enormous.
    if (levels.rms > -199) {
        const float scale = std::pow(10.0f, (score.loudness - levels.rms) / 20);
        for (float& s : out)
            s *= scale;
    }
    // Has to follow the gain, which can raise peaks.
    SoundSynth::Limit(out, 2);
    return out;
}

} // namespace Bake
