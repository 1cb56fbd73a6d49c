/*
 * Offers the first startable plant quest in category order, and writes the system device time into
 * the save record when a plant quest is completed. The listener is attached in OnInit, so
 * completions before that leave no stamp.
 */
#include "Game/Gameplay/Spawners/Quest/Categories/PlantingQuestCategory.h"

#include "Game/Gameplay/Spawners/Quest/Kinds/PlantVegetableQuest.h"
#include "Game/Kestrum/Utils/TimeUtils.h"

std::shared_ptr<PlantingQuestCategory::SaveData> PlantingQuestCategory::MySaveData()
{
    return std::dynamic_pointer_cast<SaveData>(QuestCategory::MySaveData());
}

std::shared_ptr<QuestCategory::SaveData> PlantingQuestCategory::CreateSaveData() { return NewSaveData<SaveData>(); }

bool PlantingQuestCategory::IsOwnSaveData(const QuestCategory::SaveData& record) const
{
    return dynamic_cast<const SaveData*>(&record) != nullptr;
}

void PlantingQuestCategory::OnInit() { Quest::completeEvent.Add(this, &PlantingQuestCategory::OnCompleteQuest); }

void PlantingQuestCategory::OnCompleteQuest(Quest& quest)
{
    // Only the kind of quest is tested, not whether it belongs to this category. Each completion
    // overwrites the previous time.
    if (dynamic_cast<PlantVegetableQuest*>(&quest))
        MySaveData()->completePlantQuestTime = Kestrum::TimeUtils::GetDeviceTime(Kestrum::TimeUtils::TimeType::System);
}

Engine::Ref<Quest> PlantingQuestCategory::SelectQuest()
{
    for (const Engine::Ref<Quest>& quest : CategoryQuests())
        if (quest.As<PlantVegetableQuest>() && quest->CanStart())
            return quest;
    return nullptr;
}
