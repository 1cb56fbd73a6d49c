#include <gtest/gtest.h>

#include <memory>

#include "Engine/Canvas/GlyphAtlas.h"
#include "Engine/Canvas/TextLayout.h"
#include "Engine/Canvas/TextShaper.h"
#include "Engine/Canvas/Utf8.h"

using namespace Engine;

namespace {

struct TextTest : testing::Test {
    void SetUp() override
    {
        std::string error;
        shaper = TextShaper::CreateDefault(&error);
        ASSERT_NE(shaper, nullptr) << error;
    }

    float Advance(std::u32string_view text) const
    {
        float sum = 0;
        for (const ShapedGlyph& g : shaper->Shape(text))
            sum += g.advance;
        return sum;
    }

    std::shared_ptr<TextShaper> shaper;
    GlyphAtlas atlas;
};

} // namespace

TEST(Utf8, MalformedInputBecomesReplacementCharacters)
{
    EXPECT_EQ(DecodeUtf8("Кот"), U"Кот");
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
        U"a\uFFFDb");
    EXPECT_EQ(DecodeUtf8("\xD0"), U"\uFFFD");           // truncated
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD"); // overlong lead is never valid
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD");   // surrogate
    EXPECT_EQ(EncodeUtf8(U"Мяу 🐱"), "Мяу 🐱");
}

TEST_F(TextTest, ShapesLatinCyrillicAndEmoji)
{
    const auto latin = shaper->Shape(U"Meadow");
    const auto cyrillic = shaper->Shape(U"Привет, кот");
    EXPECT_EQ(latin.size(), 6u);
    EXPECT_EQ(cyrillic.size(), 11u);
    for (const ShapedGlyph& g : cyrillic) {
        EXPECT_NE(g.glyph, 0u) << "missing glyph at " << g.cluster; // Andika covers Cyrillic
        EXPECT_GT(g.advance, 0);
    }
    // Andika has no kerning pairs, so kerning is shown with a font that has them.
    const auto kerned = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_NE(kerned, nullptr);
    const TextShaper kerning({kerned});
    auto advance = [&](std::u32string_view text) {
        float sum = 0;
        for (const ShapedGlyph& g : kerning.Shape(text))
            sum += g.advance;
        return sum;
    };
    EXPECT_LT(advance(U"AV"), advance(U"A") + advance(U"V") - 0.01f);
    EXPECT_LT(advance(U"To"), advance(U"T") + advance(U"o") - 0.01f);

    // The cat face is not in the text font and falls back to the colour font.
    const auto mixed = shaper->Shape(U"a🐱");
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_NE(mixed[0].fontId, mixed[1].fontId);
    EXPECT_NE(mixed[1].glyph, 0u);
    const GlyphAtlas::Entry* emoji = atlas.Find(*shaper->FontById(mixed[1].fontId), mixed[1].glyph);
    ASSERT_NE(emoji, nullptr);
    EXPECT_TRUE(emoji->colour);
    EXPECT_EQ(emoji->texture, &atlas.ColourTexture());
}

TEST_F(TextTest, WrapsAtSpacesAndAligns)
{
    TextLayout layout(*shaper, atlas);
    TextStyle style;
    style.fontSize = 20;
    const float word = Advance(U"cat") * 20;
    const float space = Advance(U" ") * 20;
    // Room for two words on a line, not three.
    const Rect box {0, 0, word * 2 + space + 1, 500};
    const TextLayoutResult result = layout.Layout("cat cat cat cat cat", style, box);
    EXPECT_EQ(result.lineCount, 3);
    EXPECT_EQ(result.quads.size(), 15u); // spaces draw nothing
    EXPECT_TRUE(result.fits);

    // An explicit break and a word too long for any line.
    EXPECT_EQ(layout.Layout("a\nb", style, box).lineCount, 2);
    const TextLayoutResult longWord = layout.Layout("catcatcatcatcat", style, {0, 0, word * 2, 500});
    EXPECT_GE(longWord.lineCount, 3);
    for (const TextQuad& quad : longWord.quads)
        EXPECT_LE(quad.rect.x + quad.rect.width, word * 2 + 5);

    // Right alignment puts the line's end at the box's right edge; lower puts it at the bottom.
    style.alignment = Alignment::LowerRight;
    const TextLayoutResult right = layout.Layout("cat", style, {0, 0, 300, 100});
    ASSERT_EQ(right.quads.size(), 3u);
    EXPECT_NEAR(right.quads.back().rect.x + right.quads.back().rect.width, 300, 4);
    EXPECT_LT(right.quads.front().rect.y, 20);
    style.alignment = Alignment::UpperLeft;
    const TextLayoutResult left = layout.Layout("cat", style, {0, 0, 300, 100});
    EXPECT_LT(left.quads.front().rect.x, 4);
    EXPECT_GT(left.quads.front().rect.y + left.quads.front().rect.height, 80);
}

TEST_F(TextTest, BestFitShrinksUntilEverythingFits)
{
    TextLayout layout(*shaper, atlas);
    TextStyle style;
    style.bestFit = true;
    style.minSize = 8;
    style.maxSize = 60;
    const Rect box {0, 0, 200, 60};
    const char* text = "Погладь кота, чтобы он замурлыкал";
    const TextLayoutResult fitted = layout.Layout(text, style, box);
    EXPECT_LT(fitted.fontSize, 60);
    EXPECT_GE(fitted.fontSize, 8);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LE(fitted.size.y, box.height);
    // One size up no longer fits.
    style.bestFit = false;
    style.fontSize = fitted.fontSize + 1;
    EXPECT_FALSE(layout.Layout(text, style, box).fits);

    // Short text keeps the largest size; an impossible box falls to the smallest.
    style.bestFit = true;
    EXPECT_EQ(layout.Layout("Hi", style, {0, 0, 400, 400}).fontSize, 60);
    EXPECT_EQ(layout.Layout(text, style, {0, 0, 5, 5}).fontSize, 8);
}

TEST_F(TextTest, PreferredSizeGrowsWithText)
{
    TextLayout layout(*shaper, atlas);
    TextStyle style;
    style.fontSize = 30;
    const Vector2 one = layout.PreferredSize("Мурка", style);
    const Vector2 two = layout.PreferredSize("Мурка\nМурка Мурка", style);
    EXPECT_GT(one.x, 30);
    EXPECT_GT(two.x, one.x * 2);
    EXPECT_GT(two.y, one.y * 1.5f);
    EXPECT_EQ(layout.Layout("", style, {0, 0, 100, 100}).quads.size(), 0u);
}
