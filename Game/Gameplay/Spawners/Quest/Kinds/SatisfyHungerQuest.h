#pragma once

#include "Game/Gameplay/Spawners/Quest/Quest.h"

/// Eat until the cat's satiety reaches a share of its maximum. The spawner also forces it on a
/// starving, hurt cat.
class SatisfyHungerQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<SatisfyHungerQuest>& type);

    bool CanStart() override;
    float CalculateMaxProgress() override { return neededSatietyPerc; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnChangeSatiety();
    static float SatietyPercent();

    float maxSatietyPercToStart = 35; ///< Compared with the raw satiety, not a percentage.
    float neededSatietyPerc = 80;
};
