/*
 * Registers the quest state that belongs in the save, marking each of the three fields so the save
 * manager finds it by name.
 */
#include "Game/System/Managers/QuestManager.h"

#include "Game/System/Managers/Save/SaveAttribute.h"

void QuestManager::Describe(Engine::TypeBuilder<QuestManager>& type)
{
    const SaveAttribute save;
    type.Field("questCategoriesData", &QuestManager::questCategoriesData, save);
    type.Field("passedStartQuests", &QuestManager::passedStartQuests, save);
    type.Field("educateChildQuestTimer", &QuestManager::educateChildQuestTimer, save);
}
