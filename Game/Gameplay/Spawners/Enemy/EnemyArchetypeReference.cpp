/*
 * Turns a configured archetype into the live one of the enemy spawner and keeps it for later
 * calls, rechecking its name each time.
 */
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetypeReference.h"

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"

void EnemyArchetypeReference::Describe(Engine::TypeBuilder<EnemyArchetypeReference>& type)
{
    type.Field("enemyArchetype", &EnemyArchetypeReference::enemyArchetype);
}

Engine::Ref<EnemyArchetype> EnemyArchetypeReference::Value()
{
    if (!enemyArchetype)
        return {};
    // Object names are compared here, not the name field of the archetype that saved records use.
    const std::string& wanted = enemyArchetype->Object().Name();
    if (enemyArchetypeRuntimeRef && enemyArchetypeRuntimeRef->Object().Name() == wanted)
        return enemyArchetypeRuntimeRef;
    // Cleared first, so a failed lookup gives none and the next call searches again.
    enemyArchetypeRuntimeRef = {};
    if (const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance())
        for (const Engine::Ref<EnemyArchetype>& archetype : spawner->Archetypes())
            if (archetype->Object().Name() == wanted) {
                enemyArchetypeRuntimeRef = archetype;
                break;
            }
    return enemyArchetypeRuntimeRef;
}
