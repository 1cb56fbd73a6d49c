#pragma once

#include "Game/Gameplay/Spawners/Quest/Quest.h"

class VegetableBehaviour;

/// Plant a vegetable, when the cat can well afford one and the last plant quest is long enough
/// ago in wall-clock time.
class PlantVegetableQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<PlantVegetableQuest>& type);

    /// Seconds between two completed plant quests.
    float QuestFrequency() const { return questFrequencyMin * 60.0f; }

    bool CanStart() override;
    float CalculateMaxProgress() override { return 1; }

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnPlant(Engine::Ref<VegetableBehaviour>) { SetCurProgress(MaxProgress()); }
    void OnCoinsChange(int);

    float coinsExceedsCostMulty = 3; ///< How many times a bed's cost the cat must own.
    float questFrequencyMin = 20;
};
