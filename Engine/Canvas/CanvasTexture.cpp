/*
 * Holds a CPU pixel buffer whose contents may still arrive through a future. Pixel reads and
 * changes go through Settle, which swaps the finished buffer in first, so the code after it works
 * on one settled vector. Write and Resize raise version once the new data is in place.
 */
#include "Engine/Canvas/CanvasTexture.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "Engine/Core/Log.h"

namespace Engine {

namespace {

std::atomic<int> nextTextureId {1};

} // namespace

// Both sizes are at least 1 and the buffer starts zeroed. It is sized from format, width and
// height, so those members must stay declared before pixels.
CanvasTexture::CanvasTexture(Format format_, int width_, int height_)
    : id(nextTextureId++)
    , format(format_)
    , width(std::max(1, width_))
    , height(std::max(1, height_))
    , pixels(static_cast<std::size_t>(width) * height * BytesPerPixel(), 0)
{
}

void CanvasTexture::Write(int x, int y, int w, int h, const std::uint8_t* source)
{
    // A block that does not fit entirely is dropped whole, with no clipping and no version change.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height)
        return;
    const std::size_t row = static_cast<std::size_t>(w) * BytesPerPixel();
    for (int line = 0; line < h; ++line)
        std::memcpy(PixelAt(x, y + line), source + line * row, row);
    ++version;
}

void CanvasTexture::SetPending(std::future<std::vector<std::uint8_t>> made) { pending = std::move(made); }

void CanvasTexture::Settle() const
{
    if (!pending.valid())
        return;
    std::vector<std::uint8_t> made = pending.get();
    if (made.size() == pixels.size())
        pixels = std::move(made);
    else
        Log::Warning("A picture of {}x{} pixels could not be read", width, height);
}

void CanvasTexture::Resize(int newWidth, int newHeight)
{
    // Settle compares byte counts with the old size, so it must run before the size changes.
    Settle();
    newWidth = std::max(newWidth, width);
    newHeight = std::max(newHeight, height);
    std::vector<std::uint8_t> grown(static_cast<std::size_t>(newWidth) * newHeight * BytesPerPixel(), 0);
    const std::size_t row = static_cast<std::size_t>(width) * BytesPerPixel();
    // Rows move because the stride grows: from 4 to 8 one-byte pixels wide, row 1 goes from offset
    // 4 to 8.
    for (int line = 0; line < height; ++line)
        std::memcpy(grown.data() + static_cast<std::size_t>(line) * newWidth * BytesPerPixel(),
            pixels.data() + line * row, row);
    pixels = std::move(grown);
    width = newWidth;
    height = newHeight;
    ++version;
}

} // namespace Engine
