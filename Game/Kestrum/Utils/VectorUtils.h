#pragma once

#include <cmath>

#include "Engine/Math/MathUtils.h"
#include "Engine/Math/Vector3.h"

namespace Kestrum {

/// Directions from angles.
class VectorUtils {
public:
    enum class Vector2Plane : int {
        XY = 0,
        XZ = 1,
    };

    /// (sin, 0, cos) of angle degrees in the XZ plane, (0, sin, cos) in XY.
    static Engine::Vector3 GetVectorFromAngle(float angle, Vector2Plane vectorPlane = Vector2Plane::XZ)
    {
        const float s = std::sin(angle * Engine::Deg2Rad);
        const float c = std::cos(angle * Engine::Deg2Rad);
        return vectorPlane == Vector2Plane::XZ ? Engine::Vector3 {s, 0, c} : Engine::Vector3 {0, s, c};
    }
};

} // namespace Kestrum
