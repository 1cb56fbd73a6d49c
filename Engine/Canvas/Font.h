#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One glyph placed by shaping. Lengths are in ems: multiply by the font size.
struct ShapedGlyph {
    int fontId = 0;
    std::uint32_t glyph = 0;
    int cluster = 0;   ///< Index of the first code point this glyph shows.
    float advance = 0; ///< Pen movement after the glyph, kerning included.
    float offsetX = 0;
    float offsetY = 0;
};

/// A glyph's pixels as the atlas stores them.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    float left = 0;   ///< Left edge from the pen, in ems.
    float bottom = 0; ///< Lower edge from the baseline, in ems (negative below it).
    float emWidth = 0;
    float emHeight = 0;
    bool colour = false;              ///< Rgba8 pixels; otherwise one byte of signed distance.
    std::vector<std::uint8_t> pixels; ///< Rows bottom to top.
};

/// A font file. Outline fonts render as signed distance fields, so text stays crisp at any size
/// and can carry an outline; a colour font (the emoji) renders its one bitmap size in colour.
class Font {
public:
    /// Pixels per em at which outlines are turned into distance fields.
    static constexpr int RasterSize = 48;
    /// Distance in pixels that the field covers on each side of an edge.
    static constexpr int DistanceSpread = 6;

    static std::shared_ptr<Font> Load(const std::filesystem::path& file, std::string* error = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int Id() const { return id; }
    bool IsColour() const;
    bool HasCodepoint(char32_t code) const;
    /// Heights above and below the baseline and the distance between lines, in ems.
    float Ascender() const;
    float Descender() const;
    float LineHeight() const;

    /// Shapes one run of code points in this font; kerning and ligatures apply.
    void Shape(std::u32string_view text, int firstCluster, std::vector<ShapedGlyph>& out) const;
    bool Render(std::uint32_t glyph, GlyphBitmap& out) const;

    /// Andika and the colour emoji font from the system's font folders, or none when missing.
    static std::shared_ptr<Font> LoadDefault(std::string* error = nullptr);
    static std::shared_ptr<Font> LoadEmoji(std::string* error = nullptr);

private:
    struct Impl;
    Font();

    int id;
    std::unique_ptr<Impl> impl;
};

} // namespace Engine
