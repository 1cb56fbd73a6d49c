/*
 * Keeps the category's current weight in its save record instead of the object, so reads and
 * writes go to the record MySaveData gives at that moment, while priority remains the upper bound.
 */
#include "Game/Gameplay/Spawners/Quest/StandartQuestCategory.h"

#include <algorithm>

void StandartQuestCategory::Describe(Engine::TypeBuilder<StandartQuestCategory>& type)
{
    type.Base<QuestCategory>();
    type.Field("priority", &StandartQuestCategory::priority);
}

std::shared_ptr<StandartQuestCategory::SaveData> StandartQuestCategory::MyData()
{
    return std::dynamic_pointer_cast<SaveData>(MySaveData());
}

int StandartQuestCategory::CurPriority() { return MyData()->сurPriority; }

void StandartQuestCategory::SetCurPriority(int value)
{
    // With a priority of 3, a value of 5 is stored as 3 and -1 as 0.
    MyData()->сurPriority = std::max(std::min(value, priority), 0);
}

std::shared_ptr<QuestCategory::SaveData> StandartQuestCategory::CreateSaveData() { return NewSaveData<SaveData>(); }

bool StandartQuestCategory::IsOwnSaveData(const QuestCategory::SaveData& record) const
{
    return dynamic_cast<const SaveData*>(&record) != nullptr;
}
