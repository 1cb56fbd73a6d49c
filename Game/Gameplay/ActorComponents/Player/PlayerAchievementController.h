/*
 * Declares a listener with one private handler for each kind of event. The handlers are reached
 * through the subscriptions made in Initialize, and lasting progress is kept in the achievement
 * manager, so the fields here last only as long as the cat.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/System/Managers/FamilyManager.h"

class ActorCombat;
class Food;
class Quest;
class VegetableBehaviour;

/// Counts the cat's progress toward achievements: each deed advances the counters the achievement
/// manager keeps and saves, then the achievements that deed can complete are tested.
class PlayerAchievementController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerAchievementController>& type);

    // May be called again: earlier subscriptions are dropped first. A group completed later stays
    // subscribed until the next call.
    void Initialize() override;

private:
    void OnDestroy() override;
    void Unsubscribe();

    void OnCoinsChange(int coinsInc);
    void OnSleep();
    void OnSuperBonusPick(FarmResidentManager::SuperBonusData& superBonusData);
    void OnAddFamilyMember(FamilyManager::FamilyMemberData& familyMember);
    void OnFamilyMemberStageUp(FamilyManager::FamilyMemberData& familyMemberData);
    void OnPlayerLevelChange();
    void OnVegetablePlant(Engine::Ref<VegetableBehaviour> vegetable);
    void OnPlayerAttack();
    void OnPlayerKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target);
    void OnPlayerChangeInCombatState(bool inCombat);
    void OnPlayerEndEatingFood(Food* food);
    void OnPlayerEndDrinking();
    void OnQuestComplete(Quest& quest);
    void OnPlayerJump();
    void OnPlayerMove(Engine::Vector3 displacement);
    void OnClewPick();

    // Bunnies killed by the player's side since combat was last entered; not saved.
    int countBunnyKilledInOneFight = 0;
    // Divisor that turns ground distance into cat lengths.
    float catScale = 1;
    // The Cross threshold in cat lengths, read once in Initialize.
    float crossAchievementParam = 0;
};
