/*
 * Holds an image as tightly packed RGBA bytes and moves it between memory and image files through
 * stb_image. Both loaders ask for four channels and copy the decoded data into the vector, so
 * pixel access, flipping and saving can rely on one layout. Pixel reads and writes outside the
 * image are harmless: a read gives the clear colour and a write does nothing.
 */
#include "Engine/Rendering/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace Engine {

namespace {

// Clamping first keeps the cast within a byte, and rounding picks the nearest step: 0.5 becomes
// 127.5 and is stored as 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f)); }

} // namespace

// The buffer is sized from the clamped members, which are declared before it; a negative side
// counts as 0 and gives an empty bitmap.
Bitmap::Bitmap(int width_, int height_, Color fill)
    : width(std::max(width_, 0))
    , height(std::max(height_, 0))
    , pixels(static_cast<std::size_t>(width) * height * 4)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(x, y, fill);
}

bool Bitmap::Load(const std::string& path, std::string& error)
{
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels whatever the file holds; channels receives the file's
    // own count and isn't used.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        // Returning here leaves the earlier size and pixels as they were.
        error = path + ": " + stbi_failure_reason();
        return false;
    }
    width = w;
    height = h;
    pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    // The decoder's buffer belongs to the caller and is freed once its bytes are copied.
    stbi_image_free(data);
    return true;
}

bool Bitmap::ReadSize(const std::string& path, int& width, int& height)
{
    int channels = 0;
    return stbi_info(path.c_str(), &width, &height, &channels) != 0 && width > 0 && height > 0;
}

bool Bitmap::LoadFromMemory(const std::uint8_t* bytes, std::size_t size, std::string& error)
{
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data) {
        error = stbi_failure_reason();
        return false;
    }
    width = w;
    height = h;
    pixels.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool Bitmap::SavePng(const std::string& path) const
{
    if (pixels.empty())
        return false;
    return stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
}

Color Bitmap::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return Color::Clear();
    // Four bytes a pixel, row by row: at width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 =
    // 92.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Bitmap::SetPixel(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

void Bitmap::FlipVertically()
{
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Stopping at half the height keeps rows from being swapped back. With 5 rows, 0 and 4 swap, 1
    // and 3 swap, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = &pixels[y * row];
        std::uint8_t* bottom = &pixels[(height - 1 - y) * row];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
}

} // namespace Engine
