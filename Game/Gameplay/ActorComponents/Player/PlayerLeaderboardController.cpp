#include "Game/Gameplay/ActorComponents/Player/PlayerLeaderboardController.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/System/Managers/Leaderboards/LeaderboardsManager.h"

void PlayerLeaderboardController::Initialize()
{
    ActorCombat::killEvent.Add(this, &PlayerLeaderboardController::OnKill);
}

void PlayerLeaderboardController::OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat>)
{
    if (!dynamic_cast<PlayerCombat*>(killer.Get()))
        return;
    Engine::Ref<LeaderboardsManager> manager = LeaderboardsManager::Instance();
    manager->SetValueToKilledEnemies(manager->ValueToKilledEnemies() + 1);
    manager->ReportServiceScore(LeaderboardId::KilledEnemies, manager->ValueToKilledEnemies());
}
