#include "Game/Gameplay/ActorComponents/ActorCombat.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/MathUtils.h"
#include "Game/Gameplay/Animators/DieAnimController.h"

void ActorCombat::Describe(Engine::TypeBuilder<ActorCombat>& type)
{
    type.Enum<LifeState>(
        "LifeState", {{LifeState::Alive, "Alive"}, {LifeState::Dying, "Dying"}, {LifeState::Dead, "Dead"}});
    type.Field("takeDamageTriggers", &ActorCombat::takeDamageTriggers);
    type.Field("dieTriggers", &ActorCombat::dieTriggers);
    type.Field("respawnTriggers", &ActorCombat::respawnTriggers);
    type.Property("CurLifeState", &ActorCombat::CurLifeState, nullptr);
    type.Property("CurHealth", &ActorCombat::CurHealth, nullptr);
}

void ActorCombat::TakeDamage(TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker)
{
    if (damage == 0 || curLifeState != LifeState::Alive)
        return;
    SetCurHealth(Engine::Clamp(CurHealth() - damage, 0.0f, MaxHealth()));
    if (CurHealth() > 0) {
        if (takeDamageType == TakeDamageType::AttackedByEnemy && !isAttackAnimationPlaying)
            SetAnimatorTrigger(RandomOf(takeDamageTriggers));
    } else {
        SetLifeState(LifeState::Dying);
        animatorOnStartDie = GetAnimator();
        SetAnimatorTrigger(RandomOf(dieTriggers));
        DieAnimController::endAnimationEvent.Add(this, &ActorCombat::OnDieAnimationEnd);
    }
    takeDamageEvent.Raise(takeDamageType, damage, attacker);
}

void ActorCombat::OnDieAnimationEnd(Engine::Animator& animator)
{
    if (&animator != animatorOnStartDie)
        return;
    animatorOnStartDie = nullptr;
    DieAnimController::endAnimationEvent.Remove(this, &ActorCombat::OnDieAnimationEnd);
    if (curLifeState != LifeState::Dead)
        SetLifeState(LifeState::Dead);
}

void ActorCombat::Heal(float healPower)
{
    if (curLifeState != LifeState::Alive)
        return;
    SetCurHealth(Engine::Clamp(CurHealth() + healPower, 0.0f, MaxHealth()));
    healEvent.Raise();
}

void ActorCombat::Respawn()
{
    if (curLifeState == LifeState::Alive)
        return;
    SetLifeState(LifeState::Alive);
    Heal(MaxHealth());
    SetAnimatorTrigger(RandomOf(respawnTriggers));
    respawnEvent.Raise();
}

void ActorCombat::SetAnimatorTrigger(const std::string& trigger) const
{
    if (Engine::Animator* animator = GetAnimator(); animator && !trigger.empty())
        animator->SetTrigger(trigger);
}

void ActorCombat::SetLifeState(LifeState state)
{
    if (curLifeState == state)
        return;
    curLifeState = state;
    changeLifeStateEvent.Raise(state);
}

const std::string& ActorCombat::RandomOf(const std::vector<std::string>& triggers) const
{
    static const std::string none;
    if (triggers.empty())
        return none;
    return triggers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(triggers.size())))];
}
