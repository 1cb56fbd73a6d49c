/*
 * Wraps one FreeType face and the HarfBuzz font made from it, and turns text into placed glyphs
 * and glyphs into bitmaps. Load opens the file and settles whether the font is colour or outline,
 * and with it the pixel size that lengths are divided by to give ems. Shape and Render then use
 * that same face, so their results agree in scale. FreeType keeps the loaded glyph in a slot on
 * the face, which Render overwrites on each call and copies out of before returning.
 */
#include "Engine/Canvas/Font.h"

#include <algorithm>
#include <atomic>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb-ft.h>
#include <hb.h>

namespace Engine {

namespace {

std::atomic<int> nextFontId {1};

const char* const defaultFontPaths[] = {
    "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
    "/usr/share/fonts/truetype/andika-sil/Andika-Regular.ttf",
};
const char* const emojiFontPaths[] = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
};

// The first path that exists decides the outcome, even when loading it fails. If none exists the
// message names only the first path, so count must be at least 1.
std::shared_ptr<Font> LoadFirst(const char* const* paths, std::size_t count, std::string* error)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (std::filesystem::exists(paths[i]))
            return Font::Load(paths[i], error);
    }
    if (error != nullptr)
        *error = std::string("font not found: ") + paths[0];
    return nullptr;
}

} // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    bool colour = false;
    float pixelsPerEm = RasterSize;

    // Frees in reverse order of creation: the shaper holds a reference to the face, and the face
    // belongs to the library. The null checks let a half-built Impl be destroyed when Load fails
    // midway.
    ~Impl()
    {
        if (shaper != nullptr)
            hb_font_destroy(shaper);
        if (face != nullptr)
            FT_Done_Face(face);
        if (library != nullptr)
            FT_Done_FreeType(library);
    }

    // FreeType lengths are in 1/64 pixel: at 48 pixels per em, 3072 / 64 / 48 is 1 em.
    float Em(FT_Pos value26_6) const { return static_cast<float>(value26_6) / 64.0f / pixelsPerEm; }
};

Font::Font()
    : id(nextFontId++)
    , impl(std::make_unique<Impl>())
{
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, std::string* error)
{
    auto fail = [&](const char* reason) -> std::shared_ptr<Font> {
        if (error != nullptr)
            *error = file.string() + ": " + reason;
        return nullptr;
    };
    std::shared_ptr<Font> font(new Font());
    Impl& impl = *font->impl;
    if (FT_Init_FreeType(&impl.library) != 0)
        return fail("the font library did not start");
    if (FT_New_Face(impl.library, file.c_str(), 0, &impl.face) != 0)
        return fail("not a readable font");
    // A colour font without fixed bitmap sizes takes the other branch and is treated as outlines.
    if (FT_HAS_COLOR(impl.face) && impl.face->num_fixed_sizes > 0) {
        // Colour emoji come in one bitmap size only; everything is scaled from it.
        impl.colour = true;
        if (FT_Select_Size(impl.face, 0) != 0)
            return fail("no usable bitmap size");
        impl.pixelsPerEm = static_cast<float>(impl.face->size->metrics.y_ppem);
    } else {
        if (FT_Set_Pixel_Sizes(impl.face, 0, RasterSize) != 0)
            return fail("cannot be scaled");
        // The spread is set on the renderer that builds a field from a bitmap, which is the path
        // Render takes.
        FT_Int spread = DistanceSpread;
        FT_Property_Set(impl.library, "bsdf", "spread", &spread);
    }
    impl.shaper = hb_ft_font_create_referenced(impl.face);
    // Hinting is off here as in Render, so outline advances match the shapes that are drawn.
    hb_ft_font_set_load_flags(impl.shaper, impl.colour ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING);
    return font;
}

std::shared_ptr<Font> Font::LoadDefault(std::string* error)
{
    return LoadFirst(defaultFontPaths, std::size(defaultFontPaths), error);
}

