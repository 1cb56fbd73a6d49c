/*
 * Drives a fighter from attack to hit, hurt, death and respawn, with animation reports as the
 * clock. Attack and TakeDamage set an animator trigger and join events of the animation
 * controllers; the handlers then deal the stored damage, end the attack or finish the death. Those
 * events belong to the controller classes, not to one fighter, so each handler first checks that
 * the reported animator is its own. OnFrame counts the cool-down and ends attacks and deaths whose
 * reports can no longer be expected.
 */
#include "Game/Gameplay/ActorComponents/ActorCombat.h"

#include <algorithm>
#include <limits>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Game/Gameplay/Animators/AttackAnimSpeedController.h"
#include "Game/Gameplay/Animators/DieAnimController.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

namespace {

/// Joins an event once: a second join of the same handler replaces the first.
template<class E, class C, class M> void Join(E& event, C* subscriber, M method)
{
    // Handlers of an attack whose end was not reported are still joined when the next one starts;
    // without this removal they would run twice per report.
    event.Remove(subscriber, method);
    event.Add(subscriber, method);
}

} // namespace

void ActorCombat::AttackTriggerInfo::Describe(Engine::TypeBuilder<AttackTriggerInfo>& type)
{
    type.Field("trigger", &AttackTriggerInfo::trigger);
    type.Field("isUsed", &AttackTriggerInfo::isUsed, ReadonlyInspectorAttribute {});
}

void ActorCombat::Describe(Engine::TypeBuilder<ActorCombat>& type)
{
    type.Enum<LifeState>(
        "LifeState", {{LifeState::Alive, "Alive"}, {LifeState::Dying, "Dying"}, {LifeState::Dead, "Dead"}});
    type.Enum<TakeDamageType>("TakeDamageType",
        {{TakeDamageType::AttackedByEnemy, "AttackedByEnemy"}, {TakeDamageType::LoseHealth, "LoseHealth"}});
    type.Field("attackTriggers", &ActorCombat::attackTriggers);
    type.Field("takeDamageTriggers", &ActorCombat::takeDamageTriggers);
    type.Field("dieTriggers", &ActorCombat::dieTriggers);
    type.Field("respawnTriggers", &ActorCombat::respawnTriggers);
    type.Field("attackAnimationNames", &ActorCombat::attackAnimationNames);
    type.Property("CurLifeState", &ActorCombat::CurLifeState, nullptr);
    type.Property("CurHealth", &ActorCombat::CurHealth, nullptr);
    type.Property("MaxHealth", &ActorCombat::MaxHealth, nullptr);
    type.Property("IsAttackAnimationPlaying", &ActorCombat::IsAttackAnimationPlaying, nullptr);
    type.Property("IsAttackTime", &ActorCombat::IsAttackTime, nullptr);
}

void ActorCombat::Attack(
    Engine::Ref<ActorCombat> target, std::function<void()> attackAnimationEndCallback_, bool oneShotHitPower)
{
    // The timer covers the gap before the animation reports its start, when the playing flag is
    // still false.
    if (attackTimer != 0 || isAttackAnimationPlaying)
        return;
    Engine::Animator* animator = GetAnimator();
    animatorOnStartAttack = Engine::Ref<Engine::Animator>(animator);
    // Without an animator the flag stays false, so a model that appears later does not make
    // OnFrame end this attack.
    attackStarted = animator != nullptr;
    Join(AttackAnimSpeedController::startAnimationEvent, this, &ActorCombat::OnAttackAnimationStart);
    Join(AttackAnimSpeedController::endAnimationEvent, this, &ActorCombat::OnAttackAnimationEnd);
    attackAnimationEndCallback = std::move(attackAnimationEndCallback_);

    SetAnimatorTrigger(ChooseAttackTrigger(AttackTriggers()).trigger);
    attackEvent.Raise();

    if (target) {
        Join(AttackAnimSpeedController::hitRegistrationEvent, this, &ActorCombat::OnHitRegistration);
        // Must come before the new target is stored: a handler left on the old target would drop
        // the new hit when the old one dies.
        LeaveTarget();
        lastAttackTarget = target;
        Join(target->changeLifeStateEvent, this, &ActorCombat::OnTargetChangeLifeState);
        // The largest float kills from any health, because TakeDamage clamps the result to 0.
        delayedHitPower = oneShotHitPower ? std::numeric_limits<float>::max() : AttackPower();
    }
    attackTimer = AttackFrequency();
}

