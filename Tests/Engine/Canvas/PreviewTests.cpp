/*
 * Builds a sample menu of sprites and text in one CanvasDrawList, rasterises it with
 * SoftwareCanvas and writes pictures for a person to judge. Images go through BuildImageMesh and
 * Append, text through TextLayout and AppendText. Adding order is drawing order, so the panel
 * comes before whatever lies on it. The automatic checks are few: the number of batches, that the
 * pictures were written, and the colour of two pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Canvas/GlyphAtlas.h"
#include "Engine/Canvas/ImageGeometry.h"
#include "Engine/Canvas/TextGeometry.h"
#include "Engine/Canvas/TextShaper.h"
#include "Engine/Canvas/UiSpriteSheet.h"
#include "SoftwareCanvas.h"

using namespace Engine;

namespace {

// Falls back to the working directory when the variable is unset. The folder is not created here,
// so a missing one makes the writes fail.
std::string OutputPath(const char* name)
{
    const char* folder = std::getenv("MEADOWPAW_PREVIEW_DIR");
    return std::string(folder != nullptr ? folder : ".") + "/" + name;
}

CanvasDrawState SheetState(const UiSpriteSheet& sheet)
{
    CanvasDrawState state;
    // A raw pointer, so the sheet must outlive the drawing of any list that uses this state.
    state.texture = sheet.Texture().get();
    return state;
}

void AddImage(CanvasDrawList& list, const UiSpriteSheet& sheet, UiSpriteSheet::Id id, const Rect& rect,
    ImageFill::Type type, Color colour = Color::White())
{
    ImageFill fill;
    fill.type = type;
    CanvasMesh mesh;
    BuildImageMesh(mesh, rect, &sheet.Get(id), fill, colour);
    // The rectangle is already in canvas units, so no transform is needed.
    list.Append(mesh, Matrix4x4::Identity(), SheetState(sheet));
}

} // namespace

/// A menu panel over a meadow-green backdrop, written out as a picture to look at.
TEST(CanvasPreview, PanelButtonsAndTextDrawCrisply)
{
    std::string error;
    const auto shaper = TextShaper::CreateDefault(&error);
    // Stops the test here, since the shaper is dereferenced a few lines below.
    ASSERT_NE(shaper, nullptr) << error;
    GlyphAtlas atlas;
    UiSpriteSheet sheet;
    TextLayout layout(*shaper, atlas);
    CanvasDrawList list;

    const Rect panel {60, 120, 520, 330};
    AddImage(list, sheet, UiSpriteSheet::Id::Panel, panel, ImageFill::Type::Sliced);
    AddImage(list, sheet, UiSpriteSheet::Id::RoundButton, {430, 150, 120, 120}, ImageFill::Type::Simple);
    AddImage(list, sheet, UiSpriteSheet::Id::RoundButtonPressed, {300, 150, 120, 120}, ImageFill::Type::Simple);
    AddImage(
        list, sheet, UiSpriteSheet::Id::Pill, {100, 290, 300, 28}, ImageFill::Type::Sliced, Color(0.87f, 0.80f, 0.68f));
    // Same corner and height as the pill before it but 190 wide instead of 300, so it reads as the
    // filled part of a slider.
    AddImage(list, sheet, UiSpriteSheet::Id::Pill, {100, 290, 190, 28}, ImageFill::Type::Sliced, UiSpriteSheet::Accent);
    // Centred on the end of the fill: 258 + 32 = 290 = 100 + 190, and 272 + 32 = 304, half-way up
    // the 28-high pill.
    AddImage(list, sheet, UiSpriteSheet::Id::Knob, {258, 272, 64, 64}, ImageFill::Type::Simple);
    {
        ImageFill radial;
        radial.type = ImageFill::Type::Filled;
        radial.amount = 0.7f;
        CanvasMesh mesh;
        BuildImageMesh(mesh, {200, 128, 70, 70}, &sheet.Get(UiSpriteSheet::Id::Circle), radial, UiSpriteSheet::Accent);
        list.Append(mesh, Matrix4x4::Identity(), SheetState(sheet));
    }

    TextStyle title;
    title.fontSize = 44;
    title.alignment = Alignment::UpperCenter;
    // y points up, so the box ends 34 below the panel's top edge, at 120 + 330 - 34 = 416, and the
    // title hangs from there.
    AppendText(list, layout.Layout("Meadowpaw", title, {panel.x, 0, panel.width, panel.y + panel.height - 34}),
        Matrix4x4::Identity(), {UiSpriteSheet::Ink});
    TextStyle body;
    body.fontSize = 22;
    AppendText(list, layout.Layout("Привет, котик! Кот ловит мышей 🐱", body, {90, 200, 200, 80}), Matrix4x4::Identity(),
        {UiSpriteSheet::Ink});
    TextStyle icon;
    icon.fontSize = 56;
    icon.alignment = Alignment::MiddleCenter;
    AppendText(list, layout.Layout("🐾", icon, {430, 156, 120, 120}), Matrix4x4::Identity(), {});
    TextStyle world;
    world.fontSize = 34;
    AppendText(list, layout.Layout("Level 7 · Уровень 7", world, {70, 40, 600, 50}), Matrix4x4::Identity(),
        {Color::White(), Color(0.2f, 0.12f, 0.05f), 0.25f});

    // Panels and buttons share one texture, glyphs another: a handful of draws.
    EXPECT_LE(list.Batches().size(), 4u);

    SoftwareCanvas canvas(640, 480, Color(0.45f, 0.70f, 0.35f));
    canvas.Draw(list);
    ASSERT_TRUE(canvas.WritePng(OutputPath("canvas_preview.png")));
    ASSERT_TRUE(SoftwareCanvas::WriteTexturePng(atlas.DistanceTexture(), OutputPath("glyph_atlas.png")));
    ASSERT_TRUE(SoftwareCanvas::WriteTexturePng(*sheet.Texture(), OutputPath("ui_sprites.png")));

    // The panel's middle is cream and its very corner shows the meadow through the rounding.
    const Color middle = canvas.At(100, 400);
    EXPECT_NEAR(middle.r, UiSpriteSheet::Cream.r, 0.03f);
    EXPECT_NEAR(middle.b, UiSpriteSheet::Cream.b, 0.05f);
    // Two pixels in from the panel's upper-left corner, at {62, 448}: inside its rectangle but
    // outside the rounded shape, so the backdrop's green of 0.70 remains.
    const Color corner = canvas.At(static_cast<int>(panel.x) + 2, static_cast<int>(panel.y + panel.height) - 2);
    EXPECT_NEAR(corner.g, 0.70f, 0.05f);
}
