/*
 * Walks the quests in order on each call, skipping empty entries, and keeps no state.
 */
#include "Game/Gameplay/Spawners/Quest/ImportantQuestCategory.h"

#include "Game/Gameplay/Spawners/Quest/Quest.h"

Engine::Ref<Quest> ImportantQuestCategory::SelectQuest()
{
    for (const Engine::Ref<Quest>& quest : CategoryQuests())
        if (quest && quest->CanStart())
            return quest;
    return nullptr;
}
