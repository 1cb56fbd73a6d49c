#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

/// The light and air of a frame: one sun, the sky light, the sky itself and the haze.
/// Colours are as they look on screen. The defaults are a clear, warm afternoon.
struct RenderEnvironment {
    Vector3 sunDirection = Vector3(-0.45f, -0.62f, 0.64f).Normalized(); ///< The way sunlight travels.
    Color sunColor = {1.0f, 0.9f, 0.72f};
    float sunIntensity = 1.35f;
    Color skyZenith = {0.3f, 0.56f, 0.92f};
    Color skyHorizon = {0.8f, 0.9f, 0.98f};
    Color cloudColor = {1.0f, 0.99f, 0.97f};
    float cloudCover = 0.45f;                   ///< 0 clear to 1 overcast.
    Color ambientSky = {0.58f, 0.68f, 0.85f};   ///< Light from above, cool.
    Color ambientGround = {0.5f, 0.48f, 0.36f}; ///< Light bounced from the ground.
    float hazeDensity = 0.003f;                 ///< Per unit past hazeStart.
    float hazeStart = 40;                       ///< Units before haze begins.
    float shadowDistance = 70;                  ///< Units round the camera that the sun's shadow covers.
    float shadowStrength = 0.8f;                ///< 0 none, 1 black.
};

} // namespace Engine
