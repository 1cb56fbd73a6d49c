#pragma once

#include <memory>

#include "Game/Gameplay/Spawners/Quest/StandartQuestCategory.h"

class HelpFarmResidentQuest;

/// Offers the help quest of a resident whose need is least satisfied, avoiding the one completed
/// last when there is a choice.
class HelpQuestCategory final : public StandartQuestCategory {
public:
    using SaveData = HelpQuestCategorySaveData;

    static void Describe(Engine::TypeBuilder<HelpQuestCategory>& type);

    std::shared_ptr<SaveData> MySaveData();
    std::shared_ptr<QuestCategory::SaveData> CreateSaveData() override;
    Engine::Ref<Quest> SelectQuest() override;

protected:
    void OnInit() override;
    void ReadSaveData() override;
    bool IsOwnSaveData(const QuestCategory::SaveData& record) const override;

private:
    void OnCompleteQuest(Quest& quest);

    Engine::Ref<HelpFarmResidentQuest> lastCompletedQuest;
};
