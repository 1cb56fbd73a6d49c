/*
 * Looks a glyph up by font and index, and on a miss renders it, packs it into one of two textures,
 * copies the pixels in and remembers the place. Glyphs without pixels are stored too, with no
 * texture, so they are rendered once. Entries are not erased and map nodes do not move, so a
 * returned pointer stays valid while the atlas lives.
 */
#include "Engine/Canvas/GlyphAtlas.h"

#include "Engine/Canvas/Font.h"
#include "Engine/Core/Log.h"

namespace Engine {

GlyphAtlas::GlyphAtlas()
    : distance(std::make_unique<CanvasTexture>(CanvasTexture::Format::Alpha8, DistanceSize, DistanceSize))
    , colourTexture(std::make_unique<CanvasTexture>(CanvasTexture::Format::Rgba8, ColourSize, ColourSize))
    , distancePacker(DistanceSize, DistanceSize)
    , colourPacker(ColourSize, ColourSize)
{
    // The packers are capped at the size of the fixed textures, which the stored coordinates are
    // divided by.
    distancePacker.maxHeight = DistanceSize;
    colourPacker.maxHeight = ColourSize;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Font& font, std::uint32_t glyph)
{
    const auto key = std::make_pair(font.Id(), glyph);
    if (const auto found = entries.find(key); found != entries.end())
        return &found->second;

    GlyphBitmap bitmap;
    if (!font.Render(glyph, bitmap))
        return nullptr;
    Entry entry;
    entry.colour = bitmap.colour;
    entry.plane = {bitmap.left, bitmap.bottom, bitmap.emWidth, bitmap.emHeight};
    if (bitmap.width > 0 && bitmap.height > 0) {
        CanvasTexture& texture = bitmap.colour ? *colourTexture : *distance;
        AtlasPacker& packer = bitmap.colour ? colourPacker : distancePacker;
        AtlasPacker::Place place;
        if (!packer.Insert(bitmap.width, bitmap.height, place)) {
            // One flag serves both textures, so the warning appears once in total.
            if (!reportedFull) {
                reportedFull = true;
                Log::Warning("The glyph atlas is full; further new glyphs are not drawn");
            }
            return nullptr;
        }
        texture.Write(place.x, place.y, bitmap.width, bitmap.height, bitmap.pixels.data());
        const float w = static_cast<float>(texture.Width());
        const float h = static_cast<float>(texture.Height());
        entry.texture = &texture;
        // A place at x 512 in a texture 2048 wide becomes 0.25.
        entry.uv = {place.x / w, place.y / h, bitmap.width / w, bitmap.height / h};
    }
    return &entries.emplace(key, entry).first->second;
}

} // namespace Engine
