#pragma once

#include "Game/Gameplay/Spawners/Quest/Quest.h"

/// Drink until the cat's thirst value reaches a share of its maximum; a respawn cancels it.
class QuenchThirstQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<QuenchThirstQuest>& type);

    bool CanStart() override;
    float CalculateMaxProgress() override { return neededThirstPerc; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnChangeThirst();
    void OnBeforeRespawnPlayer();
    static float ThirstPercent();

    float maxThirstPercToStart = 35; ///< Compared with the raw thirst value, not a percentage.
    float neededThirstPerc = 80;
};
