/*
 * Rasterises a CanvasDrawList on the CPU into an array of float colours and saves it as PNG. Draw
 * passes each index triple to DrawTriangle, which finds the covered pixels, interpolates uv and
 * colour, fetches a texel through Sample and blends the result over what is already there.
 * Blending makes order matter: later batches and triangles cover earlier ones. Row 0 is the bottom
 * row, so both PNG writers flip the image.
 */
#include "SoftwareCanvas.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "Engine/Canvas/Font.h"

using namespace Engine;

namespace {

// Smooth ramp from 0 at a to 1 at b, flat at both ends; a and b must differ. A quarter of the way
// along gives 0.0625 * 2.5, about 0.16.
float EdgeStep(float a, float b, float x)
{
    const float t = Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// Twice the signed area of the triangle a, b, p: positive when p lies to the left of the line from
// a to b with y up.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Rounds instead of truncating, so 0.5 becomes 128. The clamp keeps the value within a byte.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255)); }

} // namespace

SoftwareCanvas::SoftwareCanvas(int width_, int height_, Color background)
    : width(width_)
    , height(height_)
    , pixels(static_cast<std::size_t>(width_) * height_, background)
{
}

Color SoftwareCanvas::Sample(const CanvasTexture* texture, Vector2 uv) const
{
    // White leaves the vertex colour unchanged when the two are multiplied, so an untextured shape
    // shows its plain tint.
    if (texture == nullptr)
        return Color::White();
    const int w = texture->Width();
    const int h = texture->Height();
    // Texel centres sit at half positions, hence the shift: with w = 4, u = 0.5 gives 1.5,
    // half-way between texels 1 and 2. The clamp repeats the border texels instead of wrapping.
    const float fx = Clamp(uv.x * w - 0.5f, 0.0f, w - 1.0f);
    const float fy = Clamp(uv.y * h - 0.5f, 0.0f, h - 1.0f);
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    // On the last column or row the neighbour is the texel itself, which keeps the read inside the
    // texture.
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const float tx = fx - x0, ty = fy - y0;
    auto texel = [&](int x, int y) {
        const std::uint8_t* p
            = texture->Pixels().data() + (static_cast<std::size_t>(y) * w + x) * texture->BytesPerPixel();
        // One byte per texel is taken as alpha with white colour, so the tint supplies the colour.
        if (texture->PixelFormat() == CanvasTexture::Format::Alpha8)
            return Color(1, 1, 1, p[0] / 255.0f);
        return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    };
    // Filter premultiplied, as the GPU does with straight-alpha textures it is close enough here.
    return Color::Lerp(
        Color::Lerp(texel(x0, y0), texel(x1, y0), tx), Color::Lerp(texel(x0, y1), texel(x1, y1), tx), ty);
}

void SoftwareCanvas::DrawTriangle(const CanvasVertex* v[3], const CanvasDrawState& state)
{
    // The sign is kept on purpose: dividing by it below gives positive weights inside the triangle
    // for either winding.
    const float area = Cross(v[0]->position, v[1]->position, v[2]->position);
    if (std::fabs(area) < 1e-12f)
        return;
    // Starts as an inverted box, which the corners then widen; the starting values never reach
    // past the canvas on the far side.
    float minX = width, minY = height, maxX = 0, maxY = 0;
    for (int i = 0; i < 3; ++i) {
        minX = std::min(minX, v[i]->position.x);
        maxX = std::max(maxX, v[i]->position.x);
        minY = std::min(minY, v[i]->position.y);
        maxY = std::max(maxY, v[i]->position.y);
    }
    // Clipping only shrinks the box. The loops round it outward to whole pixels, so a clip edge at
    // 10.5 still draws pixel 10.
    if (state.clipped) {
        minX = std::max(minX, state.clip.x);
        minY = std::max(minY, state.clip.y);
        maxX = std::min(maxX, state.clip.x + state.clip.width);
        maxY = std::min(maxY, state.clip.y + state.clip.height);
    }
    // Texels per screen pixel, for the distance field's edge softness.
    const Vector2 e1 = v[1]->position - v[0]->position, e2 = v[2]->position - v[0]->position;
    const Vector2 t1 = v[1]->uv - v[0]->uv, t2 = v[2]->uv - v[0]->uv;
    // Solves the two edges for the change of u per pixel. With edges {10, 0} and {0, 10} and u
    // rising 0.1 along the first, it is 0.1 * 10 / 100 = 0.01, or 2.56 texels on a texture 256
    // wide.
    const float dudx = (t1.x * e2.y - t2.x * e1.y) / area;
    const float dvdy = (t2.y * e1.x - t1.y * e2.x) / area;
    const float texels = state.texture != nullptr
        ? 0.5f * (std::fabs(dudx) * state.texture->Width() + std::fabs(dvdy) * state.texture->Height())
        : 1.0f;
    // Grows with the texels per pixel, so text drawn smaller gets a wider ramp in distance values.
    // The 255 brings it to the 0 to 1 range that Sample returns.
    const float softness = texels * (128.0f / Font::DistanceSpread) / 255.0f * 0.7f;

    for (int y = std::max(0, static_cast<int>(std::floor(minY)));
         y < std::min(height, static_cast<int>(std::ceil(maxY))); ++y) {
        for (int x = std::max(0, static_cast<int>(std::floor(minX)));
             x < std::min(width, static_cast<int>(std::ceil(maxX))); ++x) {
            const Vector2 p {x + 0.5f, y + 0.5f};
            const float w0 = Cross(v[1]->position, v[2]->position, p) / area;
            const float w1 = Cross(v[2]->position, v[0]->position, p) / area;
            // The three weights sum to 1, so the last follows from the others. A negative weight
            // means outside; a pixel centre exactly on an edge counts as inside.
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            const Vector2 uv = v[0]->uv * w0 + v[1]->uv * w1 + v[2]->uv * w2;
            const Color tint = v[0]->colour * w0 + v[1]->colour * w1 + v[2]->colour * w2;
            const Color texel = Sample(state.texture, uv);
            Color src;
            if (state.material == CanvasMaterial::DistanceText) {
                const float d = texel.a;
                const float fill = EdgeStep(0.5f - softness, 0.5f + softness, d);
                // The glyph's own edge lies at 0.5 and values fall outward, so an outline width of
                // 0.25 moves the outer edge to 0.25.
                const float edge = 0.5f - state.outlineWidth;
                const float outline = state.outlineWidth > 0 ? EdgeStep(edge - softness, edge + softness, d) : 0;
                const Color outlineColour = state.outlineColour;
                const Color body = tint;
                // The body lies over the outline, which shows only where the fill leaves room.
                // With fill 0.5 and everything else opaque, a = 0.5 + 0.5 = 1 and the body's share
                // is 0.5. The test for a > 0 avoids dividing by zero outside the glyph.
                const float a = fill * body.a + (1 - fill) * outline * outlineColour.a;
                const float bodyShare = a > 0 ? fill * body.a / a : 1;
                src = Color::Lerp(outlineColour, body, bodyShare).WithAlpha(a);
            } else {
                src = texel * tint;
            }
            Color& dst = pixels[static_cast<std::size_t>(y) * width + x];
            // Source-over blending: colour is weighted by the source alpha here, so src must not
            // be premultiplied. Over an opaque background the alpha stays 1.
            dst = Color(src.r * src.a + dst.r * (1 - src.a), src.g * src.a + dst.g * (1 - src.a),
                src.b * src.a + dst.b * (1 - src.a), src.a + dst.a * (1 - src.a));
        }
    }
}

void SoftwareCanvas::Draw(const CanvasDrawList& list)
{
    for (const CanvasBatch& batch : list.Batches()) {
        // Written as i + 2 rather than indexCount - 2, which would wrap round for an unsigned
        // count below 2. One or two leftover indices are ignored.
        for (std::uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
            const CanvasVertex* v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = &list.Vertices()[list.Indices()[batch.firstIndex + i + k]];
            DrawTriangle(v, batch.state);
        }
    }
}

bool SoftwareCanvas::WritePng(const std::string& path) const
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = At(x, height - 1 - y); // PNG rows run top to bottom
            std::uint8_t* out = bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            out[0] = Byte(c.r);
            out[1] = Byte(c.g);
            out[2] = Byte(c.b);
            out[3] = Byte(c.a);
        }
    }
    // The library returns 0 on failure, for instance when the file cannot be opened. The last
    // argument is the row length in bytes.
    return stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}

bool SoftwareCanvas::WriteTexturePng(const CanvasTexture& texture, const std::string& path)
{
    const int w = texture.Width(), h = texture.Height(), bpp = texture.BytesPerPixel();
    std::vector<std::uint8_t> flipped(texture.Pixels().size());
    // Whole rows are copied in the texture's own format, so a one-byte texture is saved as a grey
    // picture. With h = 4, output row 0 comes from row 3.
    const std::size_t row = static_cast<std::size_t>(w) * bpp;
    for (int y = 0; y < h; ++y)
        std::copy_n(texture.Pixels().data() + (h - 1 - y) * row, row, flipped.data() + y * row);
    return stbi_write_png(path.c_str(), w, h, bpp, flipped.data(), static_cast<int>(row)) != 0;
}
