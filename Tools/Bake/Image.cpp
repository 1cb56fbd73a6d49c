/*
 * Stores pictures as RGBA bytes, row after row, and turns them into PNG data in memory. Set and
 * Get convert between float colours and bytes, while Paste and the two halving methods work on the
 * bytes directly. The encoders hand the bytes to stb_image_write, which packs them through the
 * zlib function defined ahead of its include and delivers the result through Append. WriteFile
 * then puts finished bytes on disk. Set and Get do no bounds check, so x and y have to lie inside
 * the picture.
 */
#include "Tools/Bake/Image.h"

// Kept private to this file, so that the engine's own copy can link beside it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <zlib.h>

#include <cstdlib>

namespace {

/// The writer's own deflate is quick but loose; pictures are baked once and shipped, so they are
/// packed as tightly as the standard deflate allows.
unsigned char* Deflate(unsigned char* data, int length, int* outLength, int /*quality*/)
{
    // The bound is the worst case for this length, so the output always fits; size goes in as the
    // capacity and comes back as the bytes used.
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    // A null return makes the writer report failure, which the encoders turn into an exception.
    // free accepts the null of a failed malloc.
    if (!out || compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_COMPRESSION) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    // The writer releases this buffer with free, so it has to come from malloc.
    return out;
}

} // namespace

// Has to stand before the include, where the writer's body is compiled and picks its compressor by
// this macro.
#define STBIW_ZLIB_COMPRESS Deflate
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace Bake {

using Engine::Color;

namespace {

// Clamping first keeps bright values from wrapping: 1.2 gives 255, and 0.5 gives 127.5, which
// rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Append(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

} // namespace

Image::Image(int width_, int height_, Color fill)
    : width(width_)
    , height(height_)
    , pixels(static_cast<size_t>(width_) * height_ * 4)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Set(x, y, fill);
}

void Image::Set(int x, int y, Color c)
{
    // y is widened before the product, so large pictures do not overflow int. At width 10, pixel
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Image::Get(int x, int y) const
{
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Image::Sample(float u, float v) const
{
    // Pixel centres lie at half units: at width 4, u = 0.5 gives 1.5, an even blend of pixels 1
    // and 2. The picture needs at least one pixel each way, or the clamp's bounds cross.
    const float fx = std::clamp(u * width - 0.5f, 0.0f, width - 1.0f);
    const float fy = std::clamp(v * height - 0.5f, 0.0f, height - 1.0f);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
    const float tx = fx - x0, ty = fy - y0;
    const Color a = Get(x0, y0), b = Get(x1, y0), c = Get(x0, y1), d = Get(x1, y1);
    auto mix = [](Color p, Color q, float t) {
        return Color(p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t);
    };
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

void Image::Paste(const Image& other, int x0, int y0)
{
    // Parts that hang over an edge are dropped, so negative offsets work. Alpha is copied, not
    // blended.
    for (int y = 0; y < other.height; ++y)
        for (int x = 0; x < other.width; ++x)
            if (x0 + x >= 0 && x0 + x < width && y0 + y >= 0 && y0 + y < height)
                std::copy_n(&other.pixels[(static_cast<size_t>(y) * other.width + x) * 4], 4,
                    &pixels[(static_cast<size_t>(y0 + y) * width + x0 + x) * 4]);
}

Image Image::Halved() const
{
    // An odd last row or column is left out: 5 wide becomes 2.
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += pixels[(static_cast<size_t>(y * 2 + k / 2) * width + static_cast<size_t>(x) * 2 + k % 2) * 4
                        + c];
                // Adding 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42 and give 11.
                half.pixels[(static_cast<size_t>(y) * half.width + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return half;
}

Image Image::HalvedByCoverage() const
{
    Image half(width / 2, height / 2, Engine::Color(0, 0, 0, 0));
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            int alpha = 0, colour[3] = {};
            for (int k = 0; k < 4; ++k) {
                const uint8_t* p
                    = &pixels[(static_cast<size_t>(y * 2 + k / 2) * width + static_cast<size_t>(x) * 2 + k % 2) * 4];
                alpha += p[3];
                for (int c = 0; c < 3; ++c)
                    colour[c] += p[c] * p[3];
            }
            uint8_t* out = &half.pixels[(static_cast<size_t>(y) * half.width + x) * 4];
            // One opaque pixel of 200 among three clear ones gives (51000 + 127) / 255 = 200, with
            // alpha 64. A wholly clear block skips the division and stays transparent black.
            for (int c = 0; c < 3 && alpha > 0; ++c)
                out[c] = static_cast<uint8_t>((colour[c] + alpha / 2) / alpha);
            out[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    return half;
}

std::vector<uint8_t> Image::EncodePngWithAlpha() const
{
    std::vector<uint8_t> out;
    if (!stbi_write_png_to_func(Append, &out, width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error("PNG encoding failed");
    return out;
}

std::vector<uint8_t> Image::EncodePng() const
{
    // Every picture here is opaque; three channels keep the files small.
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < pixels.size(); i += 4)
        rgb.insert(rgb.end(), {pixels[i], pixels[i + 1], pixels[i + 2]});
    std::vector<uint8_t> out;
    if (!stbi_write_png_to_func(Append, &out, width, height, 3, rgb.data(), width * 3))
        throw std::runtime_error("PNG encoding failed");
    return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // The temporary name lies in the same folder, so the rename stays on one volume.
    const std::filesystem::path temporary = path.string() + ".part";
    {
        // The inner braces close the file before the rename, which some platforms refuse on an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

} // namespace Bake
