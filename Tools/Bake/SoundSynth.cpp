/*
 * Renders sound recipes to mono samples and brings them to a wanted loudness. Raw seeds the random
 * source, mixes all copies of all layers through RenderLayer, and Render then fades and normalises
 * the result. Normalise alternates between Measure and Limit until the level settles. Every random
 * draw of a variant comes from one sequence, so changing the order or number of draws changes
 * everything drawn after it. The same recipe and variant repeat the same draws.
 */
#include "Tools/Bake/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake {

SoundRandom::SoundRandom(uint64_t seed)
    : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull)
{
}

// The state moves on by a fixed odd step, so it passes through all 64-bit values before repeating;
// the shifts and products then scramble a copy of it.
uint64_t SoundRandom::Next()
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never rounds up
// to 1.
float SoundRandom::Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr double twoPi = 2 * std::numbers::pi;

/// Smooths the corner of a jumping wave, so saw and square keep their overtones below the sample rate.
double PolyBlep(double phase, double step)
{
    // Just after the jump the correction climbs from -1 to 0, and just before it from 0 to 1.
    // Subtracted from a saw, it brings both sides of the jump to 0. The step must stay below one
    // half, or the two zones would overlap.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

/// A state-variable filter in trapezoidal form: stable while its cutoff moves.
class Filter {
public:
    /// Returns the low, band (unit peak) and high outputs for one input.
    void Step(float input, float cutoff, float q, float& low, float& band, float& high)
    {
        // The tangent below grows without bound towards half the sample rate, so the cutoff stops
        // short of it.
        const float fc = std::clamp(cutoff, 10.0f, 0.45f * SoundSynth::sampleRate);
        const float g = std::tan(pi * fc / SoundSynth::sampleRate);
        const float k = 1 / q;
        const float a1 = 1 / (1 + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        const float v3 = input - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        low = v2;
        // Scaling by k gives the band output its unit peak whatever q is. The three outputs add up
        // to the input again.
        band = k * v1;
        high = input - k * v1 - v2;
    }

private:
    // Memory carried from sample to sample. Each filtered voice needs its own Filter, stepped once
    // per sample in order.
    float ic1 = 0;
    float ic2 = 0;
};

// One Variation serves all layers of a variant, so they shift and stretch together.
struct Variation {
    float pitch = 1; ///< factor on every frequency of the tones
    float time = 1;  ///< factor on every time
};

/// Adds one copy of a layer into the output, starting at `start` seconds.
void RenderLayer(const SoundLayer& layer, float start, float end, const Variation& vary, SoundRandom& random,
    std::vector<float>& out)
{
    const int first = static_cast<int>(std::lround(start * SoundSynth::sampleRate));
    const float span = (layer.length > 0 ? layer.length * vary.time : end - start);
    // Cuts the copy off at the end of the buffer. A copy that starts beyond it gets a count of
    // zero or less and adds nothing.
    const int count = std::min(static_cast<int>(out.size()) - first, static_cast<int>(span * SoundSynth::sampleRate));
    if (count <= 0)
        return;
    double phase = 0;
    float crackle = 0;
    // Factor per sample that lets a crackle fall to 1/e in 1.5 ms.
    const float crackleFall = std::exp(-1.0f / (0.0015f * SoundSynth::sampleRate));
    Filter filter;
    std::vector<Filter> formants(layer.formants.size());
    const float dt = 1.0f / SoundSynth::sampleRate;
    for (int i = 0; i < count; ++i) {
        const float seconds = i * dt;
        const float local = seconds / vary.time; // envelopes are written for the unstretched sound
        float value = 0;
        switch (layer.wave) {
        case Wave::Noise:
            value = random.Signed();
            break;
        case Wave::Crackle:
            // A chance of density * dt per sample gives about density crackles a second. Each
            // starts at a level from 0.4 to 1 and replaces what is left of the last one.
            if (random.Unit() < layer.density * dt)
                crackle = 0.4f + 0.6f * random.Unit();
            value = random.Signed() * crackle;
            crackle *= crackleFall;
            break;
        default: {
            float frequency = layer.pitch.At(local) * vary.pitch;
            // Vibrato runs on output time, so its rate does not change with the stretch, unlike
            // the tremolo below, which follows local time.
            if (layer.vibratoRate > 0)
                frequency *= 1 + layer.vibratoDepth * std::sin(static_cast<float>(twoPi) * layer.vibratoRate * seconds);
            // The cap keeps the tone below half the sample rate and the step small enough for
            // PolyBlep.
            const double step = std::min(0.45, static_cast<double>(frequency) / SoundSynth::sampleRate);
            if (layer.wave == Wave::Sine)
                value = static_cast<float>(std::sin(twoPi * phase));
            else if (layer.wave == Wave::Triangle)
                value = static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
            else if (layer.wave == Wave::Saw)
                value = static_cast<float>(2 * phase - 1 - PolyBlep(phase, step));
            else {
                // The square also jumps at mid-cycle. Shifting the phase by half a cycle puts that
                // jump at 0, where PolyBlep expects it: phase 0.5 becomes 0 and 0.75 becomes 0.25.
                const double half = phase + 0.5 - std::floor(phase + 0.5);
                value = static_cast<float>((phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) - PolyBlep(half, step));
            }
            phase += step;
            // Keeps only the fraction, as the wave formulas expect a phase from 0 up to 1.
            phase -= std::floor(phase);
        }
        }
        if (layer.filter != FilterType::None) {
            float low, band, high;
            filter.Step(value, layer.cutoff.At(local) * vary.pitch, layer.resonance, low, band, high);
            value = layer.filter == FilterType::Lowpass ? low : layer.filter == FilterType::Highpass ? high : band;
        }
        if (!layer.formants.empty()) {
            float voiced = 0;
            for (size_t f = 0; f < formants.size(); ++f) {
                const Formant& formant = layer.formants[f];
                const float centre = formant.frequency.At(local) * vary.pitch;
                float low, band, high;
                // Q is centre over width, so 800 Hz with a width of 100 Hz gives 8. All formants
                // hear the same input, and their sum replaces the voice.
                formants[f].Step(value, centre, centre / formant.width, low, band, high);
                voiced += band * formant.gain;
            }
            value = voiced;
        }
        float amplitude = layer.gain.At(local);
        if (layer.decay > 0)
            amplitude *= std::exp(-local / layer.decay);
        // Swings between full gain and 1 - depth, starting at full: a depth of 0.5 dips to 0.5.
        if (layer.tremoloRate > 0)
            amplitude *= 1
                - layer.tremoloDepth * 0.5f * (1 - std::cos(static_cast<float>(twoPi) * layer.tremoloRate * local));
        // Adds to what is there, so layers and overlapping copies mix.
        out[first + i] += value * amplitude;
    }
}

} // namespace

std::vector<float> SoundSynth::Raw(const SoundRecipe& recipe, int variant)
{
    // Mixing in the name gives sounds with equal seeds different draws. Multiplying by 1000 leaves
    // room for the variant number, which the recipe reader keeps below 12.
    uint64_t seed = recipe.seed;
    for (char c : recipe.name)
        seed = seed * 131 + static_cast<unsigned char>(c);
    SoundRandom random(seed * 1000 + static_cast<uint64_t>(variant));
    Variation vary;
    // The first variant is the sound as written; the others move from it.
    if (variant > 0) {
        vary.pitch = 1 + recipe.varyPitch * random.Signed();
        vary.time = 1 + recipe.varyTime * random.Signed();
    }
    const float length = recipe.length * vary.time;
    std::vector<float> out(static_cast<size_t>(std::lround(length * sampleRate)), 0.0f);
    for (const SoundLayer& layer : recipe.layers) {
        for (int copy = 0; copy < layer.repeat; ++copy) {
            // Start times are in unstretched seconds until the call below multiplies them by the
            // time factor. The first copy takes no jitter, so the layer begins where it was
            // written.
            float start = layer.at + copy * layer.every;
            if (layer.jitter > 0 && copy > 0)
                start += layer.jitter * layer.every * 0.5f * random.Signed();
            // Jitter can pull a copy before the start of the sound; holding it at 0 keeps the
            // first sample index valid.
            RenderLayer(layer, std::max(0.0f, start * vary.time), length, vary, random, out);
        }
    }
    return out;
}

std::vector<float> SoundSynth::Render(const SoundRecipe& recipe, int variant)
{
    std::vector<float> samples = Raw(recipe, variant);
    // Faded first, so the level is measured on what is heard; scaling and limiting keep the ramps.
    Fade(samples);
    Normalise(samples, recipe.loudness);
    return samples;
}

SoundLevels SoundSynth::Measure(const std::vector<float>& samples, int channels)
{
    SoundLevels levels;
    if (samples.empty())
        return levels;
    // Works on power, hence 10 and not 20 times the logarithm: amplitude 0.5 has power 0.25, about
    // -6 dB. Silence reads -200 instead of minus infinity.
    auto db = [](double power) { return power > 1e-20 ? static_cast<float>(10 * std::log10(power)) : -200.0f; };
    double total = 0, peak = 0;
    for (float s : samples) {
        total += static_cast<double>(s) * s;
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    levels.peak = db(peak * peak);
    levels.rms = db(total / samples.size());
    // The loudest 50 ms window, stepped by 10 ms (or the whole sound when it is shorter).
    const size_t window = std::min(samples.size(), static_cast<size_t>(0.05 * sampleRate * channels));
    // Window and hop count interleaved samples, so both scale with the channels and a window
    // covers the same time in stereo. A sound no longer than the window gets exactly one pass.
    const size_t hop = static_cast<size_t>(0.01 * sampleRate * channels);
    double loudest = 0;
    for (size_t begin = 0; begin + window <= samples.size(); begin += hop) {
        double sum = 0;
        for (size_t i = begin; i < begin + window; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        loudest = std::max(loudest, sum / window);
    }
    levels.loudness = db(loudest);
    return levels;
}

void SoundSynth::Normalise(std::vector<float>& samples, float loudness, int channels)
{
    // Limiting a spiky sound lowers its loudness again, so scale and limit until it settles.
    for (int pass = 0; pass < 8; ++pass) {
        const SoundLevels levels = Measure(samples, channels);
        // Stops on silence, which would otherwise be scaled up enormously, and once within 0.1 dB
        // of the target.
        if (levels.loudness <= -199 || std::fabs(levels.loudness - loudness) < 0.1f)
            break;
        // A sound at -26 with a target of -20 is scaled by 10^(6/20), about 2.
        const float scale = std::pow(10.0f, (loudness - levels.loudness) / 20);
        for (float& s : samples)
            s *= scale;
        Limit(samples, channels);
    }
    // Needed when the loop stops at its first measurement, before anything was limited.
    Limit(samples, channels);
}

void SoundSynth::Limit(std::vector<float>& samples, int channels)
{
    // Gain that keeps every sample under the ceiling, looking 1 ms ahead and letting go over 40 ms, so
    // the few peaks that stand out are lowered without a step in level.
    const size_t frames = samples.size() / channels;
    if (frames == 0)
        return;
    // One gain per frame, shared by its channels, so limiting does not shift the stereo balance. A
    // sample at twice the ceiling asks for 0.5.
    std::vector<float> gain(frames, 1.0f);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            const float a = std::fabs(samples[f * channels + c]);
            if (a > ceiling)
                gain[f] = std::min(gain[f], ceiling / a);
        }
    const float attack = 1 - std::exp(-1.0f / (0.001f * sampleRate));
    const float release = 1 - std::exp(-1.0f / (0.04f * sampleRate));
    // The forward pass lets the gain recover slowly after a peak; the backward pass then lowers it
    // ahead of one. Both only ever reduce gains, so the limits found above still hold.
    for (size_t f = 1; f < frames; ++f)
        gain[f] = std::min(gain[f], gain[f - 1] + (1 - gain[f - 1]) * release);
    // Testing before the decrement lets the unsigned index reach 0 and end there; a single frame
    // skips the loop.
    for (size_t f = frames - 1; f-- > 0;)
        gain[f] = std::min(gain[f], gain[f + 1] + (1 - gain[f + 1]) * attack);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            float& s = samples[f * channels + c];
            s = std::clamp(s * gain[f], -ceiling, ceiling);
        }
}

void SoundSynth::Fade(std::vector<float>& samples)
{
    // Each ramp covers at most half of the samples, so the two never overlap in a very short
    // sound.
    const size_t in = std::min(samples.size() / 2, static_cast<size_t>(fadeIn * sampleRate));
    const size_t out = std::min(samples.size() / 2, static_cast<size_t>(fadeOut * sampleRate));
    // A raised cosine from 0 towards 1, flat at both ends. It is not called with n = 0, as the
    // loops are then empty.
    auto ramp
        = [](size_t i, size_t n) { return 0.5f - 0.5f * std::cos(pi * static_cast<float>(i) / static_cast<float>(n)); };
    for (size_t i = 0; i < in; ++i)
        samples[i] *= ramp(i, in);
    // Runs backwards from the end, so the last sample becomes exactly 0.
    for (size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= ramp(i, out);
}

} // namespace Bake
