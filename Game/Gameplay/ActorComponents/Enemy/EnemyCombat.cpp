#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"

void EnemyCombat::Describe(Engine::TypeBuilder<EnemyCombat>& type)
{
    type.Base<ActorCombat>();
    type.Field("maxHealth", &EnemyCombat::maxHealth);
    type.Field("curHealth", &EnemyCombat::curHealth);
    type.Field("attackPower", &EnemyCombat::attackPower);
    type.Field("hitFrequency", &EnemyCombat::hitFrequency);
    type.Field("animator", &EnemyCombat::animator);
}

Engine::Ref<EnemyModel> EnemyCombat::EnemyModel()
{
    if (!enemyModel)
        enemyModel = GetComponent<::EnemyModel>();
    return enemyModel;
}
