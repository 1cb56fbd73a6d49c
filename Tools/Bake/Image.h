#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"

namespace Bake {

/// An 8-bit RGBA picture, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int width, int height, Engine::Color fill = {0, 0, 0, 1});

    void Set(int x, int y, Engine::Color c);
    Engine::Color Get(int x, int y) const;
    /// Bilinear, clamped at the edges; u and v in [0, 1], v down.
    Engine::Color Sample(float u, float v) const;
    /// Copies another picture in with its top left at (x, y).
    void Paste(const Image& other, int x, int y);
    /// Halves the size by averaging 2x2 blocks (for smooth edges after drawing large).
    Image Halved() const;
    /// The same for a picture with transparent parts: colours are averaged by their coverage, so
    /// edges do not darken toward the transparent background.
    Image HalvedByCoverage() const;

    /// The PNG file's bytes (RGB: alpha is dropped); the same picture always gives the same bytes.
    std::vector<uint8_t> EncodePng() const;
    /// The PNG file's bytes with the alpha channel.
    std::vector<uint8_t> EncodePngWithAlpha() const;
};

/// Writes a file by way of a temporary name, so an interrupted bake never leaves half a file.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

} // namespace Bake
