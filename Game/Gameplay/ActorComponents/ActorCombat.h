#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Animator;
}

/// A fighter's life state and health rules, and the animator triggers of its hurt, death and
/// respawn. A fatal hit makes it Dying; the end of its death animation makes it Dead.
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

    /// When a registered hit turns a living target into a dying one: the killer, the target.
    static inline Engine::Event<Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>> killEvent;

    static void Describe(Engine::TypeBuilder<ActorCombat>& type);

    Engine::Event<TakeDamageType, float, Engine::Ref<ActorCombat>> takeDamageEvent;
    Engine::Event<LifeState> changeLifeStateEvent;
    Engine::Event<> healEvent;
    Engine::Event<> respawnEvent;
    Engine::Event<> attackEvent;

    virtual float MaxHealth() const { return 100; }
    virtual float CurHealth() const { return 100; }
    virtual void SetCurHealth(float) { }
    virtual Engine::Animator* GetAnimator() const { return nullptr; }
    virtual void TakeDamage(TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker);

    LifeState CurLifeState() const { return curLifeState; }
    bool IsAttackAnimationPlaying() const { return isAttackAnimationPlaying; }
    /// The cool-down has run out and no attack animation plays.
    bool IsAttackTime() const { return attackTimer == 0 && !isAttackAnimationPlaying; }
    void Heal(float healPower);
    /// Only from Dying or Dead: alive again, at full health.
    void Respawn();
    void SetAnimatorTrigger(const std::string& trigger) const;

protected:
    void SetLifeState(LifeState state);

private:
    void OnDieAnimationEnd(Engine::Animator& animator);
    const std::string& RandomOf(const std::vector<std::string>& triggers) const;

    std::vector<std::string> takeDamageTriggers {"TakeDamage"};
    std::vector<std::string> dieTriggers {"Die"};
    std::vector<std::string> respawnTriggers {"Respawn"};
    LifeState curLifeState = LifeState::Alive;
    float attackTimer = 0; ///< Seconds of cool-down left.
    bool isAttackAnimationPlaying = false;
    Engine::Animator* animatorOnStartDie = nullptr; ///< The animator playing the pending death.
};
