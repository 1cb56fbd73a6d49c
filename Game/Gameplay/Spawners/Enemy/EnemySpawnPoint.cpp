/*
 * Decides whether a marker may be used, from its distance to the cat.
 */
#include "Game/Gameplay/Spawners/Enemy/EnemySpawnPoint.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void EnemySpawnPoint::Describe(Engine::TypeBuilder<EnemySpawnPoint>& type)
{
    type.Field("maxDistanceToPlayer", &EnemySpawnPoint::maxDistanceToPlayer);
}

bool EnemySpawnPoint::CanSpawn() const
{
    // Without a cat there is no distance to measure, and PlayerInstance must not be used below.
    if (!PlayerSpawner::IsPlayerSpawned())
        return true;
    const Engine::Vector3 cat = PlayerSpawner::PlayerInstance()->Transform().Position();
    // Squares are compared to avoid a square root; at exactly 100 units the marker is still
    // refused.
    return Engine::Vector3::SqrDistance(Transform().Position(), cat) > maxDistanceToPlayer * maxDistanceToPlayer;
}
