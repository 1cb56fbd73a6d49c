#pragma once

#include "Engine/Math/Vector3.h"

/// Range tests by squared length (no square root), and small vector operations.
class Vector3Ext {
public:
    static bool IsShorter(Engine::Vector3 vector, float value) { return vector.SqrMagnitude() < value * value; }
    static bool IsLonger(Engine::Vector3 vector, float value) { return vector.SqrMagnitude() > value * value; }
    static bool IsShorterOrEqual(Engine::Vector3 vector, float value) { return vector.SqrMagnitude() <= value * value; }
    static bool IsLongerOrEqual(Engine::Vector3 vector, float value) { return vector.SqrMagnitude() >= value * value; }

    /// The foot of the perpendicular from sourcePosition when it lies within the segment's box,
    /// else the nearer end (the second on a tie).
    static Engine::Vector3 ProjectOnLineSegment(
        Engine::Vector3 sourcePosition, Engine::Vector3 lineSegmentPoint1, Engine::Vector3 lineSegmentPoint2);

    /// vector turned by angle degrees about axis (expected of unit length).
    static Engine::Vector3 Rotate(Engine::Vector3 vector, float angle, Engine::Vector3 axis);
};
