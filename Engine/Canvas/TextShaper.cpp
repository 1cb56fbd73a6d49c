/*
 * Cuts a string of code points into runs that share a font and has each font shape its own runs,
 * appending to one glyph list in text order. Lookups run through the font list from the front, and
 * several of them rely on the constructor leaving it non-empty and free of nulls.
 */
#include "Engine/Canvas/TextShaper.h"

#include <stdexcept>

namespace Engine {

namespace {

/// Marks and joiners stay with the run of the character they modify.
bool Joins(char32_t code)
{
    return code == 0x200D || (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0x1F3FB && code <= 0x1F3FF)
        || (code >= 0x0300 && code <= 0x036F);
}

} // namespace

TextShaper::TextShaper(std::vector<std::shared_ptr<Font>> fonts_)
    : fonts(std::move(fonts_))
{
    // Nulls go before the empty check, so a list of nothing but nulls throws too, while a null
    // emoji font from CreateDefault just leaves the text font alone.
    std::erase(fonts, nullptr);
    if (fonts.empty())
        throw std::invalid_argument("TextShaper needs at least one font");
}

std::shared_ptr<TextShaper> TextShaper::CreateDefault(std::string* error)
{
    std::shared_ptr<Font> text = Font::LoadDefault(error);
    if (text == nullptr)
        return nullptr;
    std::string emojiError;
    return std::make_shared<TextShaper>(std::vector<std::shared_ptr<Font>> {text, Font::LoadEmoji(&emojiError)});
}

const Font* TextShaper::FontById(int id) const
{
    for (const auto& font : fonts) {
        if (font->Id() == id)
            return font.get();
    }
    return nullptr;
}

std::size_t TextShaper::FontFor(char32_t code) const
{
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i]->HasCodepoint(code))
            return i;
    }
    return 0; // the text font's missing-glyph box is what players expect to see
}

std::vector<ShapedGlyph> TextShaper::Shape(std::u32string_view text) const
{
    std::vector<ShapedGlyph> glyphs;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t font = FontFor(text[start]);
        std::size_t end = start + 1;
        // Joins is tested first, so a skin tone after an emoji stays in its run even when an
        // earlier font also has that code point.
        while (end < text.size() && (Joins(text[end]) || FontFor(text[end]) == font))
            ++end;
        fonts[font]->Shape(text.substr(start, end - start), static_cast<int>(start), glyphs);
        start = end;
    }
    return glyphs;
}

} // namespace Engine
