#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"

/// Recover health: the progress is the cat's health percentage, raised by heals and lowered by
/// damage, until it reaches the goal.
class CureQuest final : public Quest {
public:
    /// The health percentage to recover to, like the goals of the other need quests.
    static constexpr float neededHealthPerc = 80;

    static void Describe(Engine::TypeBuilder<CureQuest>& type);

    bool CanStart() override;
    float CalculateMaxProgress() override { return neededHealthPerc; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnHeal() { UpdateProgress(); }
    void OnTakeDamage(ActorCombat::TakeDamageType, float, Engine::Ref<ActorCombat>) { UpdateProgress(); }
    void UpdateProgress();
    static float HealthPercent();

    float maxHealthToStart = 20;           ///< Health percentage below which the quest may start.
    Engine::Ref<ActorCombat> playerCombat; ///< The combat subscribed to during a run.
};
