/*
 * Sets text into a box in three steps: paragraphs are split and shaped, broken into lines, and
 * placed as textured quads. Shaping and line widths are in ems, so one shaping serves every size
 * that best fit tries; only the breaking is repeated, because the box's width in ems changes with
 * the size. Layout and PreferredSize share these steps, and glyph pictures come from the atlas as
 * quads are made.
 */
#include "Engine/Canvas/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "Engine/Canvas/GlyphAtlas.h"
#include "Engine/Canvas/TextShaper.h"
#include "Engine/Canvas/Utf8.h"

namespace Engine {

// Each glyph's cluster is an index into text, so the two have to stay together and unchanged.
struct TextLayout::Paragraph {
    std::u32string text;
    std::vector<ShapedGlyph> glyphs;
};

/// Glyphs [first, last) of one paragraph; width in ems without trailing spaces.
struct TextLayout::Line {
    int paragraph = 0;
    int first = 0;
    int last = 0;
    float width = 0;
};

namespace {

// A no-break space (U+00A0) is not listed, so lines do not break at it.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

/// A little slack so that text measured exactly to its box is not shrunk by rounding.
constexpr float FitSlack = 1e-3f;

} // namespace

// Gives at least one paragraph, even for empty text, and an empty one for each blank line:
// "a\n\nb" makes three.
std::vector<TextLayout::Paragraph> TextLayout::ShapeParagraphs(std::string_view text) const
{
    std::vector<Paragraph> paragraphs;
    const std::u32string decoded = DecodeUtf8(text);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = decoded.find(U'\n', start);
        Paragraph paragraph;
        paragraph.text = decoded.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (!paragraph.text.empty() && paragraph.text.back() == U'\r')
            paragraph.text.pop_back();
        paragraph.glyphs = shaper.Shape(paragraph.text);
        paragraphs.push_back(std::move(paragraph));
        if (end == std::u32string::npos)
            break;
        start = end + 1;
    }
    return paragraphs;
}

// Fills lines greedily, with widths in ems. For "aa bb" at 0.5 em a glyph and a limit of 1.2, the
// second word's first b brings the width to 2.0; the line ends after the space with a width of
// 1.0, and "bb" starts the next.
std::vector<TextLayout::Line> TextLayout::Break(
    const std::vector<Paragraph>& paragraphs, float maxWidthEm, bool wrap) const
{
    std::vector<Line> lines;
    for (int p = 0; p < static_cast<int>(paragraphs.size()); ++p) {
        const Paragraph& paragraph = paragraphs[p];
        const auto& glyphs = paragraph.glyphs;
        const int count = static_cast<int>(glyphs.size());
        auto spaceAt = [&](int i) { return IsSpace(paragraph.text[glyphs[i].cluster]); };
        auto widthOf = [&](int first, int last) {
            while (last > first && spaceAt(last - 1))
                --last;
            float width = 0;
            for (int i = first; i < last; ++i)
                width += glyphs[i].advance;
            return width;
        };

        int lineStart = 0;
        int lastSpace = -1;
        float width = 0;
        for (int i = 0; i < count; ++i) {
            // A space never starts a new line, however wide the line has become; it hangs over the
            // edge and widthOf leaves it out at the end.
            if (spaceAt(i)) {
                lastSpace = i;
                width += glyphs[i].advance;
                continue;
            }
            width += glyphs[i].advance;
            // The test against lineStart gives every line at least one glyph, so a box narrower
            // than a letter still makes progress.
            if (!wrap || width <= maxWidthEm + FitSlack || i == lineStart)
                continue;
            int next = i; // break inside a word that alone is too wide
            if (lastSpace >= lineStart)
                next = lastSpace + 1;
            lines.push_back({p, lineStart, next, widthOf(lineStart, next)});
            while (next < i && spaceAt(next))
                ++next;
            lineStart = next;
            lastSpace = -1;
            // Glyphs from the new start up to i have moved to the next line, so their width is
            // summed again.
            width = 0;
            for (int k = lineStart; k <= i; ++k)
                width += glyphs[k].advance;
        }
        // Added even when the paragraph has no glyphs, so a blank line takes up height.
        lines.push_back({p, lineStart, count, widthOf(lineStart, count)});
    }
    return lines;
}

