#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"

namespace Engine {
class Animator;
}

/// An enemy as a fighter: health, attack power and attack interval follow its scheme and level.
class EnemyCombat final : public ActorCombat {
public:
    static void Describe(Engine::TypeBuilder<EnemyCombat>& type);

    /// New values keep the share of health the enemy has left; a first set-up starts at full health.
    void Configure(float maxHealth, float attackPower, float hitFrequency);

    float MaxHealth() const override { return maxHealth; }
    float CurHealth() const override { return curHealth; }
    void SetCurHealth(float value) override { curHealth = value; }
    Engine::Animator* GetAnimator() const override { return animator.Get(); }
    void SetAnimator(Engine::Ref<Engine::Animator> value) { animator = value; }
    float AttackPower() const { return attackPower; }
    float HitFrequency() const { return hitFrequency; }
    /// The animator's "IdleType" while fighting.
    int NumberIdleAnimInCombat() const { return numberIdleAnimInCombat; }

private:
    Engine::Ref<Engine::Animator> animator;
    int numberIdleAnimInCombat = 0;
    float maxHealth = 0;
    float curHealth = 0;
    float attackPower = 0;
    float hitFrequency = 1;
};
