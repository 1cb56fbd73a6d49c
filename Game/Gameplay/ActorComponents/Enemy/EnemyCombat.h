#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"

namespace Engine {
class Animator;
}

class EnemyModel;

/// An enemy as a fighter: health, attack power and attack interval follow its scheme and level.
class EnemyCombat final : public ActorCombat {
public:
    static void Describe(Engine::TypeBuilder<EnemyCombat>& type);

    /// New values keep the share of health the enemy has left, changed through a heal.
    void Configure(float maxHealth, float attackPower, float hitFrequency);

    float MaxHealth() const override { return maxHealth; }
    float CurHealth() const override { return curHealth; }
    void SetCurHealth(float value) override { curHealth = value; }
    Engine::Animator* GetAnimator() const override { return animator.Get(); }
    void SetAnimator(Engine::Ref<Engine::Animator> value) { animator = value; }
    /// The damage of one blow: the configured damage per second of fighting times the seconds between blows.
    float AttackPower() const override { return attackPower * hitFrequency; }
    float AttackFrequency() const override { return hitFrequency; }
    float HitFrequency() const { return hitFrequency; }
    /// The EnemyModel on the same object, looked up once.
    Engine::Ref<::EnemyModel> EnemyModel();
    /// The animator's "IdleType" while fighting.
    int NumberIdleAnimInCombat() const { return numberIdleAnimInCombat; }

private:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<::EnemyModel> enemyModel;
    int numberIdleAnimInCombat = 0;
    float maxHealth = 100;
    float curHealth = 100;
    float attackPower = 10;
    float hitFrequency = 0;
};
