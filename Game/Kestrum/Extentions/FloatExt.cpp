/*
 * Compares floats by relative difference and rounds them to decimal digits.
 */
#include "Game/Kestrum/Extentions/FloatExt.h"

#include <cmath>

#include "Engine/Math/MathUtils.h"

bool FloatExt::NearlyEqual(float value, float otherValue)
{
    if (value == otherValue)
        return true;
    if (value == 0 || otherValue == 0)
        return false;
    return std::fabs(value - otherValue) / (std::fabs(value) + std::fabs(otherValue)) < Engine::Epsilon;
}

// The scaling runs in double; 0.125 with 2 digits becomes 12.5, then 12, then 0.12.
float FloatExt::Cutoff(float value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}
