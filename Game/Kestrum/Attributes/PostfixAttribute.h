#pragma once

/// The unit a configured number is read in, shown after it in a tuning view.
struct PostfixAttribute {
    enum class Id {
        Percents = 0, ///< 0..100, applied as value / 100.
        Seconds = 1,
        Minutes = 2, ///< Multiplied by 60 where used.
        Hours = 3,
        PBI = 4, ///< A level-interpolated parameter.
        PBS = 5, ///< A per-level percent-step parameter.
        Milliseconds = 6,
        Coins = 7,
    };

    explicit PostfixAttribute(Id id_)
        : id(id_)
    {
    }

    Id id;
};
