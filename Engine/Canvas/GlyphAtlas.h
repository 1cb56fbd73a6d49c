#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "Engine/Canvas/AtlasPacker.h"
#include "Engine/Canvas/CanvasTexture.h"
#include "Engine/Math/Rect.h"

namespace Engine {

class Font;

/// Glyphs rendered on first use into two textures of fixed size: distance fields for outline
/// fonts and colour bitmaps for emoji. Sizes never change, so texture coordinates handed out
/// stay valid for the atlas's lifetime.
class GlyphAtlas {
public:
    struct Entry {
        const CanvasTexture* texture = nullptr; ///< None for a glyph with no pixels (a space).
        Rect uv;                                ///< In texture coordinates, 0..1.
        Rect plane;                             ///< Relative to the pen on the baseline, in ems.
        bool colour = false;
    };

    static constexpr int DistanceSize = 2048;
    static constexpr int ColourSize = 1024;

    GlyphAtlas();

    /// The glyph's place, rendering it when new; none when it cannot be rendered or the atlas
    /// is full (the text then lacks that glyph rather than failing).
    const Entry* Find(const Font& font, std::uint32_t glyph);

    const CanvasTexture& DistanceTexture() const { return *distance; }
    const CanvasTexture& ColourTexture() const { return *colourTexture; }
    int GlyphCount() const { return static_cast<int>(entries.size()); }

private:
    std::unique_ptr<CanvasTexture> distance;
    std::unique_ptr<CanvasTexture> colourTexture;
    AtlasPacker distancePacker;
    AtlasPacker colourPacker;
    std::map<std::pair<int, std::uint32_t>, Entry> entries; ///< By font id and glyph index.
    bool reportedFull = false;
};

} // namespace Engine
