#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

class ActorCombat;
class FarmResident;

/// Reports the cat's progress to the leaderboards: every new total of kills, found coins and farm
/// help.
class PlayerLeaderboardController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerLeaderboardController>&) { }

    void Initialize() override;

private:
    void OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target);
    void OnCoinPick(bool isSpawnedCoin);
    void OnFarmResidentUpdateNeedProgress(FarmResident& farmResident);
};