std::shared_ptr<Font> Font::LoadEmoji(std::string* error)
{
    return LoadFirst(emojiFontPaths, std::size(emojiFontPaths), error);
}

bool Font::IsColour() const { return impl->colour; }

bool Font::HasCodepoint(char32_t code) const { return FT_Get_Char_Index(impl->face, code) != 0; }

float Font::Ascender() const { return impl->Em(impl->face->size->metrics.ascender); }

float Font::Descender() const { return impl->Em(impl->face->size->metrics.descender); }

float Font::LineHeight() const { return impl->Em(impl->face->size->metrics.height); }

// Appends to out without clearing it, so several runs can be gathered into one list.
void Font::Shape(std::u32string_view text, int firstCluster, std::vector<ShapedGlyph>& out) const
{
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
        static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(impl->shaper, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // After shaping, codepoint holds a glyph index rather than a character. Clusters count from
    // the start of this run: cluster 2 in a run with firstCluster 10 becomes 12.
    for (unsigned int i = 0; i < count; ++i) {
        out.push_back({id, infos[i].codepoint, firstCluster + static_cast<int>(infos[i].cluster),
            impl->Em(positions[i].x_advance), impl->Em(positions[i].x_offset), impl->Em(positions[i].y_offset)});
    }
    hb_buffer_destroy(buffer);
}

bool Font::Render(std::uint32_t glyph, GlyphBitmap& out) const
{
    FT_Face face = impl->face;
    const FT_Int32 flags = impl->colour ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(face, glyph, flags) != 0)
        return false;
    if (impl->colour) {
        if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return false;
    } else {
        // Coverage first, then the distance field from that bitmap: straight from the outline,
        // overlapping contours (common in this font's serifs) turn the field inside out in spots.
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            return false;
        // A glyph with no pixels, such as a space, skips the second pass and still succeeds with
        // size 0.
        if (face->glyph->bitmap.width > 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0)
            return false;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    out = {};
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = static_cast<float>(face->glyph->bitmap_left) / impl->pixelsPerEm;
    // bitmap_top is the height of the upper edge above the baseline: top 36 with 48 rows gives
    // -12, or -0.25 em at 48 pixels per em.
    out.bottom = static_cast<float>(face->glyph->bitmap_top - out.height) / impl->pixelsPerEm;
    out.emWidth = static_cast<float>(out.width) / impl->pixelsPerEm;
    out.emHeight = static_cast<float>(out.height) / impl->pixelsPerEm;
    out.colour = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    // The copy below takes one byte per pixel here, so other layouts are refused.
    if (!out.colour && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return false;
    const int bytes = out.colour ? 4 : 1;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * bytes);
    // Source rows are stepped by pitch, which may include padding or be negative, while target
    // rows are packed. With 10 rows, source row 0 lands in target row 9.
    for (int row = 0; row < out.height; ++row) {
        // FreeType's rows run top to bottom; the atlas keeps texture order.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::uint8_t* target = out.pixels.data() + static_cast<std::size_t>(out.height - 1 - row) * out.width * bytes;
        for (int x = 0; x < out.width; ++x) {
            if (!out.colour) {
                target[x] = source[x];
                continue;
            }
            // Premultiplied BGRA to straight RGBA.
            const unsigned char* p = source + static_cast<std::ptrdiff_t>(x) * 4;
            const int alpha = p[3];
            // Alpha 128 with a stored 64 gives 64 * 255 / 128 = 127. Zero alpha would divide by
            // zero, and the cap holds a channel larger than its alpha at 255.
            auto straight
                = [alpha](int c) { return static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, c * 255 / alpha)); };
            target[x * 4 + 0] = straight(p[2]);
            target[x * 4 + 1] = straight(p[1]);
            target[x * 4 + 2] = straight(p[0]);
            target[x * 4 + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return true;
}

} // namespace Engine
