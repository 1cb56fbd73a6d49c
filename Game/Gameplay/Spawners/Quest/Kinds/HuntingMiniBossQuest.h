/*
 * Declares a quest whose goal is a single point, so the base class completes it once progress
 * reaches 1, with a player level and a family size held as minimums.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"

/// Kill a mini-boss, any of them, while one lives.
class HuntingMiniBossQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<HuntingMiniBossQuest>& type);

    bool CanStart() override;
    float CalculateMaxProgress() override { return 1; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target);

    int playerLevelMinimum = 3;
    int familyMembersCountMinimum = 0;
};
