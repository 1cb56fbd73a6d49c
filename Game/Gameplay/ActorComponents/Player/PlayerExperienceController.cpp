/*
 * Turns game events into experience for the player. Initialize connects the handlers to two kinds
 * of source: events of the eating and family components on the same object, and static events of
 * combat, family drinking, planting, quests and clews. A handler takes its amount from the event's
 * arguments, the enemy, the quest or a manager's rate, and hands it to
 * PlayerManager::AddExperience. The running total is not held here.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerExperienceController.h"

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Gameplay/Spawners/Clew/Clew.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntKills.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerExperienceController::Initialize()
{
    // Both component lookups are optional: without the component its source simply pays nothing,
    // and the rest still works.
    if (Engine::Ref<PlayerEating> eating = Object().GetComponent<PlayerEating>()) {
        eating->endEatingEvent.Add(this, &PlayerExperienceController::OnEndEating);
        eating->endDrinkingEvent.Add(this, &PlayerExperienceController::OnEndDrinking);
    }
    if (Engine::Ref<PlayerFamilyController> family = Object().GetComponent<PlayerFamilyController>())
        family->familyMemberEndEatEvent.Add(this, &PlayerExperienceController::OnFamilyMemberEndEat);
    // These events are static, so one subscription hears them from the whole world, including
    // members and enemies that appear later.
    ActorCombat::killEvent.Add(this, &PlayerExperienceController::OnKill);
    FamilyMemberController::endDrinkEvent.Add(this, &PlayerExperienceController::OnFamilyMemberControllerEndDrink);
    VegetableBehaviour::plantEvent.Add(this, &PlayerExperienceController::OnPlant);
    Quest::completeEvent.Add(this, &PlayerExperienceController::OnCompleteQuest);
    Clew::pickEvent.Add(this, &PlayerExperienceController::OnClewPick);
}

// Kills by the cat or by its family pay the enemy's worth; kills by anyone else pay nothing.
void PlayerExperienceController::OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target)
{
    // The event also reports kills between other actors, so the side is checked first; the target
    // is needed because the worth is read from its enemy.
    if (!HuntKills::IsByPlayerSide(killer) || !target)
        return;
    // A target with no EnemyController on it or above it pays nothing.
    if (Engine::Ref<EnemyController> enemy = target->GetComponentInParent<EnemyController>(true))
        PlayerManager::Instance()->AddExperience(enemy->GetExperienceForKill());
}

void PlayerExperienceController::OnEndEating(float satietyInc, float)
{
    PlayerManager::Instance()->AddExperience(satietyInc);
}

void PlayerExperienceController::OnEndDrinking(int quenchThirstCount)
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    // The rate is per unit of thirst quenched: a rate of 0.5 and a count of 4 pay 2.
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

void PlayerExperienceController::OnClewPick()
{
    PlayerManager::Instance()->AddExperience(ClewManager::Instance()->ExpiriencePerPick());
}

void PlayerExperienceController::OnFamilyMemberEndEat(float satietyInc, float)
{
    // The value comes from ChangeSatiety after its clamp, so food eaten by a family that is
    // already full pays nothing.
    PlayerManager::Instance()->AddExperience(satietyInc);
}

void PlayerExperienceController::OnFamilyMemberControllerEndDrink(
    Engine::Ref<FamilyMemberController>, int quenchThirstCount)
{
    // Family drinking has its own rate in FamilyManager, separate from the ThirstExperience used
    // for the cat's drinking.
    PlayerManager::Instance()->AddExperience(
        FamilyManager::Instance()->PlayerThirstExperience() * static_cast<float>(quenchThirstCount));
}
