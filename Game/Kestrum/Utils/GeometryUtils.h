#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Kestrum {

/// Oriented boxes: centre, rotation and size; the box holds centre + rotation × offset for every
/// offset within half the size on each axis.
class GeometryUtils {
public:
    static Engine::Vector3 GetRandomPointInBox(
        Engine::Vector3 boxPosition, Engine::Quaternion boxRotation, Engine::Vector3 boxSize);
    static bool IsInBox(Engine::Vector3 sourcePosition, Engine::Vector3 boxPosition, Engine::Quaternion boxRotation,
        Engine::Vector3 boxSize);
};

} // namespace Kestrum
