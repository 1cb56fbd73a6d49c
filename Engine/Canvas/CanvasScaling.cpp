/*
 * Works out the pixels per layout unit, falling back to 1 where no finite positive factor results.
 */
#include "Engine/Canvas/CanvasScaling.h"

#include <cmath>

namespace Engine {

namespace {

bool Usable(float factor) { return std::isfinite(factor) && factor > 0; }

} // namespace

float CanvasScaling::Factor(Vector2 screenSize) const
{
    if (mode == Mode::ConstantPixelSize)
        return Usable(scaleFactor) ? scaleFactor : 1.0f;
    // Written as a negation so that NaN, which fails every comparison, also returns 1.
    if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && screenSize.x > 0 && screenSize.y > 0))
        return 1.0f;
    const float byWidth = std::log2(screenSize.x / referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution.y);
    // For 3840x1080 against 1920x1080 the logarithms are 1 and 0; a match of 0.5 gives 2^0.5,
    // about 1.41.
    const float factor = std::exp2(LerpUnclamped(byWidth, byHeight, Clamp01(match)));
    return Usable(factor) ? factor : 1.0f;
}

} // namespace Engine
