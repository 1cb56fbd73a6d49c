#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Scalar helpers with the game's exact rules: 32-bit floats, clamps that pass NaN through and
/// accept reversed bounds, rounding half to even.
namespace Engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = 1.401298e-45f; ///< The smallest positive float.

/// Tests the lower bound first, so lower > upper gives lower; NaN passes through.
constexpr float Clamp(float value, float lower, float upper)
{
    if (value < lower)
        return lower;
    if (value > upper)
        return upper;
    return value;
}

constexpr int Clamp(int value, int lower, int upper)
{
    if (value < lower)
        return lower;
    if (value > upper)
        return upper;
    return value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

/// Where value lies between a and b, clamped to 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value)
{
    if (a == b)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

/// Moves current toward target by at most maxDelta and lands exactly on it.
inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

/// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

/// Rounds half to even, as the game's numbers expect (2.5 -> 2, 3.5 -> 4).
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

/// value wrapped into [0, length).
inline float Repeat(float value, float length)
{
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline float PingPong(float value, float length)
{
    value = Repeat(value, length * 2.0f);
    return length - std::fabs(value - length);
}

/// The shortest signed difference from current to target, in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

/// Equal within a few units of the last place, scaled by the magnitude.
inline bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

/// Critically damped spring toward target. velocity is kept by the caller between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Hermite ease between 0 and 1 as t goes from `from` to `to`.
inline float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

} // namespace Engine
