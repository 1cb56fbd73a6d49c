#pragma once

#include "Engine/Core/TypeBuilder.h"

/// A tuning number that grows by a fixed percent of its base for every level above the start.
struct FloatPBS {
    static void Describe(Engine::TypeBuilder<FloatPBS>& type);

    /// Unbounded: a level below the start gives less than the base.
    float GetValue(int level, int startLevel) const;

    float baseValue = 0;   ///< Value at the start level.
    float incPercent = 10; ///< Percent of baseValue added per level.
};
