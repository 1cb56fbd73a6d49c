/*
 * Times a fighter's attack animation and announces its start, hit and end through static events
 * that carry the animator. Entry loads the attack interval and hit point for the configured
 * fighter kind and may speed the state up; updates wait for the hit point; exit undoes both for
 * the next attack.
 */
#include "Game/Gameplay/Animators/AttackAnimSpeedController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"

void AttackAnimSpeedController::Describe(Engine::TypeBuilder<AttackAnimSpeedController>& type)
{
    type.Enum<AnimatorType>("AnimatorType",
        {{AnimatorType::Player, "Player"}, {AnimatorType::FamilyMember, "FamilyMember"},
            {AnimatorType::Enemy, "Enemy"}});
    type.Field("animatorType", &AttackAnimSpeedController::animatorType);
}

void AttackAnimSpeedController::OnStateEnter(
    Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int)
{
    startAnimationEvent.Raise(animator);
    // Zero doubles as the "not loaded" mark, so a tuning that really holds 0 is read again at each
    // entry.
    if (hitFrequency == initValue || hitRegistrationNormalizedTime == initValue)
        LoadTuning(animator);
    // A 2-second state with an interval of 0.5 gets 2 / 0.5 = 4 and fits the interval. A state
    // shorter than the interval is not slowed down, and an interval of 0 takes the fixed maximum
    // instead of dividing by zero.
    if (stateInfo.length >= hitFrequency)
        animator.SetFloat(attackSpeedMultiplierName,
            hitFrequency == 0 ? maxAnimationSpeedMuiltiplier : stateInfo.length / hitFrequency);
}

void AttackAnimSpeedController::OnStateUpdate(
    Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int)
{
    // Normalized time stays past the hit point on later updates, so the flag keeps one entry from
    // reporting more than one hit.
    if (stateInfo.normalizedTime >= hitRegistrationNormalizedTime && !hitRegistrated) {
        hitRegistrated = true;
        hitRegistrationEvent.Raise(animator);
    }
}

void AttackAnimSpeedController::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int)
{
    hitRegistrated = false;
    // Entry leaves the multiplier alone for short states, so a value left here would carry over
    // into the next attack.
    animator.SetFloat(attackSpeedMultiplierName, startAnimationSpeedMultiplier);
    endAnimationEvent.Raise(animator);
}

void AttackAnimSpeedController::LoadTuning(const Engine::Animator& animator)
{
    // When the source is not there the fields keep their values, and the next entry tries again
    // while either is 0.
    switch (animatorType) {
    case AnimatorType::Player:
        if (Engine::Ref<PlayerManager> player = PlayerManager::Instance()) {
            hitFrequency = player->HitFrequency();
            hitRegistrationNormalizedTime = player->HitRegistrationAnimNormalizedTime();
        }
        break;
    case AnimatorType::FamilyMember:
        if (Engine::Ref<FamilyManager> family = FamilyManager::Instance()) {
            hitFrequency = family->HitFrequency();
            hitRegistrationNormalizedTime = family->HitRegistrationAnimNormalizedTime();
        }
        break;
    case AnimatorType::Enemy:
        // The animator sits on the model's own object, below the EnemyModel.
        if (Engine::Ref<EnemyModel> model = animator.GetComponentInParent<EnemyModel>())
            if (Engine::Ref<EnemyArchetype> archetype = model->Archetype) {
                hitFrequency = archetype->HitFrequency();
                hitRegistrationNormalizedTime = archetype->HitRegistrationAnimNormalizedTime();
            }
        break;
    }
}
