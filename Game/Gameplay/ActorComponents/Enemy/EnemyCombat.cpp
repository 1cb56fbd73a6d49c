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
    const float before = curHealth;
    maxHealth = maxHealth_;
    attackPower = attackPower_;
    hitFrequency = hitFrequency_;
    // Through the heal, so that the health panels hear of it; a dying or dead enemy is left as it is.
    Heal(share * maxHealth - before);
}

Engine::Ref<EnemyModel> EnemyCombat::EnemyModel()
{
    if (!enemyModel)
        enemyModel = GetComponent<::EnemyModel>();
    return enemyModel;
}
