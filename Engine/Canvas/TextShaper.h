#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Canvas/Font.h"

namespace Engine {

/// Shapes text over a list of fonts: each code point goes to the first font that has it (the
/// emoji font sits behind the text font), and each run of one font is shaped as a whole so
/// kerning applies inside it.
class TextShaper {
public:
    explicit TextShaper(std::vector<std::shared_ptr<Font>> fonts);

    /// Andika with the colour emoji behind it; empty when Andika is missing.
    static std::shared_ptr<TextShaper> CreateDefault(std::string* error = nullptr);

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    const Font& Primary() const { return *fonts.front(); }
    const Font* FontById(int id) const;

private:
    std::size_t FontFor(char32_t code) const;

    std::vector<std::shared_ptr<Font>> fonts; ///< Never empty; the first one is the text font.
};

} // namespace Engine
