#pragma once

#include <string>

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/TextGeometry.h"
#include "Engine/Canvas/TextLayout.h"

namespace Engine {

/// UTF-8 text set into the element's rectangle: wrapping, alignment, best fit and an optional
/// outline for text over the world.
class Text final : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text();

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    float fontSize = 32;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    bool bestFit = false; ///< Shrinks between minSize and maxSize until everything fits.
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;
    Color outlineColour = Color(0.2f, 0.12f, 0.05f);
    float outlineWidth = 0; ///< 0 for none; about 0.25 for text over the world.

    /// The size the last layout used (best fit changes it).
    float UsedFontSize();
    void Draw(CanvasDrawList& list, const Matrix4x4& toScreen, Color tint, const CanvasDrawState& clip) override;
    void AddToFingerprint(DrawFingerprint& print) override;
    /// The size the text takes unwrapped at its font size, to fit a box to it.
    Vector2 PreferredSize();

    TextStyle Style() const;

private:
    const TextLayoutResult& Layout();

    std::string text;
    TextLayoutResult cached;
    bool cacheValid = false;
    std::string cachedText;
    TextStyle cachedStyle;
    Engine::Rect cachedBox;
};

} // namespace Engine
