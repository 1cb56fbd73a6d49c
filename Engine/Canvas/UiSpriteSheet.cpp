#include "Engine/Canvas/UiSpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace Engine {

namespace {

constexpr int SheetSize = 512;

/// Signed distance from p to a rounded rectangle of the given centre, half size and radius.
float RoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius)
{
    const float qx = std::fabs(p.x - centre.x) - (half.x - radius);
    const float qy = std::fabs(p.y - centre.y) - (half.y - radius);
    const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

/// Coverage of a shape at one pixel from its signed distance, with a one-pixel soft edge.
float Coverage(float distance) { return Clamp01(0.5f - distance); }

float EdgeStep(float a, float b, float x)
{
    const float t = Clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

/// Straight-alpha "over".
Color Over(Color top, Color bottom)
{
    const float a = top.a + bottom.a * (1 - top.a);
    if (a <= 0)
        return Color::Clear();
    auto channel = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), a};
}

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

/// A soft shadow under a shape: the shape's distance, blurred by `blur` pixels.
Color Shadow(float distance, float blur, float strength)
{
    return Color(0.36f, 0.22f, 0.10f, strength * (1 - EdgeStep(-blur, blur, distance)));
}

struct Painter {
    CanvasTexture& texture;
    int cursorX = 0;
    int cursorY = 0;
    int rowHeight = 0;

    /// Paints a w x h block with `shade` (pixel centre in block coordinates, y up) and returns its sprite.
    Sprite Paint(int w, int h, Vector4 border, const std::function<Color(Vector2)>& shade)
    {
        if (cursorX + w + 2 > SheetSize) {
            cursorX = 0;
            cursorY += rowHeight + 2;
            rowHeight = 0;
        }
        const int x0 = cursorX + 1;
        const int y0 = cursorY + 1;
        cursorX += w + 2;
        rowHeight = std::max(rowHeight, h);

        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Four samples a pixel keep curved edges smooth.
                Color sum = Color::Clear();
                for (int s = 0; s < 4; ++s) {
                    const int column = s % 2, row = s / 2;
                    const Vector2 p {x + 0.25f + 0.5f * column, y + 0.25f + 0.5f * row};
                    const Color c = shade(p);
                    sum = sum + Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
                const float a = sum.a / 4;
                const Color c = a > 0 ? Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a) : Color::Clear();
                std::uint8_t* out = pixels.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                out[0] = static_cast<std::uint8_t>(std::lround(Clamp01(c.r) * 255));
                out[1] = static_cast<std::uint8_t>(std::lround(Clamp01(c.g) * 255));
                out[2] = static_cast<std::uint8_t>(std::lround(Clamp01(c.b) * 255));
                out[3] = static_cast<std::uint8_t>(std::lround(Clamp01(c.a) * 255));
            }
        }
        texture.Write(x0, y0, w, h, pixels.data());
        Sprite sprite;
        const float size = SheetSize;
        // Half a texel in from the block's edges, so bilinear sampling never reaches a neighbour.
        sprite.uv = {(x0 + 0.5f) / size, (y0 + 0.5f) / size, (w - 1.0f) / size, (h - 1.0f) / size};
        sprite.pixelSize = {static_cast<float>(w - 1), static_cast<float>(h - 1)};
        sprite.border = border;
        return sprite;
    }
};

Color Panel(Vector2 p)
{
    const Vector2 centre {48, 50};
    const Vector2 half {36, 34};
    const float radius = 22;
    const float body = RoundedBox(p, centre, half, radius);
    const float shadow = RoundedBox(p, centre - Vector2 {0, 4}, half, radius);
    Color c = Shadow(shadow, 7, 0.38f);
    // A warm rim a little darker than the cream, and a faint lighter band along the top edge.
    const Color rim = Color(0.89f, 0.76f, 0.56f);
    c = Over(rim.WithAlpha(Coverage(body)), c);
    const float inner = body + 2.5f;
    const float light = EdgeStep(0, 20, p.y - (centre.y + half.y - 26));
    c = Over(Color::Lerp(UiSpriteSheet::Cream, Color(1, 0.99f, 0.95f), light * 0.6f).WithAlpha(Coverage(inner)), c);
    return c;
}

