/*
 * Counts picked-up coins from OnStart to OnEnd, towards a goal that depends on how many coin
 * quests were completed before. That number comes from the save record of the owning
 * CollectionQuestCategory; under another category, or without a record, it is taken as zero.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/CollectCoinQuest.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/Quest/Categories/CollectionQuestCategory.h"

void CollectCoinQuest::Describe(Engine::TypeBuilder<CollectCoinQuest>& type)
{
    type.Base<Quest>();
    type.Field("progressRandomVal1", &CollectCoinQuest::progressRandomVal1);
    type.Field("progressRandomVal2", &CollectCoinQuest::progressRandomVal2);
}

float CollectCoinQuest::CalculateMaxProgress()
{
    const int draw = Engine::Random::Range(progressRandomVal1, progressRandomVal2 + 1);
    int completed = 0;
    if (const auto category = Category().As<CollectionQuestCategory>())
        if (const auto record = category->MySaveData())
            completed = record->completedQuestsCount;
    // With a range of 5 to 10 and 2 completed quests the cap is 7: a draw of 9 becomes 7, a draw
    // of 6 stays 6.
    const int cap = std::min(progressRandomVal1 + completed, progressRandomVal2 + 1);
    return static_cast<float>(std::max(std::min(draw, cap), progressRandomVal1));
}

void CollectCoinQuest::OnStart() { Coin::pickEvent.Add(this, &CollectCoinQuest::OnCoinPick); }

void CollectCoinQuest::OnCoinPick(bool isSpawnedCoin)
{
    if (isSpawnedCoin)
        SetCurProgress(CurProgress() + 1);
}

void CollectCoinQuest::OnEnd() { Coin::pickEvent.Remove(this, &CollectCoinQuest::OnCoinPick); }
