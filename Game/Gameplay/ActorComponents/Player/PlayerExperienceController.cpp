#include "Game/Gameplay/ActorComponents/Player/PlayerExperienceController.h"

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerExperienceController::Initialize()
{
    if (Engine::Ref<PlayerEating> eating = Object().GetComponent<PlayerEating>()) {
        eating->endEatingEvent.Add(this, &PlayerExperienceController::OnEndEating);
        eating->endDrinkingEvent.Add(this, &PlayerExperienceController::OnEndDrinking);
    }
    VegetableBehaviour::plantEvent.Add(this, &PlayerExperienceController::OnPlant);
    Quest::completeEvent.Add(this, &PlayerExperienceController::OnCompleteQuest);
}

void PlayerExperienceController::OnEndEating(float satietyInc, float)
{
    PlayerManager::Instance()->AddExperience(satietyInc);
}

void PlayerExperienceController::OnEndDrinking(int quenchThirstCount)
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    manager->AddExperience(manager->ThirstExperience() * static_cast<float>(quenchThirstCount));
}

void PlayerExperienceController::OnPlant(Engine::Ref<VegetableBehaviour>)
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    manager->AddExperience(manager->PlantExperience());
}

// The quest system only announces the completion; the cat's own components pay its reward.
void PlayerExperienceController::OnCompleteQuest(Quest& quest)
{
    PlayerManager::Instance()->AddExperience(quest.Reward.Experience());
}
