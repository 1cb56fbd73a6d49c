#pragma once

#include <cstdint>

/// The game's leaderboards, mapped to the platform's identifiers by the configured list.
enum class LeaderboardId : std::uint8_t {
    None = 0,
    KilledEnemies = 1,
    CoinsFound = 2,
    HelpToResidents = 3,
};
