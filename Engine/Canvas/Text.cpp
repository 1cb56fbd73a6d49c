/*
 * Holds a text and its style, and lays it out only when something that shapes the layout has
 * changed. Draw and UsedFontSize both go through Layout, which compares text, style and box with
 * those of the last run and returns the stored glyph quads if they match. Colours and outline stay
 * outside that comparison and are applied at drawing, so changing them costs no new layout.
 */
#include "Engine/Canvas/Text.h"

#include "Engine/Canvas/CanvasSystem.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/UiSpriteSheet.h"
#include "Engine/Scene/Object.h"

namespace Engine {

namespace {

// Must compare every field that Style fills in. One left out could change without a new layout,
// and the old glyph quads would go on being drawn.
bool SameStyle(const TextStyle& a, const TextStyle& b)
{
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap && a.bestFit == b.bestFit
        && a.minSize == b.minSize && a.maxSize == b.maxSize && a.lineSpacing == b.lineSpacing;
}

} // namespace

void Text::Describe(TypeBuilder<Text>& type)
{
    type.Base<Graphic>();
    type.Property("text", &Text::GetText, &Text::SetText);
    type.Field("fontSize", &Text::fontSize);
    type.Field("alignment", &Text::alignment);
    type.Field("wrap", &Text::wrap);
    type.Field("bestFit", &Text::bestFit);
    type.Field("minSize", &Text::minSize);
    type.Field("maxSize", &Text::maxSize);
    type.Field("lineSpacing", &Text::lineSpacing);
    type.Field("outlineColour", &Text::outlineColour);
    type.Field("outlineWidth", &Text::outlineWidth);
}

Text::Text() { colour = UiSpriteSheet::Ink; }

void Text::SetText(std::string value) { text = std::move(value); }

TextStyle Text::Style() const
{
    TextStyle style;
    style.fontSize = fontSize;
    style.alignment = alignment;
    style.wrap = wrap;
    style.bestFit = bestFit;
    style.minSize = minSize;
    style.maxSize = maxSize;
    style.lineSpacing = lineSpacing;
    return style;
}

// The reference is to the stored result, which the next call may overwrite. Without a
// RectTransform the text is laid out in an empty box.
const TextLayoutResult& Text::Layout()
{
    const TextStyle style = Style();
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    const Engine::Rect box = rect ? rect->Rect() : Engine::Rect {};
    if (cacheValid && cachedText == text && SameStyle(cachedStyle, style) && cachedBox == box)
        return cached;
    const TextLayout* layout = CanvasSystem::Instance().Layout();
    cached = layout != nullptr ? layout->Layout(text, style, box) : TextLayoutResult {};
    cachedText = text;
    cachedStyle = style;
    cachedBox = box;
    cacheValid = true;
    return cached;
}

float Text::UsedFontSize() { return Layout().fontSize; }

void Text::Draw(CanvasDrawList& list, const Matrix4x4& toScreen, Color tint, const CanvasDrawState& clip)
{
    AppendText(list, Layout(), toScreen, {colour, outlineColour, outlineWidth}, tint, clip);
}

// Takes in the outline and colours of the text's look as well as its layout inputs; a new field
// that alters the picture has to be added here too.
void Text::AddToFingerprint(DrawFingerprint& print)
{
    Graphic::AddToFingerprint(print);
    print.Add(std::string_view(text));
    print.Add(fontSize);
    print.Add(alignment);
    print.Add(wrap);
    print.Add(bestFit);
    print.Add(minSize);
    print.Add(maxSize);
    print.Add(lineSpacing);
    print.Add(outlineColour);
    print.Add(outlineWidth);
}

// Lays the text out afresh on each call, apart from the cache, and ignores the element's own box.
Vector2 Text::PreferredSize()
{
    const TextLayout* layout = CanvasSystem::Instance().Layout();
    return layout != nullptr ? layout->PreferredSize(text, Style()) : Vector2::Zero();
}

} // namespace Engine
