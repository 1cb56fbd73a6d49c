/*
 * Supplies plain value arithmetic, in which the compound operators are built on the simple ones
 * and equality allows a small tolerance. Normalized, MoveTowards, Angle and ClampMagnitude test a
 * length before they divide by it, so zero vectors give a defined result there; operator/ itself
 * has no such test. Angles come out in degrees, and SignedAngle only adds a sign to what Angle
 * returns.
 */
#pragma once

#include "Engine/Math/MathUtils.h"

namespace Engine {

/// A point or direction on screen or on the ground plane.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_)
        : x(x_)
        , y(y_)
    {
    }

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    // No range check: every index other than 0 refers to y.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }

    /// Equal when the squared length of the difference is below 1e-10.
    constexpr bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    constexpr bool operator!=(Vector2 o) const { return !(*this == o); }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const
    {
        const float length = Magnitude();
        // Very short vectors become zero, so callers must not count on a unit length.
        return length > 1e-5f ? *this / length : Zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t)
    {
        t = Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance)
    {
        const Vector2 delta = target - current;
        const float sqr = delta.SqrMagnitude();
        // The zero test prevents a division by zero below. A negative maxDistance must fail the
        // second test, since squaring loses its sign; it then moves current away from target.
        if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance))
            return target;
        return current + delta / std::sqrt(sqr) * maxDistance;
    }
    /// Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to)
    {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f)
            return 0.0f;
        // Rounding can push the cosine just past 1, where acos would return NaN.
        return std::acos(Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Rad2Deg;
    }
    /// Counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to)
    {
        // The z part of the cross product: from (1, 0) to (0, 1) it is 1, giving +90. Parallel and
        // opposite vectors count as positive, so a half turn is normally +180.
        const float sign = (from.x * to.y - from.y * to.x) >= 0.0f ? 1.0f : -1.0f;
        return Angle(from, to) * sign;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength)
    {
        const float sqr = v.SqrMagnitude();
        // Comparing squares saves the root for vectors that are already short enough.
        if (sqr > maxLength * maxLength)
            return v / std::sqrt(sqr) * maxLength;
        return v;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

} // namespace Engine
