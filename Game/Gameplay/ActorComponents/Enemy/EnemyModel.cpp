#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"

#include "Engine/Rendering/Renderable.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"

void EnemyModel::Describe(Engine::TypeBuilder<EnemyModel>& type)
{
    type.Field("archetype", &EnemyModel::archetype);
    type.Field("renderer", &EnemyModel::renderer);
}

Engine::Ref<EnemyController> EnemyModel::EnemyController()
{
    if (!enemyController || enemyController->EnemyModel().Get() != this)
        enemyController = GetComponentInParent<::EnemyController>(true);
    return enemyController;
}

bool EnemyModel::IsVisible() const { return renderer && renderer->IsActiveAndEnabled() && renderer->IsVisible(); }
