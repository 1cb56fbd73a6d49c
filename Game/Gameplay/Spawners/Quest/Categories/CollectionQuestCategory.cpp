/*
 * Looks up the category's coin quest once, at initialisation, and adds one to the saved count
 * whenever a coin quest is completed. CollectCoinQuest reads that count back through MySaveData
 * when it works out its goal, so the two classes share the record as their only link.
 */
#include "Game/Gameplay/Spawners/Quest/Categories/CollectionQuestCategory.h"

#include "Game/Gameplay/Spawners/Quest/Kinds/CollectCoinQuest.h"

void CollectionQuestCategory::Describe(Engine::TypeBuilder<CollectionQuestCategory>& type)
{
    type.Base<StandartQuestCategory>();
    type.Field("collectCoinQuest", &CollectionQuestCategory::collectCoinQuest);
}

std::shared_ptr<CollectionQuestCategory::SaveData> CollectionQuestCategory::MySaveData()
{
    return std::dynamic_pointer_cast<SaveData>(QuestCategory::MySaveData());
}

std::shared_ptr<QuestCategory::SaveData> CollectionQuestCategory::CreateSaveData() { return NewSaveData<SaveData>(); }

bool CollectionQuestCategory::IsOwnSaveData(const QuestCategory::SaveData& record) const
{
    return dynamic_cast<const SaveData*>(&record) != nullptr;
}

void CollectionQuestCategory::OnInit()
{
    collectCoinQuest = nullptr;
    // The first match wins; without one the reference stays null and SelectQuest offers nothing.
    for (const Engine::Ref<Quest>& quest : CategoryQuests()) {
        if (quest.As<CollectCoinQuest>()) {
            collectCoinQuest = quest;
            break;
        }
    }
    Quest::completeEvent.Add(this, &CollectionQuestCategory::OnCompleteQuest);
}

void CollectionQuestCategory::OnCompleteQuest(Quest& quest)
{
    // The event is shared by quests of every kind, hence the type test.
    if (dynamic_cast<CollectCoinQuest*>(&quest))
        MySaveData()->completedQuestsCount++;
}
