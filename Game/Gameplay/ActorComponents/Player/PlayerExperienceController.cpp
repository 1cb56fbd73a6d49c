#include "Game/Gameplay/ActorComponents/Player/PlayerExperienceController.h"

#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerExperienceController::Initialize()
{
    Quest::completeEvent.Add(this, &PlayerExperienceController::OnCompleteQuest);
}

// The quest system only announces the completion; the cat's own components pay its reward.
void PlayerExperienceController::OnCompleteQuest(Quest& quest)
{
    PlayerManager::Instance()->AddExperience(quest.Reward.Experience());
}
