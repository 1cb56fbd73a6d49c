#include "Game/Gameplay/ActorComponents/Player/PlayerCoinsController.h"

#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerCoinsController::Initialize() { Quest::completeEvent.Add(this, &PlayerCoinsController::OnCompleteQuest); }

// The quest system only announces the completion; the cat's own components pay its reward.
void PlayerCoinsController::OnCompleteQuest(Quest& quest)
{
    PlayerManager::Instance()->ChangeCoins(quest.Reward.Coins(), false);
}
