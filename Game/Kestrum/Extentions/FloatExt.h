#pragma once

/// Float comparisons and rounding.
class FloatExt {
public:
    /// Equal values, or a relative difference below the smallest positive float: in practice only
    /// values that compare equal. The bar and the resolution list rely on that.
    static bool NearlyEqual(float value, float otherValue);

    /// The multiple of 10^-digits nearest to value, halfway cases to the even neighbour.
    static float Cutoff(float value, int digits);
};
