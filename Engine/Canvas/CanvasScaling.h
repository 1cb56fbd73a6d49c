#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

/// How a canvas turns screen pixels into layout units. The reference resolution may change at
/// run time; the next layout pass uses the new factor.
struct CanvasScaling {
    enum class Mode {
        ConstantPixelSize,  ///< One layout unit is `scaleFactor` pixels.
        ScaleWithScreenSize ///< The reference resolution fills the screen, blended by `match`.
    };

    Mode mode = Mode::ScaleWithScreenSize;
    Vector2 referenceResolution {1920, 1080};
    float match = 0.5f;    ///< 0 follows the width, 1 the height, between blends logarithmically.
    float scaleFactor = 1; ///< Used by ConstantPixelSize.

    /// Pixels per layout unit on a screen of the given size; never 0 or NaN.
    float Factor(Vector2 screenSize) const;
    /// The root rectangle's size in layout units.
    Vector2 CanvasSize(Vector2 screenSize) const { return screenSize / Factor(screenSize); }
};

} // namespace Engine
