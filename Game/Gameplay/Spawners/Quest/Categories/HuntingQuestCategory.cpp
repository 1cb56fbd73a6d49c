/*
 * Chooses a random hunt while leaving out the one completed last, and keeps two kinds of history
 * in the save record: the name of that last hunt and a completion count per archetype.
 * OnCompleteQuest writes both; ReadSaveData turns the name back into a reference, and
 * FindHuntingQuestData looks up the count.
 */
#include "Game/Gameplay/Spawners/Quest/Categories/HuntingQuestCategory.h"

#include <vector>

#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingQuest.h"
#include "Game/Kestrum/Extentions/IEnumerableExt.h"

void HuntingQuestCategory::Describe(Engine::TypeBuilder<HuntingQuestCategory>& type)
{
    type.Base<StandartQuestCategory>();
    type.Field("lastCompletedQuest", &HuntingQuestCategory::lastCompletedQuest);
}

std::shared_ptr<HuntingQuestCategory::SaveData> HuntingQuestCategory::MySaveData()
{
    return std::dynamic_pointer_cast<SaveData>(QuestCategory::MySaveData());
}

std::shared_ptr<HuntingQuestData> HuntingQuestCategory::FindHuntingQuestData(const std::string& archetypeName)
{
    for (const auto& entry : MySaveData()->huntingQuestDatas)
        if (entry && entry->archetypeName == archetypeName)
            return entry;
    return nullptr;
}

std::shared_ptr<QuestCategory::SaveData> HuntingQuestCategory::CreateSaveData() { return NewSaveData<SaveData>(); }

bool HuntingQuestCategory::IsOwnSaveData(const QuestCategory::SaveData& record) const
{
    return dynamic_cast<const SaveData*>(&record) != nullptr;
}

void HuntingQuestCategory::OnInit()
{
    ReadSaveData();
    Quest::completeEvent.Add(this, &HuntingQuestCategory::OnCompleteQuest);
}

void HuntingQuestCategory::ReadSaveData()
{
    lastCompletedQuest = nullptr;
    if (CategoryQuests().empty())
        return;
    // Quests are saved by name, so a renamed quest would no longer be recognised as the last one.
    lastCompletedQuest = CategoryQuestNamed(MySaveData()->lastCompletedQuestName);
}

void HuntingQuestCategory::OnCompleteQuest(Quest& quest)
{
    if (!Contains(quest))
        return;
    lastCompletedQuest = Engine::Ref<Quest>(&quest);
    MySaveData()->lastCompletedQuestName = quest.Name();
    // A quest of this category that is not a HuntingQuest is still remembered as the last one, but
    // has no archetype to count.
    const auto* hunt = dynamic_cast<const HuntingQuest*>(&quest);
    if (!hunt)
        return;
    std::shared_ptr<HuntingQuestData> entry = FindHuntingQuestData(hunt->ArchetypeName());
    if (!entry) {
        entry = std::make_shared<HuntingQuestData>();
        entry->archetypeName = hunt->ArchetypeName();
        // The list and the local pointer share one entry, so the increment below also reaches the
        // record.
        MySaveData()->huntingQuestDatas.push_back(entry);
    }
    entry->completedQuestsCount++;
}

Engine::Ref<Quest> HuntingQuestCategory::SelectQuest()
{
    std::vector<Engine::Ref<Quest>> startable;
    // When the last completed hunt is the only startable one, the list stays empty.
    for (const Engine::Ref<Quest>& quest : CategoryQuests())
        if (quest->CanStart() && !(quest == lastCompletedQuest))
            startable.push_back(quest);
    return IEnumerableExt::Random(startable);
}
