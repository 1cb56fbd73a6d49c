#pragma once

#include <memory>

#include "Game/Gameplay/Spawners/Quest/QuestCategory.h"

/// A category that takes part in the spawner's weighted rotation: it is picked about priority
/// times in every cycle, its current weight saved between games.
class StandartQuestCategory : public QuestCategory {
public:
    using SaveData = StandartQuestCategorySaveData;

    static void Describe(Engine::TypeBuilder<StandartQuestCategory>& type);

    /// The record as a standard one; none when it is of another kind.
    std::shared_ptr<SaveData> MyData();
    int Priority() const { return priority; }
    int CurPriority();
    /// Stored within 0..priority.
    void SetCurPriority(int value);

    std::shared_ptr<QuestCategory::SaveData> CreateSaveData() override;

protected:
    bool IsOwnSaveData(const QuestCategory::SaveData& record) const override;
    /// Fills the standard members of a new record of any standard kind.
    template<class R> std::shared_ptr<R> NewSaveData()
    {
        auto record = std::make_shared<R>();
        record->categoryName = Object().Name();
        record->сurPriority = priority;
        return record;
    }

private:
    int priority = 0;
};
