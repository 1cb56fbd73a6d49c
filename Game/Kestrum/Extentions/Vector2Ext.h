#pragma once

#include <cmath>

#include "Engine/Math/MathUtils.h"
#include "Engine/Math/Vector2.h"

/// Plane vector helpers.
class Vector2Ext {
public:
    /// Turned by angle degrees; positive angles turn from +x toward +y.
    static Engine::Vector2 Rotate(Engine::Vector2 source, float angle)
    {
        const float theta = angle * Engine::Deg2Rad;
        const float c = std::cos(theta);
        const float s = std::sin(theta);
        return {source.x * c - source.y * s, source.x * s + source.y * c};
    }
};
