#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"

namespace Engine {

/// Pixels in memory: 8-bit RGBA, rows from the top down as image files store them.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = Color::Clear());

    /// Reads a PNG (or any format the loader knows) from disk; false with error filled on failure.
    bool Load(const std::string& path, std::string& error);
    /// Reads only the size of an image file; false when it is no picture the loader knows.
    static bool ReadSize(const std::string& path, int& width, int& height);
    /// Reads an encoded image held in memory, as a model file embeds it.
    bool LoadFromMemory(const std::uint8_t* bytes, std::size_t size, std::string& error);
    /// Writes a PNG; false when the file cannot be written.
    bool SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return pixels.empty(); }

    /// The pixel at column x, row y counted from the top.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    std::vector<std::uint8_t>& Pixels() { return pixels; }

    /// Mirrors the rows, to turn a GL read-back (bottom row first) into file order.
    void FlipVertically();

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; ///< width * height * 4 bytes.
};

} // namespace Engine
