/*
 * Moves between a box's own axes and the world: the random point is made locally, then rotated and
 * shifted, and the inside test undoes those steps.
 */
#include "Game/Kestrum/Utils/GeometryUtils.h"

#include <cmath>

#include "Engine/Core/Random.h"

using Engine::Vector3;

namespace Kestrum {

Vector3 GeometryUtils::GetRandomPointInBox(Vector3 boxPosition, Engine::Quaternion boxRotation, Vector3 boxSize)
{
    Vector3 offset;
    offset.x = Engine::Random::Range(-boxSize.x / 2, boxSize.x / 2);
    offset.y = Engine::Random::Range(-boxSize.y / 2, boxSize.y / 2);
    offset.z = Engine::Random::Range(-boxSize.z / 2, boxSize.z / 2);
    return boxPosition + boxRotation * offset;
}

bool GeometryUtils::IsInBox(
    Vector3 sourcePosition, Vector3 boxPosition, Engine::Quaternion boxRotation, Vector3 boxSize)
{
    // The centre is subtracted before the rotation is undone; swapping the two would give wrong
    // offsets.
    const Vector3 offset = Engine::Quaternion::Inverse(boxRotation) * (sourcePosition - boxPosition);
    // Points on a face count as inside.
    return std::fabs(offset.x) <= boxSize.x / 2 && std::fabs(offset.y) <= boxSize.y / 2
        && std::fabs(offset.z) <= boxSize.z / 2;
}

} // namespace Kestrum
