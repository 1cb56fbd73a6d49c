#pragma once

#include <memory>
#include <string>

#include "Game/Gameplay/Spawners/Quest/StandartQuestCategory.h"

/// Offers a random startable hunt other than the one completed last, and counts the completed
/// hunts per archetype, so that the goals grow with the player's practice.
class HuntingQuestCategory final : public StandartQuestCategory {
public:
    using SaveData = HuntingQuestCategorySaveData;
    using HuntingQuestData = ::HuntingQuestData;

    static void Describe(Engine::TypeBuilder<HuntingQuestCategory>& type);

    std::shared_ptr<SaveData> MySaveData();
    /// The history entry of an archetype; none before its first completed hunt.
    std::shared_ptr<HuntingQuestData> FindHuntingQuestData(const std::string& archetypeName);
    std::shared_ptr<QuestCategory::SaveData> CreateSaveData() override;
    Engine::Ref<Quest> SelectQuest() override;

protected:
    void OnInit() override;
    void ReadSaveData() override;
    bool IsOwnSaveData(const QuestCategory::SaveData& record) const override;

private:
    void OnCompleteQuest(Quest& quest);

    Engine::Ref<Quest> lastCompletedQuest;
};
