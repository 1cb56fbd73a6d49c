#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"

#include "Engine/Scene/Transform.h"

void EnemyController::Describe(Engine::TypeBuilder<EnemyController>& type)
{
    type.Enum<State>("State",
        {{State::None, "None"}, {State::Patrol, "Patrol"}, {State::Attack, "Attack"}, {State::Escape, "Escape"},
            {State::Pursuit, "Pursuit"}, {State::Die, "Die"}});
}

void EnemyController::OnCreate() { instances.emplace_back(this); }

Engine::Vector3 EnemyController::ModelPosition() const { return Transform().Position(); }
