#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

/// A rotation. a * b applies b first. Euler angles are degrees applied z, then x, then y; positive
/// pitch (x) looks down. Zero directions never give NaN: they give the identity or keep a rotation.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_)
        : x(x_)
        , y(y_)
        , z(z_)
        , w(w_)
    {
    }

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    /// Rotates by euler angles in degrees: z first, then x, then y.
    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// Degrees, each in [0, 360).
    Vector3 EulerAngles() const;

    /// angle in degrees about axis; a zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// The shortest turn from one direction to the other. Exactly the identity for a zero vector and
    /// for nearly parallel ones; opposite directions turn about a valid axis, up for horizontal ones.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Looks along forward with up as near to up as possible. A zero forward gives the identity: use
    /// TryLookRotation to keep a rotation instead.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// Writes the look rotation and returns true, or leaves result alone for a zero forward.
    static bool TryLookRotation(Vector3 forward, Vector3 up, Quaternion& result);

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    /// Clamped, normalised and the short way round.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    /// Clamped and the short way round.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns by at most maxDegrees and lands exactly on target.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    Quaternion Normalized() const;

    constexpr Quaternion operator*(Quaternion b) const
    {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
            w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    constexpr Vector3 operator*(Vector3 v) const
    {
        const float x2 = x * 2, y2 = y * 2, z2 = z * 2;
        const float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
        const float wx = w * x2, wy = w * y2, wz = w * z2;
        return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
    }
    /// Equal when the dot product exceeds 0.999999.
    constexpr bool operator==(Quaternion o) const { return Dot(*this, o) > 0.999999f; }
    constexpr bool operator!=(Quaternion o) const { return !(*this == o); }
    constexpr bool ExactlyEquals(Quaternion o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

} // namespace Engine
