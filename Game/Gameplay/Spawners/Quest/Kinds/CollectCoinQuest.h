#pragma once

#include "Game/Gameplay/Spawners/Quest/Quest.h"

/// Pick up coins that lay on the coin spawn points. The first run asks for the lower end of the
/// range; each completed one lets the goal grow by one more, up to a random draw.
class CollectCoinQuest final : public Quest {
public:
    static void Describe(Engine::TypeBuilder<CollectCoinQuest>& type);

    int ProgressRandomVal1() const { return progressRandomVal1; }
    int ProgressRandomVal2() const { return progressRandomVal2; }

    bool CanStart() override { return true; }
    float CalculateMaxProgress() override;

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void OnCoinPick(bool isSpawnedCoin);

    int progressRandomVal1 = 0;
    int progressRandomVal2 = 0;
};
