/*
 * Finds the point of a segment that answers a position, and turns vectors about an axis.
 */
#include "Game/Kestrum/Extentions/Vector3Ext.h"

#include <cmath>
#include <limits>

#include "Engine/Math/MathUtils.h"

using Engine::Vector3;

namespace {

bool Between(float value, float a, float b) { return std::fmin(a, b) <= value && value <= std::fmax(a, b); }

} // namespace

Vector3 Vector3Ext::ProjectOnLineSegment(Vector3 sourcePosition, Vector3 lineSegmentPoint1, Vector3 lineSegmentPoint2)
{
    const Vector3 p1 = lineSegmentPoint1;
    const Vector3 p2 = lineSegmentPoint2;
    const Vector3 d = p2 - p1;
    const float lengthSquared = d.SqrMagnitude();
    // The part of v along the segment. A segment of almost no length gives zero instead of a
    // division by zero, which makes q below equal to p1.
    const auto project = [&](Vector3 v) {
        return lengthSquared < std::numeric_limits<float>::epsilon() ? Vector3::Zero()
                                                                     : d * (Vector3::Dot(v, d) / lengthSquared);
    };
    // With ends (1,0,0) and (5,0,0) and source (3,2,0) this is 1 - 1 + 3, so q is (3,0,0).
    const Vector3 q = p1 - project(p1) + project(sourcePosition);
    if (Between(q.x, p1.x, p2.x) && Between(q.z, p1.z, p2.z) && Between(q.y, p1.y, p2.y))
        return q;
    return (p2 - sourcePosition).SqrMagnitude() > (p1 - sourcePosition).SqrMagnitude() ? p1 : p2;
}

Vector3 Vector3Ext::Rotate(Vector3 vector, float angle, Vector3 axis)
{
    const float radians = angle * Engine::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float t = 1 - c;
    const float ax = axis.x;
    const float ay = axis.y;
    const float az = axis.z;
    // The rows of the axis-angle rotation matrix. Axis (0,0,1) and 90 degrees turn (1,0,0) into
    // (0,1,0); an axis that is not of unit length would distort the result.
    const Vector3 row0 {c + t * ax * ax, t * ax * ay - s * az, t * ax * az + s * ay};
    const Vector3 row1 {t * ax * ay + s * az, c + t * ay * ay, t * ay * az - s * ax};
    const Vector3 row2 {t * ax * az - s * ay, t * ay * az + s * ax, c + t * az * az};
    return {Vector3::Dot(row0, vector), Vector3::Dot(row1, vector), Vector3::Dot(row2, vector)};
}
