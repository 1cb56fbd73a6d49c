#pragma once

#include <cstdint>
#include <vector>

#include "Tools/Bake/SoundRecipe.h"

namespace Bake {

/// Levels of a finished sound, in dB below full scale.
struct SoundLevels {
    float peak = -200;     ///< the largest sample
    float rms = -200;      ///< over the whole sound
    float loudness = -200; ///< the loudest 50 ms, the figure sounds are matched by
};

/// Renders sound recipes to mono samples at `sampleRate`, normalised and faded.
class SoundSynth {
public:
    static constexpr int sampleRate = 48000;
    /// No sample goes above this (-1 dBFS), so players' converters never clip.
    static constexpr float ceiling = 0.891f;
    static constexpr float fadeIn = 0.004f;  ///< seconds
    static constexpr float fadeOut = 0.012f; ///< seconds

    /// One variant, finished: matched to the recipe's loudness, limited to the ceiling, faded at both ends.
    /// The same recipe and variant always give the same samples.
    static std::vector<float> Render(const SoundRecipe& recipe, int variant);
    /// The layers summed, before any level is set.
    static std::vector<float> Raw(const SoundRecipe& recipe, int variant);
    static SoundLevels Measure(const std::vector<float>& samples, int channels = 1);
    /// Scales to a loudness, keeping every sample under the ceiling.
    static void Normalise(std::vector<float>& samples, float loudness, int channels = 1);
    /// Lowers only the peaks above the ceiling, smoothly.
    static void Limit(std::vector<float>& samples, int channels = 1);
    /// Raised-cosine ramps from and to silence.
    static void Fade(std::vector<float>& samples);
};

/// A small, fixed generator: the bytes of a bake never depend on the standard library's choices.
class SoundRandom {
public:
    explicit SoundRandom(uint64_t seed);
    uint64_t Next();
    /// Uniform in [0, 1).
    float Unit();
    /// Uniform in [-1, 1).
    float Signed() { return Unit() * 2 - 1; }

private:
    uint64_t state;
};

} // namespace Bake
