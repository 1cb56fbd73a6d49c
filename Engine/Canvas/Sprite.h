#pragma once

#include <memory>

#include "Engine/Canvas/CanvasTexture.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector4.h"

namespace Engine {

/// A picture: a part of a texture, with the border that nine-slicing keeps unstretched.
struct Sprite {
    std::shared_ptr<CanvasTexture> texture;
    Rect uv {0, 0, 1, 1};    ///< The part of the texture, 0..1.
    Vector2 pixelSize;       ///< The part's size in texture pixels.
    Vector4 border;          ///< Pixels kept at the left, bottom, right and top edges when sliced.
    float pixelsPerUnit = 1; ///< Texture pixels per layout unit.

    Vector2 UnitSize() const { return pixelSize / pixelsPerUnit; }
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

} // namespace Engine
