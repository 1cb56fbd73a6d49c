#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"

class EnemyModel;

/// An enemy as a fighter: its own health, power and attack interval, and its model's animator.
class EnemyCombat final : public ActorCombat {
public:
    static void Describe(Engine::TypeBuilder<EnemyCombat>& type);

    float MaxHealth() const override { return maxHealth; }
    float AttackPower() const override { return attackPower * hitFrequency; }
    float AttackFrequency() const override { return hitFrequency; }
    float CurHealth() const override { return curHealth; }
    void SetCurHealth(float value) override { curHealth = value; }
    Engine::Animator* GetAnimator() const override { return animator.Get(); }

    /// The EnemyModel on the same object, looked up once.
    Engine::Ref<::EnemyModel> EnemyModel();

    float maxHealth = 100;
    float curHealth = 100;
    float attackPower = 1;
    float hitFrequency = 1;
    Engine::Ref<Engine::Animator> animator;

private:
    Engine::Ref<::EnemyModel> enemyModel;
};
