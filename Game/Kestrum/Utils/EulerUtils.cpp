/*
 * Brings angles to their shortest equivalent turn, for one axis or three.
 */
#include "Game/Kestrum/Utils/EulerUtils.h"

#include <cmath>

namespace Kestrum {

float EulerUtils::ToLowestAngle(float angle)
{
    const float a = std::fmod(angle, 360.0f);
    const float b = a > 0 ? a - 360 : a + 360;
    // 270 gives a = 270 and b = -90, so -90 is returned.
    return std::fabs(b) < std::fabs(a) ? b : a;
}

Engine::Vector3 EulerUtils::ToLowestEuler(Engine::Vector3 euler)
{
    return {ToLowestAngle(euler.x), ToLowestAngle(euler.y), ToLowestAngle(euler.z)};
}

} // namespace Kestrum
