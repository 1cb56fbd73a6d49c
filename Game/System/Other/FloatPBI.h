#pragma once

#include "Engine/Core/TypeBuilder.h"

/// A tuning number that follows the player's level: minimum at the start level and below, maximum
/// from the host's limit level on, a straight line in between.
struct FloatPBI {
    static void Describe(Engine::TypeBuilder<FloatPBI>& type);

    /// The level at which the value reaches its maximum (`Managers::pbiLimitLevel`); 0 without a host.
    static int LimitLevel();

    float GetValue(int level, int startLevel) const;
    static float Calculate(int level, int limitLevel, float minimum, float maximum, int startLevel);

    float minimum = 0; ///< Value at the start level and below.
    float maximum = 0; ///< Value at the limit level and above.
};
