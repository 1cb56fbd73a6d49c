#pragma once

#include "Engine/Canvas/CanvasDrawList.h"
#include "Engine/Canvas/TextLayout.h"

namespace Engine {

/// Options for drawing set text.
struct TextLook {
    Color colour = Color::Black();
    Color outlineColour = Color::Black();
    float outlineWidth = 0; ///< 0..0.45 of the distance range; text over the world uses about 0.25.
};

/// Draws set text: distance-field glyphs tinted with the text colour, emoji in their own colours
/// with the text's alpha. Two meshes at most, one per atlas texture.
void AppendText(CanvasDrawList& list, const TextLayoutResult& text, const Matrix4x4& toScreen, const TextLook& look,
    Color tint = Color::White(), const CanvasDrawState& clip = {});

} // namespace Engine
