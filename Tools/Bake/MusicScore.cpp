/*
 * Turns a recipe into a flat list of timed notes. Read checks the settings, key and parts, then
 * walks the form section by section: chord numerals become scale tones, written melody and bass
 * lines become notes, and AddChords spreads the chords into a pattern for the parts that follow
 * them. Pitches stay relative to the tonic until KeyOf makes them MIDI keys. Each section starts
 * at the beats summed so far, so its chords and lines must fill it exactly. Faults go through
 * RecipeNode::Fail, and the code after such calls relies on it not returning.
 */
#include "Tools/Bake/MusicScore.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>

namespace Bake {

namespace {

// Semitones above the tonic for degrees 1 to 7; the minor is the natural one, with a lowered
// seventh.
constexpr std::array<int, 7> majorSteps {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> minorSteps {0, 2, 3, 5, 7, 8, 10};

struct Key {
    int tonic = 0; ///< semitones above C
    const std::array<int, 7>* steps = &majorSteps;

    /// Semitones above the tonic of a scale degree counted from 0, any number of octaves away.
    int Degree(int degree) const
    {
        // Rounds down rather than towards zero, so the index stays in 0 .. 6 for negative degrees
        // too: -1 gives octave -1 and index 6, in major 11 - 12 = -1. Degree 8 gives octave 1 and
        // index 1, so 2 + 12 = 14.
        const int octave = static_cast<int>(std::floor(degree / 7.0));
        return (*steps)[static_cast<size_t>(degree - octave * 7)] + 12 * octave;
    }
};

Key ReadKey(const RecipeNode& node)
{
    static const std::map<std::string, int> tonics {{"C", 0}, {"C#", 1}, {"Db", 1}, {"D", 2}, {"Eb", 3}, {"E", 4},
        {"F", 5}, {"F#", 6}, {"Gb", 6}, {"G", 7}, {"Ab", 8}, {"A", 9}, {"Bb", 10}, {"B", 11}};
    std::string text = node.String();
    Key key;
    // "Bbm" becomes minor with tonic "Bb". Names are matched exactly, including case, and only the
    // spellings in the table are known.
    if (text.size() > 1 && text.back() == 'm') {
        key.steps = &minorSteps;
        text.pop_back();
    }
    const auto found = tonics.find(text);
    if (found == tonics.end())
        node.Fail("expected a key such as \"F\", \"Bb\" or \"Dm\"");
    key.tonic = found->second;
    return key;
}

std::vector<std::string> Tokens(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> tokens;
    // Bar lines are for the reader and aren't checked against the meter. They are dropped only
    // when they stand alone: "2|" stays one token and is later refused.
    for (std::string token; in >> token;)
        if (token != "|")
            tokens.push_back(token);
    return tokens;
}

/// Splits "token:beats"; without a length the token lasts `fallback` beats.
double Length(std::string& token, double fallback, const RecipeNode& node)
{
    // The token is cut in place, so the caller goes on with the bare name: "5,:2" returns 2 and
    // leaves "5,".
    const size_t colon = token.find(':');
    if (colon == std::string::npos)
        return fallback;
    double beats = 0;
    try {
        beats = std::stod(token.substr(colon + 1));
    } catch (const std::exception&) {
        node.Fail("\"" + token + "\": expected a length in beats after ':'");
    }
    // Written as a negation so that NaN, which std::stod accepts, is refused as well.
    if (!(beats > 0))
        node.Fail("\"" + token + "\": the length must be above 0");
    token.resize(colon);
    return beats;
}

/// A melody note: accidental, degree 1-7, octave marks (' up, , down). Returns semitones above the tonic.
int MelodyPitch(const std::string& token, const Key& key, const RecipeNode& node)
{
    // In a major key "b3'" reads as shift -1, degree 2 and octave 1, giving 4 - 1 + 12 = 15. The
    // accidental is applied after the scale lookup, so it can reach notes outside the scale.
    size_t at = 0;
    int shift = 0;
    if (at < token.size() && (token[at] == '#' || token[at] == 'b'))
        shift = token[at++] == '#' ? 1 : -1;
    if (at >= token.size() || token[at] < '1' || token[at] > '7')
        node.Fail("\"" + token + "\": expected a scale degree 1-7, or r for a rest");
    const int degree = token[at++] - '1';
    int octave = 0;
    for (; at < token.size(); ++at) {
        if (token[at] == '\'')
            ++octave;
        else if (token[at] == ',')
            --octave;
        else
            node.Fail("\"" + token + "\": unexpected '" + std::string(1, token[at]) + "'");
    }
    return key.Degree(degree) + shift + 12 * octave;
}

/// A chord as roman numeral: I to VII (either case), then optional 7. Returns its degree from 0.
int ChordDegree(std::string token, bool& seventh, const RecipeNode& node)
{
    // The 7 is taken off first so that the rest can be matched whole: "V7" sets `seventh` and
    // returns 4. Upper and lower case mean the same here; whether a chord is major or minor
    // follows from the scale, not from how the numeral is written.
    seventh = !token.empty() && token.back() == '7';
    if (seventh)
        token.pop_back();
    std::string upper = token;
    std::transform(
        upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    static const std::array<const char*, 7> numerals {"I", "II", "III", "IV", "V", "VI", "VII"};
    for (size_t i = 0; i < numerals.size(); ++i)
        if (upper == numerals[i])
            return static_cast<int>(i);
    node.Fail("\"" + token + "\": expected a chord as a roman numeral I-VII, with 7 for a seventh");
}

struct Chord {
    double start;
    double length;
    std::vector<int> tones; ///< semitones above the tonic, root first
};

// `octave` and `style` are the defaults for this kind of part and apply where the recipe gives
// none. The style isn't checked here but in AddChords, since a section may replace it.
ScorePart ReadPart(const std::string& name, const RecipeNode& node, int octave, const std::string& style)
{
    ScorePart part;
    part.name = name;
    part.program = node["program"].Integer();
    if (part.program < 0 || part.program > 127)
        node["program"].Fail("a General MIDI program lies in 0 .. 127");
    part.volume = node.Has("volume") ? node["volume"].Integer() : 100;
    part.pan = node.Has("pan") ? node["pan"].Integer() : 64;
    part.octave = node.Has("octave") ? node["octave"].Integer() : octave;
    if (part.volume < 0 || part.volume > 127 || part.pan < 0 || part.pan > 127)
        node.Fail("volume and pan lie in 0 .. 127");
    if (part.octave < 1 || part.octave > 8)
        node["octave"].Fail("must lie in 1 .. 8");
    part.style = node.String("style", style);
    return part;
}

// Octave 5 in C puts the tonic on 60; octave 3 in F puts it on 36 + 5 = 41. The result may leave 0
// .. 127, which Read checks at the end.
int KeyOf(const ScorePart& part, const Key& key, int semitones) { return 12 * part.octave + key.tonic + semitones; }

/// Plays the chords of a section in one of the accompaniment patterns.
void AddChords(const ScorePart& part, int channel, const Key& key, const std::vector<Chord>& chords,
    const RecipeNode& node, std::vector<ScoreNote>& notes)
{
    // Every chord needs at least its root, third and fifth, as Read builds them; a seventh is an
    // optional fourth tone that only block and pluck play. The 1e-9 in the loops below keeps
    // rounding in a length from adding an extra note.
    for (const Chord& chord : chords) {
        if (part.style == "block") {
            for (int tone : chord.tones)
                notes.push_back({channel, KeyOf(part, key, tone), 62, chord.start, chord.length});
        } else if (part.style == "arpeggio") {
            // Up and back down in eighths: root, third, fifth, octave, fifth, third...
            const std::array<int, 6> order {0, 1, 2, 3, 2, 1};
            for (int i = 0; i * 0.5 < chord.length - 1e-9; ++i) {
                const int step = order[static_cast<size_t>(i) % order.size()];
                // Step 3 is the root an octave up, not tones[3], which a plain triad doesn't have.
                const int tone = step == 3 ? chord.tones[0] + 12 : chord.tones[static_cast<size_t>(step)];
                notes.push_back({channel, KeyOf(part, key, tone), i % 2 == 0 ? 66 : 56, chord.start + i * 0.5, 0.5});
            }
        } else if (part.style == "pluck") {
            // The chord on the off-beats, short, as fingers on strings.
            for (int beat = 0; beat < chord.length - 1e-9; ++beat)
                for (int tone : chord.tones)
                    notes.push_back(
                        {channel, KeyOf(part, key, tone), beat % 2 ? 58 : 66, chord.start + beat + 0.5, 0.4});
        } else if (part.style == "root") {
            // Root on the first beat, fifth half way through.
            const double half = chord.length / 2;
            notes.push_back({channel, KeyOf(part, key, chord.tones[0]), 84, chord.start, half});
            notes.push_back({channel, KeyOf(part, key, chord.tones[2] - 12), 74, chord.start + half, half});
        } else if (part.style == "walk") {
            // Indices into the tones, giving root, low fifth, third, low fifth: in C major 0, -5,
            // 4, -5 for I. A chord longer than four beats starts the round again.
            const std::array<int, 4> walk {0, 2, 1, 2};
            for (int beat = 0; beat < chord.length - 1e-9; ++beat) {
                const int step = walk[static_cast<size_t>(beat) % walk.size()];
                const int tone = step == 0 ? chord.tones[0] : step == 1 ? chord.tones[1] : chord.tones[2] - 12;
                notes.push_back({channel, KeyOf(part, key, tone), beat == 0 ? 84 : 70, chord.start + beat, 0.9});
            }
        } else {
            node.Fail("unknown style \"" + part.style + "\" (one of arpeggio, block, pluck, root, walk)");
        }
    }
}

} // namespace

MusicScore MusicScore::Read(const Recipe& recipe)
{
    const RecipeNode root = recipe.Root();
    MusicScore score;
    score.file = recipe.File();
    score.name = root["name"].String();
    if (score.name.empty() || score.name.find_first_of("/\\. ") != std::string::npos)
        root["name"].Fail("expected a plain name (no spaces, dots or slashes)");
    score.tempo = root["tempo"].Number();
    if (score.tempo < 30 || score.tempo > 240)
        root["tempo"].Fail("must lie in 30 .. 240 beats a minute");
    score.beatsPerBar = root.Has("meter") ? root["meter"].Integer() : 4;
    if (score.beatsPerBar < 2 || score.beatsPerBar > 12)
        root["meter"].Fail("must lie in 2 .. 12 beats a bar");
    score.loudness = root.Number("loudness", -18);
    if (score.loudness < -40 || score.loudness > -8)
        root["loudness"].Fail("must lie in -40 .. -8 dBFS");
    const Key key = ReadKey(root["key"]);

    const RecipeNode parts = root["parts"];
    const std::array<const char*, 3> names {"melody", "chords", "bass"};
    const std::array<int, 3> octaves {5, 4, 3};
    const std::array<const char*, 3> styles {"", "block", "root"};
    // Parts are stored in this fixed order, whatever order the recipe lists them in, and the
    // position becomes the channel. With only melody and bass, the bass is on channel 1.
    for (size_t i = 0; i < names.size(); ++i)
        if (parts.Has(names[i]))
            score.parts.push_back(ReadPart(names[i], parts[names[i]], octaves[i], styles[i]));
    for (const std::string& name : parts.Keys())
        if (std::find(names.begin(), names.end(), name) == names.end())
            parts[name].Fail("unknown part (one of melody, chords, bass)");
    if (score.parts.empty())
        parts.Fail("expected at least one part");

    const RecipeNode sections = root["sections"];
    const RecipeNode form = root["form"];
    const std::vector<std::string> order = Tokens(form.String());
    if (order.empty())
        form.Fail("expected the sections in order, such as \"A A B A\"");
    // A section named twice in the form is laid out twice, each time from its own start.
    for (const std::string& name : order) {
        if (!sections.Has(name))
            form.Fail("no section \"" + name + "\"");
        const RecipeNode section = sections[name];
        const double bars = section["bars"].Integer();
        if (bars < 1)
            section["bars"].Fail("must be at least 1");
        const double span = bars * score.beatsPerBar;
        const double start = score.beats;

        std::vector<Chord> chords;
        if (section.Has("chords")) {
            double at = 0;
            for (std::string token : Tokens(section["chords"].String())) {
                const double length = Length(token, score.beatsPerBar, section["chords"]);
                bool seventh = false;
                const int degree = ChordDegree(token, seventh, section["chords"]);
                Chord chord {start + at, length, {}};
                // Stacks every other scale degree, so the key decides the chord's colour: V takes
                // degrees 4, 6 and 8, which is 7, 11, 14 in major but 7, 10, 14 in minor. A
                // seventh adds degree 10, 17 in both.
                for (int step : {0, 2, 4})
                    chord.tones.push_back(key.Degree(degree + step));
                if (seventh)
                    chord.tones.push_back(key.Degree(degree + 6));
                chords.push_back(chord);
                at += length;
            }
            // The tolerance lets lengths such as thirds of a beat add up with a little rounding.
            // Four bars of 4 need 16 beats in total.
            if (std::fabs(at - span) > 1e-6)
                section["chords"].Fail(fmt::format("the chords last {} beats, the section {}", at, span));
        }
        for (size_t p = 0; p < score.parts.size(); ++p) {
            // A copy, so that a style set by this section doesn't carry over into the next.
            ScorePart part = score.parts[p];
            const int channel = static_cast<int>(p);
            const std::string field = part.name == "melody" ? "melody" : part.name;
            if (section.Has("styles") && section["styles"].Has(part.name))
                part.style = section["styles"][part.name].String();
            // A part written out in notes plays them; chords and bass otherwise follow the chords.
            if (section.Has(field) && (part.name == "melody" || part.name == "bass")) {
                const RecipeNode line = section[field];
                double at = 0;
                for (std::string token : Tokens(line.String())) {
                    const double length = Length(token, 1, line);
                    if (token != "r") {
                        // The first beat of each bar is stressed: in a meter of 4, notes at 0, 4
                        // and 8 get 96 and those between get 84.
                        const int velocity = std::fmod(at, score.beatsPerBar) < 1e-6 ? 96 : 84;
                        score.notes.push_back(
                            {channel, KeyOf(part, key, MelodyPitch(token, key, line)), velocity, start + at, length});
                    }
                    // Rests advance the time too, and count towards the section's length.
                    at += length;
                }
                if (std::fabs(at - span) > 1e-6)
                    line.Fail(fmt::format("the notes last {} beats, the section {}", at, span));
            } else if (part.name != "melody" && !chords.empty()) {
                AddChords(part, channel, key, chords, section, score.notes);
            }
        }
        // Moved on only after all parts are written, since they share the same start. A melody
        // without a line in this section is silent for its span.
        score.beats += span;
    }
    // Checked on the finished keys, because octave, tonic and octave marks add up: octave 8 in C
    // with "1'''" gives 96 + 36 = 132.
    for (const ScoreNote& note : score.notes)
        if (note.key < 0 || note.key > 127)
            root.Fail(fmt::format("a note falls outside the keyboard (key {})", note.key));
    // Notes were added part by part within each section. The stable sort merges them by time and
    // keeps that part order where starts are equal.
    std::stable_sort(score.notes.begin(), score.notes.end(),
        [](const ScoreNote& a, const ScoreNote& b) { return a.start < b.start; });
    return score;
}

} // namespace Bake
