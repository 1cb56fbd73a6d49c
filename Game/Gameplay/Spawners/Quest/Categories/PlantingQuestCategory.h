#pragma once

#include <memory>

#include "Game/Gameplay/Spawners/Quest/StandartQuestCategory.h"

/// Offers its plant quest and stamps, in device time, when a plant quest was last completed.
class PlantingQuestCategory final : public StandartQuestCategory {
public:
    using SaveData = PlantingQuestCategorySaveData;

    static void Describe(Engine::TypeBuilder<PlantingQuestCategory>& type) { type.Base<StandartQuestCategory>(); }

    std::shared_ptr<SaveData> MySaveData();
    std::shared_ptr<QuestCategory::SaveData> CreateSaveData() override;
    Engine::Ref<Quest> SelectQuest() override;

protected:
    void OnInit() override;
    bool IsOwnSaveData(const QuestCategory::SaveData& record) const override;

private:
    void OnCompleteQuest(Quest& quest);
};
