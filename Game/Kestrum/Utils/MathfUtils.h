#pragma once

#include <cstdlib>

namespace Kestrum {

/// Integer helpers.
class MathfUtils {
public:
    /// Euclid's algorithm; |a| when b is 0.
    static int GreatestCommonDivisor(int a, int b)
    {
        while (b != 0) {
            const int remainder = a % b;
            a = b;
            b = remainder;
        }
        return std::abs(a);
    }
};

} // namespace Kestrum