float TextLayout::BlockHeight(int lines, float size, float lineSpacing) const
{
    const Font& font = shaper.Primary();
    if (lines <= 0)
        return 0;
    // Line spacing stretches only the gaps between baselines. With ascender 0.9, descender -0.3
    // and line height 1.2, three lines at size 20 and spacing 1 take (1.2 + 2 * 1.2) * 20 = 72.
    return ((font.Ascender() - font.Descender()) + (lines - 1) * font.LineHeight() * lineSpacing) * size;
}

bool TextLayout::Fits(const std::vector<Paragraph>& paragraphs, const TextStyle& style, float size, Vector2 box) const
{
    const std::vector<Line> lines = Break(paragraphs, box.x / size, style.wrap);
    // Needed mainly without wrapping, where a line may be any length; with it, a single glyph can
    // still be wider than the box.
    for (const Line& line : lines) {
        if (line.width * size > box.x + FitSlack)
            return false;
    }
    return BlockHeight(static_cast<int>(lines.size()), size, style.lineSpacing) <= box.y + FitSlack;
}

TextLayoutResult TextLayout::Layout(std::string_view text, const TextStyle& style, const Rect& box) const
{
    TextLayoutResult result;
    const std::vector<Paragraph> paragraphs = ShapeParagraphs(text);
    float size = style.fontSize;
    if (style.bestFit) {
        // Whole sizes, largest first that fits; the search assumes smaller never fits worse.
        int low = std::max(1, static_cast<int>(std::ceil(style.minSize)));
        int high = std::max(low, static_cast<int>(std::floor(style.maxSize)));
        int best = low;
        while (low <= high) {
            // From 10 to 40 the first try is 25; if it fits, the search goes on in 26 to 40,
            // otherwise in 10 to 24.
            const int mid = (low + high) / 2;
            if (Fits(paragraphs, style, static_cast<float>(mid), box.Size())) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    // Stops before the division by size below; written this way it catches NaN as well as zero and
    // negative sizes.
    if (!(size > 0))
        return result;
    result.fontSize = size;

    const std::vector<Line> lines = Break(paragraphs, box.width / size, style.wrap);
    const Font& font = shaper.Primary();
    const Vector2 align = AlignmentFraction(style.alignment);
    const float blockHeight = BlockHeight(static_cast<int>(lines.size()), size, style.lineSpacing);
    const float lineAdvance = font.LineHeight() * style.lineSpacing * size;
    // Y runs upwards, and align.y is 1 for the top and 0 for the bottom. In a box from 0 to 100
    // with a block of 40, an ascent of 16 and align.y 0.5, the first baseline is 100 - 60 * 0.5 -
    // 16 = 54.
    float baseline = box.y + box.height - (box.height - blockHeight) * (1 - align.y) - font.Ascender() * size;

    result.lineCount = static_cast<int>(lines.size());
    result.size.y = blockHeight;
    for (const Line& line : lines) {
        result.size.x = std::max(result.size.x, line.width * size);
        float pen = box.x + (box.width - line.width * size) * align.x;
        const auto& glyphs = paragraphs[line.paragraph].glyphs;
        for (int i = line.first; i < line.last; ++i) {
            const ShapedGlyph& glyph = glyphs[i];
            // The shaper may have taken glyphs from different fonts, so the font is looked up for
            // each one.
            const Font* glyphFont = shaper.FontById(glyph.fontId);
            const GlyphAtlas::Entry* entry = glyphFont != nullptr ? atlas.Find(*glyphFont, glyph.glyph) : nullptr;
            if (entry != nullptr && entry->texture != nullptr) {
                const Rect rect {pen + (glyph.offsetX + entry->plane.x) * size,
                    baseline + (glyph.offsetY + entry->plane.y) * size, entry->plane.width * size,
                    entry->plane.height * size};
                result.quads.push_back({rect, entry->uv, entry->texture, entry->colour});
            }
            // Runs for glyphs without a picture too, so spaces and missing entries keep their
            // room.
            pen += glyph.advance * size;
        }
        baseline -= lineAdvance;
    }
    result.fits = result.size.x <= box.width + FitSlack && blockHeight <= box.height + FitSlack;
    return result;
}

Vector2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style) const
{
    const std::vector<Paragraph> paragraphs = ShapeParagraphs(text);
    // With wrapping off the width of 0 is ignored, and lines end only at line breaks. Best fit
    // plays no part: the style's fontSize is used as it is.
    const std::vector<Line> lines = Break(paragraphs, 0, false);
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width * style.fontSize);
    return {width, BlockHeight(static_cast<int>(lines.size()), style.fontSize, style.lineSpacing)};
}

} // namespace Engine
