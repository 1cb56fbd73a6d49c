#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Spawners/Quest/QuestCategorySaveData.h"

class Quest;

/// A group of quests below the quest spawner that offers one of them when asked. A category is
/// known by its object's name, under which its record lives in QuestManager.
class QuestCategory : public Engine::Behaviour {
public:
    using SaveData = QuestCategorySaveData;

    static void Describe(Engine::TypeBuilder<QuestCategory>& type);

    /// The record stored under this category's name, created and appended when there is none. A
    /// stored record of another kind than this category keeps is logged and replaced.
    std::shared_ptr<SaveData> MySaveData();
    const std::vector<Engine::Ref<Quest>>& CategoryQuests() const { return categoryQuests; }

    /// Lists the quests of the active subtree and runs the kind's own set-up; once, by the spawner.
    void Init();

    virtual std::shared_ptr<SaveData> CreateSaveData();

protected:
    /// The kind's own set-up, at the end of Init.
    virtual void OnInit() = 0;

public:
    /// The quest this category offers now, or none.
    virtual Engine::Ref<Quest> SelectQuest() = 0;

protected:
    /// Whether record is of the kind this category keeps (or derived from it).
    virtual bool IsOwnSaveData(const SaveData& record) const;
    /// Reads what the kind keeps from its record; again after a cloud load replaced the records.
    virtual void ReadSaveData() { }
    bool Contains(const Quest& quest) const;
    /// This category's quest of that name (as a record remembers it), or none.
    Engine::Ref<Quest> CategoryQuestNamed(const std::string& name) const;

private:
    void OnLoadEnd();

    std::shared_ptr<SaveData> _saveData;
    std::vector<Engine::Ref<Quest>> categoryQuests;
};
