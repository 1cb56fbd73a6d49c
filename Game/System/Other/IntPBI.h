#pragma once

#include "Engine/Core/TypeBuilder.h"

/// A whole tuning number stepped by the player's level: the levels from the start to the host's
/// limit level are cut into equal bands, one per value from minimum to maximum.
struct IntPBI {
    static void Describe(Engine::TypeBuilder<IntPBI>& type);

    /// As for `FloatPBI`: `Managers::pbiLimitLevel`, 0 without a host.
    static int LimitLevel();

    int GetValue(int level, int startLevel) const;
    static int Calculate(int level, int limitLevel, float minimum, float maximum, int startLevel);

    int minimum = 0; ///< Value at the start level and below.
    int maximum = 0; ///< Value at the limit level and above.
};
