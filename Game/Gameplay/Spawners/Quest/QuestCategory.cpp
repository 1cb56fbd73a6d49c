/*
 * Ties a group of quests to one saved record, found by the category's object name in
 * QuestManager's list. The cache and the list share the same record object, so changes made
 * through MySaveData reach what is saved. Init gathers the quests and subscribes to the end of
 * loading, after which the record is looked up afresh.
 */
#include "Game/Gameplay/Spawners/Quest/QuestCategory.h"

#include "Engine/Core/Log.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/QuestManager.h"
#include "Game/System/Managers/Save/SaveManager.h"

void QuestCategory::Describe(Engine::TypeBuilder<QuestCategory>& type)
{
    type.Field("_saveData", &QuestCategory::_saveData);
    type.Field("categoryQuests", &QuestCategory::categoryQuests);
}

std::shared_ptr<QuestCategory::SaveData> QuestCategory::MySaveData()
{
    if (_saveData)
        return _saveData;
    auto& records = QuestManager::Instance()->questCategoriesData;
    const std::string& name = Object().Name();
    for (auto& record : records) {
        // The first record with the name wins, so two categories with the same object name would
        // use the same one.
        if (!record || record->categoryName != name)
            continue;
        if (!IsOwnSaveData(*record)) {
            Engine::Log::Error("The saved record of quest category " + name + " is of another kind; it starts anew");
            // record is a reference into the list, so the replacement takes the old entry's place.
            record = CreateSaveData();
        }
        _saveData = record;
        return _saveData;
    }
    _saveData = CreateSaveData();
    records.push_back(_saveData);
    return _saveData;
}

void QuestCategory::Init()
{
    categoryQuests = GetComponentsInChildren<Quest>();
    SaveManager::LoadEndEvent.Add(this, &QuestCategory::OnLoadEnd);
    // Runs last, so the kind's set-up can already use the quest list.
    OnInit();
}

std::shared_ptr<QuestCategory::SaveData> QuestCategory::CreateSaveData()
{
    auto record = std::make_shared<SaveData>();
    record->categoryName = Object().Name();
    return record;
}

bool QuestCategory::IsOwnSaveData(const SaveData&) const { return true; }

bool QuestCategory::Contains(const Quest& quest) const
{
    for (const Engine::Ref<Quest>& own : categoryQuests)
        if (own.Get() == &quest)
            return true;
    // Compares identity, not names.
    return false;
}

Engine::Ref<Quest> QuestCategory::CategoryQuestNamed(const std::string& name) const
{
    for (const Engine::Ref<Quest>& own : categoryQuests)
        if (own->Name() == name)
            return own;
    return {};
}

void QuestCategory::OnLoadEnd()
{
    // A cloud load replaces QuestManager's list: the cached record would no longer be saved.
    _saveData = nullptr;
    // Must follow the reset, or MySaveData would still return the old record.
    ReadSaveData();
}
