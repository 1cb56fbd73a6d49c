/*
 * Reads a sound recipe into plain structs and checks its values on the way. SoundRecipe::Read
 * handles the fields of the whole sound and calls ReadLayer for each layer, which in turn uses the
 * small checking helpers and Envelope::Read. Optional keys that are absent keep the defaults of
 * the structs. The synthesizer divides by several of these values, so the limits here also protect
 * its arithmetic.
 */
#include "Tools/Bake/SoundRecipe.h"

#include <algorithm>
#include <map>

namespace Bake {

// Finds the first point later than the given time and interpolates from the one before it. With
// points (0, 100) and (2, 300), time 0.5 gives 100 + 200 * 0.5 / 2 = 150. Times outside the points
// take the nearest end value, and an empty envelope gives 0.
float Envelope::At(float time) const
{
    if (points.empty())
        return 0;
    if (time <= points.front().first)
        return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto& [t1, v1] = points[i];
        if (time < t1) {
            const auto& [t0, v0] = points[i - 1];
            return v0 + (v1 - v0) * (time - t0) / (t1 - t0);
        }
    }
    return points.back().second;
}

Envelope Envelope::Read(const RecipeNode& node)
{
    // A bare number becomes a single point at time 0, which At holds for all times.
    if (node.IsNumber())
        return Constant(node.Number());
    if (!node.IsArray() || node.Size() == 0)
        node.Fail("expected a number or a list of [seconds, value] pairs");
    Envelope envelope;
    for (size_t i = 0; i < node.Size(); ++i) {
        const RecipeNode point = node[i];
        if (!point.IsArray() || point.Size() != 2)
            point.Fail("expected [seconds, value]");
        const float time = point[0].Number();
        // Equal times are refused too, since At divides by the difference of neighbouring times.
        if (!envelope.points.empty() && time <= envelope.points.back().first)
            point[0].Fail("times must rise");
        envelope.points.emplace_back(time, point[1].Number());
    }
    return envelope;
}

