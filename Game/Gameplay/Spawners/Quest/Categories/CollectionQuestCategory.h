#pragma once

#include <memory>

#include "Game/Gameplay/Spawners/Quest/StandartQuestCategory.h"

/// Offers its collect-coin quest, and counts every completed collect-coin quest, so that the
/// goals grow with the player's practice.
class CollectionQuestCategory final : public StandartQuestCategory {
public:
    using SaveData = CollectionQuestCategorySaveData;

    static void Describe(Engine::TypeBuilder<CollectionQuestCategory>& type);

    /// None when the record is of another kind.
    std::shared_ptr<SaveData> MySaveData();
    std::shared_ptr<QuestCategory::SaveData> CreateSaveData() override;
    Engine::Ref<Quest> SelectQuest() override { return collectCoinQuest; }

protected:
    void OnInit() override;
    bool IsOwnSaveData(const QuestCategory::SaveData& record) const override;

private:
    void OnCompleteQuest(Quest& quest);

    Engine::Ref<Quest> collectCoinQuest;
};
