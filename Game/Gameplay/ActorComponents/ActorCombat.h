#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

/// A fighter's life state and health rules, its attacks and the animator triggers of its hurt,
/// death and respawn. An attack starts at once (trigger, cool-down, stored damage) and lands later,
/// when its animation passes the hit point. A fatal hit makes the fighter Dying; the end of its
/// death animation makes it Dead.
class ActorCombat : public Engine::Behaviour {
public:
    enum class LifeState {
        Alive = 0,
        Dying = 1,
        Dead = 2,
    };
    enum class TakeDamageType {
        AttackedByEnemy = 0,
        LoseHealth = 1,
    };

    /// An attack trigger with its mark of the no-repeat choice.
    struct AttackTriggerInfo {
        static void Describe(Engine::TypeBuilder<AttackTriggerInfo>& type);

        std::string trigger;
        bool isUsed = false;
    };

    /// A hurt animation never starts over a playing attack animation.
    static constexpr bool allowTakeDamageAnimationOnAttack = false;

    static void Describe(Engine::TypeBuilder<ActorCombat>& type);

    /// Every kill in the game: the killer and its target.
    static inline Engine::Event<Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>> killEvent;

    Engine::Event<TakeDamageType, float, Engine::Ref<ActorCombat>> takeDamageEvent;
    Engine::Event<LifeState> changeLifeStateEvent;
    /// Raised on the attacker after a registered hit: the attacker and the target.
    Engine::Event<Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>> hitEvent;
    Engine::Event<> healEvent;
    Engine::Event<> respawnEvent;
    Engine::Event<> attackEvent;

    virtual float MaxHealth() const { return 100; }
    /// The damage of one hit.
    virtual float AttackPower() const { return 1; }
    /// Seconds between attacks.
    virtual float AttackFrequency() const { return 1; }
    virtual std::vector<AttackTriggerInfo>& AttackTriggers() { return attackTriggers; }
    virtual float CurHealth() const { return 100; }
    virtual void SetCurHealth(float) { }
    /// The animator of the fighter's current model.
    virtual Engine::Animator* GetAnimator() const { return nullptr; }
    virtual void TakeDamage(TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker);
    /// Starts an attack when the cool-down has run out and no attack plays. With a target, its
    /// damage is stored now and dealt at the hit point; the callback runs once when the attack ends.
    virtual void Attack(
        Engine::Ref<ActorCombat> target, std::function<void()> attackAnimationEndCallback, bool oneShotHitPower);

    LifeState CurLifeState() const { return lifeState; }
    /// Writes the state without raising any event.
    void SetCurLifeState(LifeState state) { lifeState = state; }
    bool IsAttackAnimationPlaying() const { return isAttackAnimationPlaying; }
    /// The cool-down has run out and no attack animation plays.
    bool IsAttackTime() const { return attackTimer == 0 && !isAttackAnimationPlaying; }
    void Heal(float healPower);
    /// Only from Dying or Dead: alive again, at full health.
    void Respawn();
    void SetAnimatorTrigger(const std::string& trigger) const;
    /// Whether a state of the list plays (current, else the state being faded into) and has not
    /// yet played through once.
    bool IsAnimationPlaying(const std::vector<int>& animationHashes) const;
    /// The same test by the states' tag.
    bool IsAnimationPlaying(int tagHash) const;
    static std::vector<int> GetAnimationHashes(const std::vector<std::string>& animationNames);
    /// One entry of the list without repeating any before all were used; a single entry is always
    /// chosen and keeps its mark. The list must not be empty.
    static AttackTriggerInfo& ChooseAttackTrigger(std::vector<AttackTriggerInfo>& triggers);

protected:
    void OnFrame() override;
    void SetLifeState(LifeState state);

    std::vector<AttackTriggerInfo> attackTriggers {{"Attack", false}};

private:
    void OnAttackAnimationStart(Engine::Animator& animator);
    void OnHitRegistration(Engine::Animator& animator);
    void OnAttackAnimationEnd(Engine::Animator& animator);
    void EndAttack();
    void OnTargetChangeLifeState(LifeState state);
    void LeaveTarget();
    void OnDieAnimationEnter(Engine::Animator& animator);
    void OnDieAnimationEnd(Engine::Animator& animator);
    void EndDeath();
    const std::string& RandomOf(const std::vector<std::string>& triggers) const;

    std::vector<std::string> takeDamageTriggers {"TakeDamage"};
    std::vector<std::string> dieTriggers {"Die"};
    std::vector<std::string> respawnTriggers {"Respawn"};
    std::vector<std::string> attackAnimationNames {"Base Layer.Attack", "Base Layer.Attack2"};
    LifeState lifeState = LifeState::Alive;

    float attackTimer = 0;     ///< Seconds of cool-down left.
    float delayedHitPower = 0; ///< Dealt to the target at the hit point.
    bool isAttackAnimationPlaying = false;
    Engine::Ref<Engine::Animator> animatorOnStartAttack; ///< The animator playing the current attack.
    Engine::Ref<Engine::Animator> animatorOnStartDie;    ///< The animator playing the pending death.
    bool attackStarted = false;                          ///< From an attack start with an animator to the attack's end.
    bool deathPending = false;
    bool dieAnimationBegun = false;            ///< The pending death's animation has started.
    float dieAnimationWait = 0;                ///< Seconds the pending death has waited for its animation to start.
    Engine::Ref<ActorCombat> lastAttackTarget; ///< Whose hit is still pending.
    std::function<void()> attackAnimationEndCallback;
    std::vector<int> attackAnimationHashes;
    bool attackAnimationHashesMade = false;
};
