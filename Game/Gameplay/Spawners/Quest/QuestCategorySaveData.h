#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/TypeBuilder.h"

// The saved records of the quest categories, kept in QuestManager's one list and written with
// their own type names ("QuestCategory.SaveData" and its kinds), which are part of the save. Each
// category class names its record kind SaveData.

/// The record of any category: its object name.
struct QuestCategorySaveData {
    static void Describe(Engine::TypeBuilder<QuestCategorySaveData>& type);

    virtual ~QuestCategorySaveData() = default;

    std::string categoryName;
};

/// A standard category's current weight.
struct StandartQuestCategorySaveData : QuestCategorySaveData {
    static void Describe(Engine::TypeBuilder<StandartQuestCategorySaveData>& type);

    int сurPriority = 0; ///< The first letter is Cyrillic, in the name and in the save.
};

struct CollectionQuestCategorySaveData : StandartQuestCategorySaveData {
    static void Describe(Engine::TypeBuilder<CollectionQuestCategorySaveData>& type);

    int completedQuestsCount = 0;
};

struct HelpQuestCategorySaveData : StandartQuestCategorySaveData {
    static void Describe(Engine::TypeBuilder<HelpQuestCategorySaveData>& type);

    std::string lastCompletedQuestName;
};

/// How many hunting quests of one archetype were completed.
struct HuntingQuestData {
    static void Describe(Engine::TypeBuilder<HuntingQuestData>& type);

    std::string archetypeName;
    int completedQuestsCount = 0;
};

struct HuntingQuestCategorySaveData : StandartQuestCategorySaveData {
    static void Describe(Engine::TypeBuilder<HuntingQuestCategorySaveData>& type);

    std::string lastCompletedQuestName;
    std::vector<std::shared_ptr<HuntingQuestData>> huntingQuestDatas;
};

struct PlantingQuestCategorySaveData : StandartQuestCategorySaveData {
    static void Describe(Engine::TypeBuilder<PlantingQuestCategorySaveData>& type);

    /// Device seconds of the last completed plant quest; the smallest value before the first.
    std::int64_t completePlantQuestTime = std::numeric_limits<std::int64_t>::min();
};
