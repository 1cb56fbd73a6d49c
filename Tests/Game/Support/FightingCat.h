#pragma once

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"

/// Puts the cat into a fight, or takes it out, the way an enemy attacking it does: one enemy of the
/// current world, made on first use and announced as spawned.
inline void SetCatFighting(bool fighting)
{
    static Engine::Ref<EnemyController> fighter;
    if (!fighter) {
        Engine::Ref<Engine::Object> body = Engine::Object::Create("Fighter");
        fighter = body->AddComponent<EnemyController>();
        body->AddComponent<EnemyCombat>()->Configure(100, 10, 1);
        EnemySpawner::spawnEvent.Raise(*fighter);
    }
    fighter->SetCurState(fighting ? EnemyController::State::Attack : EnemyController::State::Patrol);
}
