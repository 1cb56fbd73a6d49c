#pragma once

#include <string_view>
#include <vector>

#include "Engine/Canvas/Alignment.h"
#include "Engine/Math/Rect.h"

namespace Engine {

class CanvasTexture;
class GlyphAtlas;
class TextShaper;

/// How a block of text is set. Sizes are layout units.
struct TextStyle {
    float fontSize = 32;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;     ///< Break lines at spaces (inside a word only when it alone is too wide).
    bool bestFit = false; ///< Take the largest size in [minSize, maxSize] at which everything fits.
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1; ///< Multiplies the font's line height.
};

/// One glyph ready to draw: where, and which part of which atlas texture.
struct TextQuad {
    Rect rect;
    Rect uv;
    const CanvasTexture* texture = nullptr;
    bool colour = false; ///< An emoji in its own colours; otherwise a distance field to tint.
};

struct TextLayoutResult {
    std::vector<TextQuad> quads;
    float fontSize = 0; ///< The size used (differs from the style's with best fit).
    int lineCount = 0;
    Vector2 size;     ///< Width of the widest line and height of the block.
    bool fits = true; ///< Everything lies inside the box.
};

/// Sets UTF-8 text into a box: paragraphs at "\n", wrapping, alignment and best fit. The box
/// is in the element's local space, y up; quads land in the same space.
class TextLayout {
public:
    TextLayout(const TextShaper& shaper, GlyphAtlas& atlas)
        : shaper(shaper)
        , atlas(atlas)
    {
    }

    TextLayoutResult Layout(std::string_view text, const TextStyle& style, const Rect& box) const;
    /// The size the text takes unwrapped at the style's font size, for layout groups.
    Vector2 PreferredSize(std::string_view text, const TextStyle& style) const;

private:
    struct Line;
    struct Paragraph;

    std::vector<Paragraph> ShapeParagraphs(std::string_view text) const;
    std::vector<Line> Break(const std::vector<Paragraph>& paragraphs, float maxWidthEm, bool wrap) const;
    bool Fits(const std::vector<Paragraph>& paragraphs, const TextStyle& style, float size, Vector2 box) const;
    float BlockHeight(int lines, float size, float lineSpacing) const;

    const TextShaper& shaper;
    GlyphAtlas& atlas;
};

} // namespace Engine
