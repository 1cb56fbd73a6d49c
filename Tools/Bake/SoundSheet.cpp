/*
 * Draws each variant as one row of a picture, with the guide lines first and the waveform over
 * them. All rows share one time scale, set by the longest variant, so their lengths can be
 * compared by eye.
 */
#include "Tools/Bake/SoundSheet.h"

#include <algorithm>
#include <cmath>

#include "Tools/Bake/SoundSynth.h"

namespace Bake {

Image SoundSheet::Draw(const std::vector<std::vector<float>>& variants, float loudness, int width, int rowHeight)
{
    constexpr int gap = 6;
    const int rows = static_cast<int>(variants.size());
    Image image(width, rows * (rowHeight + gap) + gap, {0.98f, 0.95f, 0.88f, 1});
    // Starting at 1 keeps the time scale above zero when every variant is empty.
    size_t longest = 1;
    for (const auto& samples : variants)
        longest = std::max(longest, samples.size());
    // Turns decibels into linear amplitude: -20 gives 0.1.
    const float rms = std::pow(10.0f, loudness / 20);
    for (int r = 0; r < rows; ++r) {
        const int top = gap + r * (rowHeight + gap);
        const float middle = top + rowHeight * 0.5f;
        // The spare pixel keeps full scale inside the row: at height 110, values 1 and -1 land 1
        // and 109 pixels below its top.
        const float half = rowHeight * 0.5f - 1;
        auto y = [&](float value) { return static_cast<int>(std::lround(middle - value * half)); };
        for (int x = 0; x < width; ++x) {
            for (int yy = top; yy < top + rowHeight; ++yy)
                image.Set(x, yy, {1, 1, 1, 1});
            for (float level : {1.0f, -1.0f})
                image.Set(x, y(level), {0.55f, 0.55f, 0.55f, 1});
            // Three pixels on and three off make these guides dashed.
            if (x % 6 < 3) {
                for (float level : {SoundSynth::ceiling, -SoundSynth::ceiling})
                    image.Set(x, y(level), {0.9f, 0.3f, 0.25f, 1});
                for (float level : {rms, -rms})
                    image.Set(x, y(level), {0.3f, 0.7f, 0.35f, 1});
            }
            image.Set(x, y(0), {0.8f, 0.8f, 0.8f, 1});
        }
        const auto& samples = variants[static_cast<size_t>(r)];
        const double perColumn = static_cast<double>(longest) / width;
        for (int x = 0; x < width; ++x) {
            const auto begin = static_cast<size_t>(x * perColumn);
            // The extra sample gives every column something to draw when there are fewer samples
            // than pixels.
            const auto end = std::min(samples.size(), static_cast<size_t>((x + 1) * perColumn) + 1);
            if (begin >= end)
                continue;
            const auto [low, high] = std::minmax_element(
                samples.begin() + static_cast<long>(begin), samples.begin() + static_cast<long>(end));
            // Pixel rows count downwards, so the highest sample has the smallest y.
            for (int yy = y(*high); yy <= y(*low); ++yy)
                image.Set(x, yy, {0.2f, 0.35f, 0.75f, 1});
        }
    }
    return image;
}

} // namespace Bake