namespace {

template<typename T> T Choice(const RecipeNode& node, const std::map<std::string, T>& names)
{
    const std::string name = node.String();
    const auto found = names.find(name);
    if (found == names.end()) {
        // The map is sorted, so the message lists the accepted names alphabetically, such as
        // "bandpass, highpass, lowpass".
        std::string known;
        for (const auto& [key, value] : names)
            known += (known.empty() ? "" : ", ") + key;
        node.Fail("unknown \"" + name + "\" (one of " + known + ")");
    }
    return found->second;
}

float Positive(const RecipeNode& node)
{
    const float value = node.Number();
    // Written as a negated comparison so that NaN fails as well as zero and negative numbers.
    if (!(value > 0))
        node.Fail("must be above 0");
    return value;
}

float InRange(const RecipeNode& node, float low, float high)
{
    const float value = node.Number();
    // Both ends are allowed, and NaN is refused by the negated test.
    if (!(value >= low && value <= high))
        node.Fail("must lie in " + std::to_string(low) + " .. " + std::to_string(high));
    return value;
}

// Checking the points is enough: straight lines between values above low, and the held ends, stay
// above it.
void CheckAbove(const Envelope& envelope, const RecipeNode& node, float low)
{
    for (const auto& point : envelope.points)
        if (!(point.second > low))
            node.Fail("every value must be above " + std::to_string(low));
}

SoundLayer ReadLayer(const RecipeNode& node)
{
    SoundLayer layer;
    layer.wave = Choice<Wave>(node["wave"],
        {{"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"square", Wave::Square},
            {"noise", Wave::Noise}, {"crackle", Wave::Crackle}});
    if (node.Has("at"))
        layer.at = InRange(node["at"], 0, 60);
    // Leaving the key out keeps 0, which means up to the end of the sound; writing 0 is refused.
    if (node.Has("length"))
        layer.length = Positive(node["length"]);
    // Noise and crackle have no frequency, so only the tones require a pitch, and a pitch given to
    // the others is not read.
    const bool tone = layer.wave != Wave::Noise && layer.wave != Wave::Crackle;
    if (tone) {
        layer.pitch = Envelope::Read(node["pitch"]);
        CheckAbove(layer.pitch, node["pitch"], 0);
    }
    // Once the group is present, both rate and depth are read. Without it the rate stays 0, which
    // turns vibrato off in the synthesizer; tremolo works alike.
    if (node.Has("vibrato")) {
        layer.vibratoRate = Positive(node["vibrato"]["rate"]);
        layer.vibratoDepth = InRange(node["vibrato"]["depth"], 0, 1);
    }
    // An empty envelope would read as 0 and silence the layer, so a missing gain becomes a
    // constant 1.
    layer.gain = node.Has("gain") ? Envelope::Read(node["gain"]) : Envelope::Constant(1);
    if (node.Has("decay"))
        layer.decay = Positive(node["decay"]);
    if (node.Has("tremolo")) {
        layer.tremoloRate = Positive(node["tremolo"]["rate"]);
        layer.tremoloDepth = InRange(node["tremolo"]["depth"], 0, 1);
    }
    if (node.Has("density"))
        layer.density = Positive(node["density"]);
    if (node.Has("filter")) {
        const RecipeNode filter = node["filter"];
        layer.filter = Choice<FilterType>(filter["type"],
            {{"lowpass", FilterType::Lowpass}, {"highpass", FilterType::Highpass}, {"bandpass", FilterType::Bandpass}});
        layer.cutoff = Envelope::Read(filter["cutoff"]);
        CheckAbove(layer.cutoff, filter["cutoff"], 0);
        if (filter.Has("q"))
            layer.resonance = InRange(filter["q"], 0.3f, 40);
    }
    if (node.Has("formants")) {
        const RecipeNode list = node["formants"];
        for (size_t i = 0; i < list.Size(); ++i) {
            Formant formant;
            formant.frequency = Envelope::Read(list[i]["freq"]);
            CheckAbove(formant.frequency, list[i]["freq"], 0);
            // The synthesizer divides the centre frequency by this width, so it must not be zero.
            formant.width = Positive(list[i]["width"]);
            formant.gain = list[i].Number("gain", 1);
            layer.formants.push_back(formant);
        }
    }
    if (node.Has("repeat")) {
        const RecipeNode repeat = node["repeat"];
        layer.repeat = repeat["count"].Integer();
        if (layer.repeat < 1 || layer.repeat > 200)
            repeat["count"].Fail("must lie in 1 .. 200");
        // The spacing is read even when count is 1, so a repeat group needs both keys.
        layer.every = Positive(repeat["every"]);
        if (repeat.Has("jitter"))
            layer.jitter = InRange(repeat["jitter"], 0, 1);
    }
    return layer;
}

} // namespace

SoundRecipe SoundRecipe::Read(const Recipe& recipe)
{
    const RecipeNode root = recipe.Root();
    SoundRecipe sound;
    sound.file = recipe.File();
    sound.name = root["name"].String();
    // The name becomes part of output file names such as Name.1.wav, so characters that would add
    // folders or extra dots are refused.
    if (sound.name.empty() || sound.name.find_first_of("/\\. ") != std::string::npos)
        root["name"].Fail("expected a plain name (no spaces, dots or slashes)");
    if (root.Has("variants")) {
        sound.variants = root["variants"].Integer();
        if (sound.variants < 1 || sound.variants > 12)
            root["variants"].Fail("must lie in 1 .. 12");
    }
    if (root.Has("seed"))
        sound.seed = static_cast<unsigned>(root["seed"].Integer());
    sound.length = InRange(root["length"], 0.02f, 30);
    if (root.Has("loudness"))
        sound.loudness = InRange(root["loudness"], -40, -6);
    if (root.Has("vary")) {
        const RecipeNode vary = root["vary"];
        // Moving by at most one half keeps the pitch and time factors above zero; the synthesizer
        // divides by the time factor.
        sound.varyPitch = vary.Has("pitch") ? InRange(vary["pitch"], 0, 0.5f) : 0;
        sound.varyTime = vary.Has("time") ? InRange(vary["time"], 0, 0.5f) : 0;
    }
    const RecipeNode layers = root["layers"];
    // An empty list is refused, as the sound would have nothing to mix.
    if (!layers.IsArray() || layers.Size() == 0)
        layers.Fail("expected a list of at least one layer");
    for (size_t i = 0; i < layers.Size(); ++i)
        sound.layers.push_back(ReadLayer(layers[i]));
    return sound;
}

} // namespace Bake
