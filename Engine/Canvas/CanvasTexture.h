#pragma once

#include <cstdint>
#include <future>
#include <vector>

namespace Engine {

/// Pixels the canvas draws from, kept on the CPU. The renderer uploads a texture again whenever
/// its version changes. Rows run bottom to top, as texture coordinates do.
class CanvasTexture {
public:
    enum class Format {
        Alpha8, ///< One byte per pixel: coverage or a signed distance, see the batch's material.
        Rgba8   ///< Straight (not premultiplied) alpha.
    };

    CanvasTexture(Format format, int width, int height);

    int Id() const { return id; }
    Format PixelFormat() const { return format; }
    int Width() const { return width; }
    int Height() const { return height; }
    int BytesPerPixel() const { return format == Format::Alpha8 ? 1 : 4; }
    const std::vector<std::uint8_t>& Pixels() const
    {
        Settle();
        return pixels;
    }
    /// Rises on every change of size or content.
    std::uint64_t Version() const { return version; }

    /// Copies a block of pixels in this texture's format; rows of `source` run bottom to top.
    void Write(int x, int y, int w, int h, const std::uint8_t* source);
    /// Grows the texture; the old pixels keep their place at the bottom left.
    void Resize(int newWidth, int newHeight);
    std::uint8_t* PixelAt(int x, int y)
    {
        Settle();
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * BytesPerPixel();
    }
    /// Pixels still being made elsewhere (a picture decoding on another thread): the first look at
    /// the pixels, or the first change, waits for them. All of them or none (the texture stays
    /// clear, with a warning).
    void SetPending(std::future<std::vector<std::uint8_t>> made);

private:
    void Settle() const;

    int id;
    Format format;
    int width;
    int height;
    mutable std::vector<std::uint8_t> pixels;
    mutable std::future<std::vector<std::uint8_t>> pending;
    std::uint64_t version = 1;
};

} // namespace Engine
