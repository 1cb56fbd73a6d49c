#pragma once

#include <string>
#include <vector>

#include "Tools/Bake/Recipe.h"

namespace Bake {

/// One note to play: General MIDI channel, key, strength and times in beats from the start.
struct ScoreNote {
    int channel = 0;
    int key = 60;      ///< MIDI key, 60 = middle C
    int velocity = 90; ///< 1..127
    double start = 0;  ///< beats
    double length = 1; ///< beats
};

/// An instrument of a score and how it plays the chords or the melody.
struct ScorePart {
    std::string name;  ///< "melody", "chords" or "bass"
    int program = 0;   ///< General MIDI program, 0..127
    int volume = 100;  ///< 0..127
    int pan = 64;      ///< 0 left .. 127 right
    int octave = 5;    ///< octave of degree 1 (5 = from middle C)
    std::string style; ///< how chords and bass are played
};

/// A piece of music written as sections of melody over chords, played in a form such as A A B A.
/// The notes come out already laid end to end; the piece loops from its end to its start.
struct MusicScore {
    std::string name;
    std::string file;
    double tempo = 100; ///< beats a minute
    int beatsPerBar = 4;
    float loudness = -18; ///< dBFS over the whole piece
    std::vector<ScorePart> parts;
    std::vector<ScoreNote> notes;
    double beats = 0; ///< length of one pass of the form

    /// Reads a recipe of kind "score"; faults name the file and the value.
    static MusicScore Read(const Recipe& recipe);
};

} // namespace Bake