// With triggers A, B and C, choosing B leaves A and C; after C only A is left, and choosing it
// clears all three marks. The last choice of one cycle can therefore be the first of the next. The
// result refers into the given list, so it holds only while that list is not resized.
ActorCombat::AttackTriggerInfo& ActorCombat::ChooseAttackTrigger(std::vector<AttackTriggerInfo>& triggers)
{
    if (triggers.size() == 1)
        return triggers.front();
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (!triggers[i].isUsed)
            free.push_back(i);
    if (free.empty())
        // Marks left behind by an edited list: start a new cycle.
        for (std::size_t i = 0; i < triggers.size(); ++i)
            free.push_back(i);
    // Range must leave out its upper bound here, since free.size() is not a valid index.
    AttackTriggerInfo& chosen
        = triggers[free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))]];
    chosen.isUsed = true;
    bool allUsed = true;
    for (const AttackTriggerInfo& info : triggers)
        allUsed = allUsed && info.isUsed;
    if (allUsed)
        for (AttackTriggerInfo& info : triggers)
            info.isUsed = false;
    return chosen;
}

void ActorCombat::OnAttackAnimationStart(Engine::Animator& animator)
{
    if (&animator != GetAnimator())
        return;
    isAttackAnimationPlaying = true;
}

void ActorCombat::OnHitRegistration(Engine::Animator& animator)
{
    if (&animator != GetAnimator())
        return;
    // Leaving first limits one attack to one hit, even if the animation reports its hit point
    // again.
    AttackAnimSpeedController::hitRegistrationEvent.Remove(this, &ActorCombat::OnHitRegistration);
    // A copy, because handlers run by the damage and the events below may change lastAttackTarget.
    Engine::Ref<ActorCombat> target = lastAttackTarget;
    if (!target)
        return;
    // Left before the damage, or this fighter's own fatal hit would come back as a death caused by
    // someone else.
    target->changeLifeStateEvent.Remove(this, &ActorCombat::OnTargetChangeLifeState);
    // The kill counts only if this hit took the target out of Alive. A target that was already
    // Dying takes no damage and raises no killEvent, though hitEvent is still raised.
    const LifeState before = target->CurLifeState();
    target->TakeDamage(TakeDamageType::AttackedByEnemy, delayedHitPower, Engine::Ref<ActorCombat>(this));
    hitEvent.Raise(Engine::Ref<ActorCombat>(this), target);
    if (before == LifeState::Alive && target && target->CurLifeState() != LifeState::Alive)
        killEvent.Raise(Engine::Ref<ActorCombat>(this), target);
    lastAttackTarget = {};
}

void ActorCombat::OnAttackAnimationEnd(Engine::Animator& animator)
{
    if (&animator != GetAnimator())
        return;
    EndAttack();
}

void ActorCombat::EndAttack()
{
    animatorOnStartAttack = {};
    attackStarted = false;
    if (lastAttackTarget)
        lastAttackTarget->changeLifeStateEvent.Remove(this, &ActorCombat::OnTargetChangeLifeState);
    // An attack that ends before its hit point deals no damage.
    AttackAnimSpeedController::hitRegistrationEvent.Remove(this, &ActorCombat::OnHitRegistration);
    AttackAnimSpeedController::startAnimationEvent.Remove(this, &ActorCombat::OnAttackAnimationStart);
    AttackAnimSpeedController::endAnimationEvent.Remove(this, &ActorCombat::OnAttackAnimationEnd);
    // The member is emptied before the call, so the callback cannot be run a second time by a
    // nested end. A moved-from std::function has no specified content, hence the explicit nullptr.
    std::function<void()> callback = std::move(attackAnimationEndCallback);
    attackAnimationEndCallback = nullptr;
    if (callback)
        callback();
    isAttackAnimationPlaying = false;
}

void ActorCombat::OnTargetChangeLifeState(LifeState state)
{
    if (state != LifeState::Dying)
        return;
    // Someone else landed the fatal hit first: the pending hit is dropped.
    AttackAnimSpeedController::hitRegistrationEvent.Remove(this, &ActorCombat::OnHitRegistration);
    // This removes the handler from the very event that is calling it, so Event has to allow
    // removal during Raise.
    LeaveTarget();
}

