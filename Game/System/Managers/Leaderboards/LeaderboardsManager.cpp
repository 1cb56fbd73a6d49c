/*
 * Posts player totals to the platform's game service, and describes the totals and the board list
 * to the engine. ReportServiceScore checks the sign-in first, then looks the board up in the
 * configured list and sends the value under that entry's platform identifier.
 */
#include "Game/System/Managers/Leaderboards/LeaderboardsManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Services.h"
#include "Game/System/Managers/Save/SaveAttribute.h"

void LeaderboardsManager::Leaderboard::Describe(Engine::TypeBuilder<Leaderboard>& type)
{
    Engine::DescribeEnum<LeaderboardId>("LeaderboardId",
        {{LeaderboardId::None, "None"}, {LeaderboardId::KilledEnemies, "KilledEnemies"},
            {LeaderboardId::CoinsFound, "CoinsFound"}, {LeaderboardId::HelpToResidents, "HelpToResidents"}});
    type.Field("leaderboardId", &Leaderboard::leaderboardId);
    type.Field("androidID", &Leaderboard::androidID);
}

void LeaderboardsManager::Describe(Engine::TypeBuilder<LeaderboardsManager>& type)
{
    using M = LeaderboardsManager;
    const SaveAttribute save;
    type.Field("leaderboards", &M::leaderboards);
    // Registered as getter and setter pairs; the setters store the total and post nothing, so
    // restoring a value sends no score.
    type.Property("ValueToKilledEnemies", &M::ValueToKilledEnemies, &M::SetValueToKilledEnemies, save);
    type.Property("ValueToCoinsFound", &M::ValueToCoinsFound, &M::SetValueToCoinsFound, save);
    type.Property("ValueToHelpToResidents", &M::ValueToHelpToResidents, &M::SetValueToHelpToResidents, save);
}

bool LeaderboardsManager::IsUserAuthenticated()
{
    // Installed is tested first, so Game() is not asked for without a service.
    return Engine::Services::Installed() && Engine::Services::Game().IsAuthenticated();
}

void LeaderboardsManager::ReportServiceScore(LeaderboardId leaderboardId, std::int64_t value)
{
    if (!IsUserAuthenticated())
        return;
    for (const Leaderboard& board : leaderboards)
        if (board.leaderboardId == leaderboardId) {
            // The first matching entry wins; a later one with the same id is not reached.
            Engine::Services::Game().ReportScore(value, board.androidID, {});
            return;
        }
    Engine::Log::Error("Leaderboard not found {0}", leaderboardId);
}
