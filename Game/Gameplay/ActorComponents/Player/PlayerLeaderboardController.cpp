/*
 * Turns three game events into leaderboard totals. Initialize subscribes the handlers, and each
 * one that accepts its event adds one to a total kept by LeaderboardsManager and reports the
 * result under the matching leaderboard id.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerLeaderboardController.h"

#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntKills.h"
#include "Game/System/Managers/Leaderboards/LeaderboardsManager.h"

void PlayerLeaderboardController::Initialize()
{
    ActorCombat::killEvent.Add(this, &PlayerLeaderboardController::OnKill);
    Coin::pickEvent.Add(this, &PlayerLeaderboardController::OnCoinPick);
    FarmResident::updateNeedProgressEvent.Add(this, &PlayerLeaderboardController::OnFarmResidentUpdateNeedProgress);
}

// A kill by a member of the family counts as the cat's own.
void PlayerLeaderboardController::OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat>)
{
    if (!HuntKills::IsByPlayerSide(killer))
        return;
    Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    manager->SetValueToKilledEnemies(manager->ValueToKilledEnemies() + 1);
    // The total is read back after being set, so the score reported is the running sum and not the
    // increment: a stored 7 goes out as 8.
    manager->ReportServiceScore(LeaderboardId::KilledEnemies, manager->ValueToKilledEnemies());
}

// Only coins found on the map count; coins thrown out of a body or by a resident do not.
void PlayerLeaderboardController::OnCoinPick(bool isSpawnedCoin)
{
    if (!isSpawnedCoin)
        return;
    Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    manager->SetValueToCoinsFound(manager->ValueToCoinsFound() + 1);
    manager->ReportServiceScore(LeaderboardId::CoinsFound, manager->ValueToCoinsFound());
}

// Each raising of the event counts as one act of help, whichever resident it concerns and however
// far its need has moved.
void PlayerLeaderboardController::OnFarmResidentUpdateNeedProgress(FarmResident&)
{
    Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    manager->SetValueToHelpToResidents(manager->ValueToHelpToResidents() + 1);
    manager->ReportServiceScore(LeaderboardId::HelpToResidents, manager->ValueToHelpToResidents());
}
