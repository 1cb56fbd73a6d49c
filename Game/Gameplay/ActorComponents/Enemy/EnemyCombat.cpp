#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"

#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"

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

Engine::Ref<EnemyModel> EnemyCombat::EnemyModel()
{
    if (!enemyModel)
        enemyModel = GetComponent<::EnemyModel>();
    return enemyModel;
}
