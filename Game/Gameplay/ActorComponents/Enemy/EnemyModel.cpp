/*
 * Hands out the parts of an enemy's model. The switch, agent and renderer are looked up on request
 * while unknown, and what is found is kept. The stored controller is checked again on each
 * request, because a pooled model can pass from one enemy to another.
 */
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyProcessingSwitch.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"

void EnemyModel::Describe(Engine::TypeBuilder<EnemyModel>& type)
{
    type.Field("Archetype", &EnemyModel::Archetype);
    type.Field("animator", &EnemyModel::animator);
    type.Field("countIdleAnimations", &EnemyModel::countIdleAnimations);
    type.Field("modelObj", &EnemyModel::modelObj);
    type.Field("collider", &EnemyModel::collider);
    type.Field("worldPanelOffset", &EnemyModel::worldPanelOffset);
    type.Field("renderer", &EnemyModel::renderer);
    type.Field("miniBossEyes", &EnemyModel::miniBossEyes);
    type.Field("bossEyes", &EnemyModel::bossEyes);
}

void EnemyModel::OnCreate()
{
    // Lowers the configured offset by the agent's height, so 2.5 with an agent 2 high becomes 0.5.
    // The field itself is changed, so running this twice would subtract the height twice.
    if (Engine::Ref<Engine::NavMeshAgent> agent = NavAgent())
        worldPanelOffset.y -= agent->Height();
}

Engine::Ref<::EnemyController> EnemyModel::EnemyController()
{
    // The link must hold from both sides: a controller that now uses a different model is dropped
    // and the parents are searched again.
    if (enemyController && enemyController->EnemyModel().Get() == this)
        return enemyController;
    enemyController = GetComponentInParent<::EnemyController>(true);
    return enemyController;
}

Engine::Ref<::EnemyProcessingSwitch> EnemyModel::ProcessingSwitch()
{
    // A failed lookup leaves the reference empty, so the next call searches again.
    if (!processingSwitch)
        processingSwitch = GetComponent<::EnemyProcessingSwitch>();
    return processingSwitch;
}

Engine::Ref<Engine::NavMeshAgent> EnemyModel::NavAgent()
{
    if (!navAgent)
        navAgent = GetComponent<Engine::NavMeshAgent>();
    return navAgent;
}

Engine::Ref<Engine::SkinnedRenderer> EnemyModel::Renderer()
{
    if (!renderer && modelObj)
        renderer = modelObj->GetComponentInChildren<Engine::SkinnedRenderer>(true);
    return renderer;
}

bool EnemyModel::IsVisible()
{
    const Engine::Ref<Engine::SkinnedRenderer> shown = Renderer();
    return shown && shown->IsActiveAndEnabled() && shown->IsVisible();
}
