#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Tools/Bake/Recipe.h"

namespace Bake {

/// A value over time: points (seconds, value) joined by straight lines, held past both ends.
struct Envelope {
    std::vector<std::pair<float, float>> points;

    float At(float time) const;
    static Envelope Constant(float value) { return Envelope {{{0.0f, value}}}; }
    /// A number, or a list of [seconds, value] pairs in rising time.
    static Envelope Read(const RecipeNode& node);
};

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Noise,
    Crackle
};
enum class FilterType {
    None,
    Lowpass,
    Highpass,
    Bandpass
};

/// A resonance that shapes a voice: vowels of meows, the body of a purr.
struct Formant {
    Envelope frequency; ///< Hz
    float width = 100;  ///< Hz between the half-power points
    float gain = 1;
};

/// One voice of a sound. Times are seconds from the layer's own start.
struct SoundLayer {
    Wave wave = Wave::Sine;
    float at = 0;           ///< start in the sound, seconds
    float length = 0;       ///< seconds; 0 = to the end of the sound
    Envelope pitch;         ///< Hz, for the tones
    float vibratoRate = 0;  ///< Hz
    float vibratoDepth = 0; ///< fraction of the pitch
    Envelope gain;          ///< linear amplitude
    float decay = 0;        ///< seconds for the amplitude to fall to 1/e; 0 = none
    float tremoloRate = 0;  ///< Hz
    float tremoloDepth = 0; ///< 0..1
    float density = 200;    ///< crackles a second
    FilterType filter = FilterType::None;
    Envelope cutoff;               ///< Hz
    float resonance = 0.7f;        ///< Q
    std::vector<Formant> formants; ///< when present, the voice is heard through them alone
    int repeat = 1;                ///< copies of the layer
    float every = 0;               ///< seconds between copies
    float jitter = 0;              ///< fraction of `every` by which each copy may move
};

/// A short effect made of layers, baked as several variants that differ by random draws.
struct SoundRecipe {
    std::string name;
    std::string file;
    int variants = 3;
    unsigned seed = 1;
    float length = 0.5f;  ///< seconds
    float loudness = -20; ///< dBFS of the loudest 50 ms
    float varyPitch = 0;  ///< each variant's pitch moves by up to this fraction
    float varyTime = 0;   ///< each variant's timing stretches by up to this fraction
    std::vector<SoundLayer> layers;

    /// Reads a recipe of kind "sound"; faults name the file and the value.
    static SoundRecipe Read(const Recipe& recipe);
};

} // namespace Bake
