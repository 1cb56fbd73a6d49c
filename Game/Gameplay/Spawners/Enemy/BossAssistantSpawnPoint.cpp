/*
 * Frees a boss assistant's marker: OnCreate subscribes to the class-wide unspawn event of
 * EnemyController, and the handler clears the reference that makes the marker count as busy.
 */
#include "Game/Gameplay/Spawners/Enemy/BossAssistantSpawnPoint.h"

#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"

void BossAssistantSpawnPoint::Describe(Engine::TypeBuilder<BossAssistantSpawnPoint>& type)
{
    type.Field("CurrentAssistant", &BossAssistantSpawnPoint::CurrentAssistant);
}

Engine::Vector3 BossAssistantSpawnPoint::Position() const { return Transform().Position(); }

Engine::Quaternion BossAssistantSpawnPoint::Rotation() const { return Transform().Rotation(); }

void BossAssistantSpawnPoint::OnCreate()
{
    EnemyController::unspawnEvent.Add(this, &BossAssistantSpawnPoint::OnUnspawn);
}

void BossAssistantSpawnPoint::OnUnspawn(EnemyController& enemy)
{
    // The event also reports enemies of other markers, so without this identity check their
    // unspawn would free this marker too.
    if (CurrentAssistant.Get() == &enemy)
        CurrentAssistant = {};
}
