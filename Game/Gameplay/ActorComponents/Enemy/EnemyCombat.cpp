#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"

#include "Engine/Animation/Animator.h"

void EnemyCombat::Describe(Engine::TypeBuilder<EnemyCombat>& type)
{
    type.Base<ActorCombat>();
    type.Field("animator", &EnemyCombat::animator);
    type.Field("numberIdleAnimInCombat", &EnemyCombat::numberIdleAnimInCombat);
    type.Property("MaxHealth", &EnemyCombat::MaxHealth, nullptr);
}

void EnemyCombat::Configure(float maxHealth_, float attackPower_, float hitFrequency_)
{
    const float share = maxHealth > 0 ? curHealth / maxHealth : 1;
    maxHealth = maxHealth_;
    curHealth = share * maxHealth;
    attackPower = attackPower_;
    hitFrequency = hitFrequency_;
}
