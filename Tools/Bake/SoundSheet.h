#pragma once

#include <vector>

#include "Tools/Bake/Image.h"

namespace Bake {

/// A picture of a sound's variants for people to check levels and fades: one waveform a row, with
/// guides at full scale, at the ceiling and at the loudness the set is matched to.
class SoundSheet {
public:
    static Image Draw(
        const std::vector<std::vector<float>>& variants, float loudness, int width = 900, int rowHeight = 110);
};

} // namespace Bake
