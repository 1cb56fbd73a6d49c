#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Gameplay/Spawners/Quest/QuestCategorySaveData.h"
#include "Game/System/Managers/ManagerBase.h"

/// The quest system's saved state: one record per quest category, the starting quests already
/// passed and the child-education cooldown.
class QuestManager final : public ManagerBase<QuestManager> {
public:
    static void Describe(Engine::TypeBuilder<QuestManager>& type);

    /// Each record is of its category's kind; found by categoryName, only ever appended.
    std::vector<std::shared_ptr<QuestCategorySaveData>> questCategoriesData;
    std::vector<std::string> passedStartQuests;
    float educateChildQuestTimer = 0; ///< Seconds until the child-education quest may start again.

protected:
    void OnInit() override { }
};
