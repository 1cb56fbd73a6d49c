#pragma once

#include <filesystem>
#include <vector>

#include "Tools/Bake/MusicScore.h"

namespace Bake {

/// Plays scores through a General MIDI sound font into stereo samples that loop without a seam.
class MusicRenderer {
public:
    static constexpr int sampleRate = 48000;
    /// Seconds rendered past the end of the form, for notes and the room to ring out.
    static constexpr double tail = 4.0;

    /// The sound font to use: MEADOWPAW_SOUNDFONT when set, else the General MIDI font the setup installs.
    /// Empty when none is there.
    static std::filesystem::path FindSoundFont();

    /// Frames in one pass of the form.
    static size_t Frames(const MusicScore& score);
    /// One pass of the form, interleaved left and right, with the ringing after its end added back onto its
    /// start, so that playing it over and over sounds like one piece. Matched to the score's loudness.
    static std::vector<float> Render(const MusicScore& score, const std::filesystem::path& soundFont);
};

} // namespace Bake