void ActorCombat::LeaveTarget()
{
    if (lastAttackTarget)
        lastAttackTarget->changeLifeStateEvent.Remove(this, &ActorCombat::OnTargetChangeLifeState);
    lastAttackTarget = {};
}

void ActorCombat::TakeDamage(TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker)
{
    if (damage == 0 || lifeState != LifeState::Alive)
        return;
    // A hit of 50 on 30 health gives -20, stored as 0.
    SetCurHealth(Engine::Clamp(CurHealth() - damage, 0.0f, MaxHealth()));
    // The health is read back through the virtual getter, so a subclass must override CurHealth
    // and SetCurHealth together. With the base versions it stays at 100 and the fighter never
    // dies.
    if (CurHealth() > 0) {
        if (takeDamageType == TakeDamageType::AttackedByEnemy) {
            // The hashes are built once, at the first enemy hit survived; later changes to
            // attackAnimationNames do not reach them.
            if (!attackAnimationHashesMade) {
                attackAnimationHashes = GetAnimationHashes(attackAnimationNames);
                attackAnimationHashesMade = true;
            }
            static const int takeDamageTag = Engine::Animator::StringToHash("TakeDamage");
            const bool attackPlays = !allowTakeDamageAnimationOnAttack && IsAnimationPlaying(attackAnimationHashes);
            // A hurt animation already under way is not triggered again by further hits.
            if (!attackPlays && !IsAnimationPlaying(takeDamageTag))
                SetAnimatorTrigger(RandomOf(takeDamageTriggers));
        }
    } else {
        SetLifeState(LifeState::Dying);
        animatorOnStartDie = Engine::Ref<Engine::Animator>(GetAnimator());
        deathPending = true;
        dieAnimationBegun = false;
        dieAnimationWait = 0;
        // A hurt or an attack asked for in the same moment would cut the death short and leave the
        // fighter Dying for good.
        if (Engine::Animator* animator = GetAnimator()) {
            for (const std::string& trigger : takeDamageTriggers)
                if (!trigger.empty())
                    animator->ResetTrigger(trigger);
            for (const AttackTriggerInfo& info : AttackTriggers())
                if (!info.trigger.empty())
                    animator->ResetTrigger(info.trigger);
        }
        SetAnimatorTrigger(RandomOf(dieTriggers));
        Join(DieAnimController::endAnimationEvent, this, &ActorCombat::OnDieAnimationEnd);
        Join(DieAnimController::enterAnimationEvent, this, &ActorCombat::OnDieAnimationEnter);
        // Left before its end (another state took over): the death is over all the same.
        Join(DieAnimController::exitAnimationEvent, this, &ActorCombat::OnDieAnimationEnd);
    }
    // Raised last, so handlers see the new health and life state. The damage is the amount asked
    // for, not the health lost: 50 on 30 health reports 50.
    takeDamageEvent.Raise(takeDamageType, damage, attacker);
}

void ActorCombat::OnDieAnimationEnter(Engine::Animator& animator)
{
    // Only stops the waiting clock in OnFrame; from here on the end or exit report finishes the
    // death.
    if (deathPending && &animator == animatorOnStartDie.Get())
        dieAnimationBegun = true;
}

void ActorCombat::OnDieAnimationEnd(Engine::Animator& animator)
{
    // Joined to both the end and the exit event. Whichever comes first clears deathPending, and
    // the other then does nothing.
    if (!deathPending || &animator != animatorOnStartDie.Get())
        return;
    EndDeath();
}

void ActorCombat::EndDeath()
{
    // The pending death is cleared before SetLifeState, whose handlers may already act on the dead
    // fighter.
    animatorOnStartDie = {};
    deathPending = false;
    DieAnimController::endAnimationEvent.Remove(this, &ActorCombat::OnDieAnimationEnd);
    DieAnimController::enterAnimationEvent.Remove(this, &ActorCombat::OnDieAnimationEnter);
    DieAnimController::exitAnimationEvent.Remove(this, &ActorCombat::OnDieAnimationEnd);
    if (lifeState != LifeState::Dead)
        SetLifeState(LifeState::Dead);
}

