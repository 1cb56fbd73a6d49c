#pragma once

#include "Engine/Math/Vector3.h"

namespace Kestrum {

/// Angle reduction.
class EulerUtils {
public:
    /// The equivalent angle in [-180, 180]; 180 and -180 stay as they are.
    static float ToLowestAngle(float angle);
    static Engine::Vector3 ToLowestEuler(Engine::Vector3 euler);
};

} // namespace Kestrum