Color Button(Vector2 p, bool pressed)
{
    const Vector2 centre {64, pressed ? 64.0f : 67.0f};
    const float radius = 54;
    const float disc = Vector2::Distance(p, centre) - radius;
    const float shadow = Vector2::Distance(p, Vector2 {64, 61}) - radius;
    Color c = Shadow(shadow, pressed ? 3.0f : 6.0f, pressed ? 0.30f : 0.42f);
    const Color base = pressed ? Shade(UiSpriteSheet::Accent, 0.86f) : UiSpriteSheet::Accent;
    // Rim: a deeper tone of the accent all round, thicker at the bottom where the disc turns away.
    c = Over(Shade(base, 0.72f).WithAlpha(Coverage(disc)), c);
    const float face = Vector2::Distance(p, centre + Vector2 {0, 2.5f}) - (radius - 4);
    const float topLight = EdgeStep(centre.y - 30, centre.y + 50, p.y);
    const Color faceColour = Color::Lerp(base, Color(1, 0.80f, 0.55f), topLight * (pressed ? 0.35f : 0.6f));
    c = Over(faceColour.WithAlpha(Coverage(face)), c);
    // A soft glossy crescent near the top.
    const float gloss
        = Vector2::Distance(Vector2 {p.x, (p.y - centre.y - 26) * 1.8f + centre.y + 26}, centre + Vector2 {0, 26}) - 30;
    c = Over(Color(1, 1, 1, 0.18f * (pressed ? 0.5f : 1.0f) * (1 - EdgeStep(-14, 2, gloss))), c);
    return c;
}

Color Knob(Vector2 p)
{
    const Vector2 centre {32, 34};
    const float disc = Vector2::Distance(p, centre) - 24;
    Color c = Shadow(Vector2::Distance(p, {32, 30}) - 24, 5, 0.40f);
    c = Over(Color(0.90f, 0.86f, 0.80f).WithAlpha(Coverage(disc)), c);
    c = Over(Color::White().WithAlpha(Coverage(disc + 2)), c);
    return c;
}

} // namespace

UiSpriteSheet::UiSpriteSheet()
    : texture(std::make_shared<CanvasTexture>(CanvasTexture::Format::Rgba8, SheetSize, SheetSize))
{
    Painter painter {*texture};
    auto set = [&](Id id, Sprite sprite) {
        sprite.texture = texture;
        sprites[static_cast<std::size_t>(id)] = std::move(sprite);
    };
    // Panel borders reach past the shadow and the corner radius.
    set(Id::Panel, painter.Paint(96, 96, {34, 38, 34, 36}, Panel));
    set(Id::RoundButton, painter.Paint(128, 128, {}, [](Vector2 p) { return Button(p, false); }));
    set(Id::RoundButtonPressed, painter.Paint(128, 128, {}, [](Vector2 p) { return Button(p, true); }));
    set(Id::RoundedWhite, painter.Paint(48, 48, {18, 18, 18, 18}, [](Vector2 p) {
        return Color::White().WithAlpha(Coverage(RoundedBox(p, {24, 24}, {23, 23}, 16)));
    }));
    set(Id::Pill, painter.Paint(64, 32, {16, 0, 16, 0}, [](Vector2 p) {
        return Color::White().WithAlpha(Coverage(RoundedBox(p, {32, 16}, {31, 15}, 15)));
    }));
    set(Id::Knob, painter.Paint(64, 64, {}, Knob));
    set(Id::Circle, painter.Paint(64, 64, {}, [](Vector2 p) {
        return Color::White().WithAlpha(Coverage(Vector2::Distance(p, {32, 32}) - 31));
    }));
    // Stretched to the screen it is an oval: clear over the middle, about three quarters at the
    // middle of each edge, full in the corners.
    set(Id::Vignette, painter.Paint(128, 128, {}, [](Vector2 p) {
        const Vector2 centred {(p.x - 64) / 64, (p.y - 64) / 64};
        return Color::White().WithAlpha(EdgeStep(0.35f, 1.3f, centred.Magnitude()));
    }));
}

} // namespace Engine