void ActorCombat::Heal(float healPower)
{
    if (lifeState != LifeState::Alive)
        return;
    SetCurHealth(Engine::Clamp(CurHealth() + healPower, 0.0f, MaxHealth()));
    healEvent.Raise();
}

void ActorCombat::Respawn()
{
    if (lifeState == LifeState::Alive)
        return;
    // Has to precede Heal, which ignores a fighter that is not Alive. Handlers of this change
    // still see the old health.
    SetLifeState(LifeState::Alive);
    Heal(MaxHealth());
    SetAnimatorTrigger(RandomOf(respawnTriggers));
    respawnEvent.Raise();
}

namespace {
constexpr float maxDieAnimationWait = 2; ///< Seconds; the death's transition takes a tenth of one.
} // namespace

void ActorCombat::OnFrame()
{
    // The clamp makes the timer land on exactly 0, which Attack and IsAttackTime compare with:
    // 0.01 left minus a 0.016 frame would otherwise stay at -0.006 and block attacks.
    if (attackTimer > 0)
        attackTimer = Engine::Clamp(attackTimer - Engine::Time::Delta(), 0.0f, 2147483648.0f);
    // The model was exchanged (a kitten grew up) between the attack's start and its end report.
    if (attackStarted && animatorOnStartAttack.Get() != GetAnimator())
        EndAttack();
    if (deathPending && animatorOnStartDie.Get() != GetAnimator())
        EndDeath();
    // A death whose animation never starts (the animator took another way) still ends, so that
    // the fighter is never left dying for good.
    if (deathPending && !dieAnimationBegun && (dieAnimationWait += Engine::Time::Delta()) > maxDieAnimationWait)
        EndDeath();
}

void ActorCombat::SetAnimatorTrigger(const std::string& trigger) const
{
    // An empty trigger is what RandomOf returns for an empty list, and it means no animation.
    if (Engine::Animator* animator = GetAnimator(); animator && !trigger.empty())
        animator->SetTrigger(trigger);
}

void ActorCombat::SetLifeState(LifeState state)
{
    if (lifeState == state)
        return;
    // Stored before the event, so handlers that read CurLifeState get the new state.
    lifeState = state;
    changeLifeStateEvent.Raise(state);
}

bool ActorCombat::IsAnimationPlaying(const std::vector<int>& animationHashes) const
{
    const Engine::Animator* animator = GetAnimator();
    if (!animator || animationHashes.empty())
        return false;
    const auto listed = [&](int hash) {
        return hash != 0 && std::find(animationHashes.begin(), animationHashes.end(), hash) != animationHashes.end();
    };
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        const Engine::AnimatorStateInfo current = animator->GetCurrentStateInfo(layer);
        // The first listed state found decides: one at normalizedTime 1.2 gives false without a
        // look at the next state or further layers.
        if (listed(current.fullPathHash))
            return current.normalizedTime <= 1;
        const Engine::AnimatorStateInfo next = animator->GetNextStateInfo(layer);
        if (listed(next.fullPathHash))
            return next.normalizedTime <= 1;
    }
    return false;
}

bool ActorCombat::IsAnimationPlaying(int tagHash) const
{
    const Engine::Animator* animator = GetAnimator();
    // A tag hash of 0 is refused, as it would match any state whose tagHash is 0.
    if (!animator || tagHash == 0)
        return false;
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        const Engine::AnimatorStateInfo current = animator->GetCurrentStateInfo(layer);
        if (current.tagHash == tagHash)
            return current.normalizedTime <= 1;
        const Engine::AnimatorStateInfo next = animator->GetNextStateInfo(layer);
        if (next.tagHash == tagHash)
            return next.normalizedTime <= 1;
    }
    return false;
}

std::vector<int> ActorCombat::GetAnimationHashes(const std::vector<std::string>& animationNames)
{
    std::vector<int> hashes;
    hashes.reserve(animationNames.size());
    for (const std::string& name : animationNames)
        hashes.push_back(Engine::Animator::StringToHash(name));
    return hashes;
}

const std::string& ActorCombat::RandomOf(const std::vector<std::string>& triggers) const
{
    // Static, so that the returned reference outlives the call.
    static const std::string none;
    if (triggers.empty())
        return none;
    return triggers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(triggers.size())))];
}
