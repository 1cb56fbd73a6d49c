/*
 * Keeps one record per looked-up clew spawn point and counts the picked ones. GetClewData hands
 * out the stored record itself, so a caller that sets isPicked changes what ClewsCollected counts
 * and what is saved.
 */
#include "Game/System/Managers/ClewManager.h"

#include "Game/System/Managers/Save/SaveAttribute.h"

void ClewManager::Data::Describe(Engine::TypeBuilder<Data>& type)
{
    type.Field("id", &Data::id);
    type.Field("isPicked", &Data::isPicked);
}

void ClewManager::Describe(Engine::TypeBuilder<ClewManager>& type)
{
    type.Field("clewsCount", &ClewManager::clewsCount);
    type.Field("fullFeeCoinsReward", &ClewManager::fullFeeCoinsReward);
    type.Field("expiriencePerPick", &ClewManager::expiriencePerPick);
    type.Field("clewsData", &ClewManager::clewsData, SaveAttribute {});
}

int ClewManager::ClewsCollected() const
{
    int count = 0;
    for (const auto& record : clewsData)
        if (record->isPicked)
            ++count;
    return count;
}

std::shared_ptr<ClewManager::Data> ClewManager::GetClewData(int id)
{
    for (const auto& record : clewsData)
        if (record->id == id)
            return record;
    // A new record is not picked, so a lookup alone leaves the count unchanged.
    auto record = std::make_shared<Data>();
    record->id = id;
    clewsData.push_back(record);
    return record;
}
