/*
 * Decides from the beds, the player's coins and the saved completion time whether a planting quest
 * may start, and cancels a running one when money gets too short. The completion time lives in the
 * record of the PlantingQuestCategory above the quest; without that category the quest cannot
 * start. While it runs, planting completes it and coin changes are checked against the cheapest
 * vegetable.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/PlantVegetableQuest.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Quest/Categories/PlantingQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Utils/TimeUtils.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/VegetableManager.h"

void PlantVegetableQuest::Describe(Engine::TypeBuilder<PlantVegetableQuest>& type)
{
    type.Base<Quest>();
    type.Field("coinsExceedsCostMulty", &PlantVegetableQuest::coinsExceedsCostMulty);
    type.Field(
        "questFrequencyMin", &PlantVegetableQuest::questFrequencyMin, PostfixAttribute(PostfixAttribute::Id::Minutes));
}

bool PlantVegetableQuest::CanStart()
{
    const Engine::Ref<VegetableManager> vegetables = VegetableManager::Instance();
    if (vegetables->vegetablesData.empty())
        return false;
    const float coins = static_cast<float>(PlayerManager::Instance()->CurCoins());
    int unplanted = 0;
    bool affordable = false;
    for (const auto& bed : vegetables->vegetablesData) {
        if (bed->isPlanted)
            continue;
        ++unplanted;
        // One affordable free bed is enough. With the default factor of 3, a bed costing 10 needs
        // 30 coins.
        if (static_cast<float>(bed->vegetableParams.cost) * coinsExceedsCostMulty <= coins)
            affordable = true;
    }

    const auto category = Category().As<PlantingQuestCategory>();
    const auto record = category ? category->MySaveData() : nullptr;
    if (!record)
        return false;
    // A clock set back before the last completion restarts the wait from now.
    const std::int64_t now = Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System);
    // CanStart writes to the saved record here, before the bed and coin result is used, so the
    // correction is kept even when the quest is refused.
    if (now < record->completePlantQuestTime)
        record->completePlantQuestTime = now;
    if (unplanted == 0 || !affordable)
        return false;
    // The default of 20 minutes gives 1200 seconds. At now = 10000 the last completion must lie
    // before 8800; exactly 8800 is still too early.
    const auto wait = static_cast<std::int64_t>(QuestFrequency());
    const std::int64_t last = record->completePlantQuestTime;
    // The never-completed stamp is the smallest value: adding to it must not wrap.
    return last < now - wait;
}

void PlantVegetableQuest::OnStart()
{
    VegetableBehaviour::plantEvent.Add(this, &PlantVegetableQuest::OnPlant);
    PlayerManager::coinsChangeEvent.Add(this, &PlantVegetableQuest::OnCoinsChange);
}

void PlantVegetableQuest::OnCoinsChange(int)
{
    const auto& params = VegetableManager::Instance()->VegetablesParams();
    // With no kinds, cheapest would stay at the largest int and nearly any balance would cancel
    // the quest.
    if (params.empty())
        return;
    int cheapest = std::numeric_limits<int>::max();
    for (const auto& kind : params)
        cheapest = std::min(cheapest, kind.cost);
    // The starting factor is not applied here: if the cheapest kind costs 10, the quest survives
    // at 10 coins and is cancelled at 9.
    if (PlayerManager::Instance()->CurCoins() < cheapest)
        if (const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance())
            spawner->CancelQuest();
}

void PlantVegetableQuest::OnEnd()
{
    VegetableBehaviour::plantEvent.Remove(this, &PlantVegetableQuest::OnPlant);
    PlayerManager::coinsChangeEvent.Remove(this, &PlantVegetableQuest::OnCoinsChange);
}
