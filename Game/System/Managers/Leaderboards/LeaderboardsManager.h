#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/System/Managers/Leaderboards/LeaderboardId.h"
#include "Game/System/Managers/ManagerBase.h"

/// Three lifetime totals of the player, each posted to its leaderboard whenever it grows.
class LeaderboardsManager final : public ManagerBase<LeaderboardsManager> {
public:
    struct Leaderboard {
        static void Describe(Engine::TypeBuilder<Leaderboard>& type);

        LeaderboardId leaderboardId = LeaderboardId::None;
        std::string androidID; ///< The leaderboard's identifier on the platform.
    };

    static void Describe(Engine::TypeBuilder<LeaderboardsManager>& type);

    std::int64_t ValueToKilledEnemies() const { return valueToKilledEnemies; }
    void SetValueToKilledEnemies(std::int64_t value) { valueToKilledEnemies = value; }
    std::int64_t ValueToCoinsFound() const { return valueToCoinsFound; }
    void SetValueToCoinsFound(std::int64_t value) { valueToCoinsFound = value; }
    std::int64_t ValueToHelpToResidents() const { return valueToHelpToResidents; }
    void SetValueToHelpToResidents(std::int64_t value) { valueToHelpToResidents = value; }

    static bool IsUserAuthenticated();
    /// Posts value to the board while signed in; a board without an entry is logged and skipped.
    void ReportServiceScore(LeaderboardId leaderboardId, std::int64_t value);

protected:
    void OnInit() override { }

private:
    std::vector<Leaderboard> leaderboards;
    std::int64_t valueToKilledEnemies = 0;   ///< Enemies killed by the cat or its family.
    std::int64_t valueToCoinsFound = 0;      ///< Coins picked up from spawn points.
    std::int64_t valueToHelpToResidents = 0; ///< Need units delivered to farm residents.
};
