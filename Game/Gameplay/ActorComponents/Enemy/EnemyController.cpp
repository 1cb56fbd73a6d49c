#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"

void EnemyController::Describe(Engine::TypeBuilder<EnemyController>& type)
{
    type.Enum<State>("State",
        {{State::None, "None"}, {State::Patrol, "Patrol"}, {State::Attack, "Attack"}, {State::Escape, "Escape"},
            {State::Pursuit, "Pursuit"}, {State::Die, "Die"}});
    type.Field("myCombat", &EnemyController::myCombat);
    type.Field("enemyModel", &EnemyController::enemyModel);
    type.Field("myAgent", &EnemyController::myAgent);
    type.Property("CurState", &EnemyController::CurState, &EnemyController::SetCurState);
}

void EnemyController::OnCreate() { instances.emplace_back(this); }

void EnemyController::SetCurState(State state)
{
    if (curState == state)
        return;
    curState = state;
    changeStateEvent.Raise(Engine::Ref<EnemyController>(this), state);
}

Engine::Vector3 EnemyController::ModelPosition() const
{
    if (Engine::Ref<Engine::Transform> model = ModelTransform())
        return model->Position();
    return Transform().Position();
}

Engine::Ref<EnemyCombat> EnemyController::MyCombat() const
{
    if (!myCombat)
        myCombat = GetComponentInChildren<EnemyCombat>(true);
    return myCombat;
}

Engine::Ref<EnemyModel> EnemyController::EnemyModel() const
{
    if (!enemyModel)
        enemyModel = GetComponentInChildren<::EnemyModel>(true);
    return enemyModel;
}

Engine::Ref<Engine::NavMeshAgent> EnemyController::MyAgent() const
{
    if (!myAgent)
        myAgent = GetComponent<Engine::NavMeshAgent>();
    return myAgent;
}

Engine::Ref<Engine::Transform> EnemyController::ModelTransform() const
{
    Engine::Ref<::EnemyModel> model = EnemyModel();
    if (!model)
        return {};
    return Engine::Ref<Engine::Transform>(&model->Transform());
}
