/*
 * Registers the type names, base links and field keys under which the category records are saved.
 * Each kind adds its own fields to those of its base, so the common name and the weight are
 * described once. The strings belong to the save format, independent of the C++ struct names:
 * changing one breaks the match with existing saves.
 */
#include "Game/Gameplay/Spawners/Quest/QuestCategorySaveData.h"

void QuestCategorySaveData::Describe(Engine::TypeBuilder<QuestCategorySaveData>& type)
{
    type.Name("QuestCategory.SaveData");
    type.Field("categoryName", &QuestCategorySaveData::categoryName);
}

void StandartQuestCategorySaveData::Describe(Engine::TypeBuilder<StandartQuestCategorySaveData>& type)
{
    type.Name("StandartQuestCategory.SaveData");
    type.Base<QuestCategorySaveData>();
    // Retyping the key with a Latin first letter would make a different key, although it looks the
    // same.
    type.Field("сurPriority", &StandartQuestCategorySaveData::сurPriority);
}

void CollectionQuestCategorySaveData::Describe(Engine::TypeBuilder<CollectionQuestCategorySaveData>& type)
{
    type.Name("CollectionQuestCategory.SaveData");
    type.Base<StandartQuestCategorySaveData>();
    type.Field("completedQuestsCount", &CollectionQuestCategorySaveData::completedQuestsCount);
}

void HelpQuestCategorySaveData::Describe(Engine::TypeBuilder<HelpQuestCategorySaveData>& type)
{
    type.Name("HelpQuestCategory.SaveData");
    type.Base<StandartQuestCategorySaveData>();
    type.Field("lastCompletedQuestName", &HelpQuestCategorySaveData::lastCompletedQuestName);
}

void HuntingQuestData::Describe(Engine::TypeBuilder<HuntingQuestData>& type)
{
    // An element of the hunting record's list rather than a category record, hence no base.
    type.Name("HuntingQuestCategory.HuntingQuestData");
    type.Field("archetypeName", &HuntingQuestData::archetypeName);
    type.Field("completedQuestsCount", &HuntingQuestData::completedQuestsCount);
}

void HuntingQuestCategorySaveData::Describe(Engine::TypeBuilder<HuntingQuestCategorySaveData>& type)
{
    type.Name("HuntingQuestCategory.SaveData");
    type.Base<StandartQuestCategorySaveData>();
    type.Field("lastCompletedQuestName", &HuntingQuestCategorySaveData::lastCompletedQuestName);
    type.Field("huntingQuestDatas", &HuntingQuestCategorySaveData::huntingQuestDatas);
}

void PlantingQuestCategorySaveData::Describe(Engine::TypeBuilder<PlantingQuestCategorySaveData>& type)
{
    type.Name("PlantingQuestCategory.SaveData");
    type.Base<StandartQuestCategorySaveData>();
    // A 64-bit value whose default, the smallest one, makes a first planting quest count as long
    // overdue.
    type.Field("completePlantQuestTime", &PlantingQuestCategorySaveData::completePlantQuestTime);
}
