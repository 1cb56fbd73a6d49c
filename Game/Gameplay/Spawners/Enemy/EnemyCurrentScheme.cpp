#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"

#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"

void EnemyCurrentScheme::Describe(Engine::TypeBuilder<EnemyCurrentScheme>& type)
{
    type.Field("schemeName", &EnemyCurrentScheme::schemeName);
    type.Field("archetypeName", &EnemyCurrentScheme::archetypeName);
    type.Field("level", &EnemyCurrentScheme::level);
    type.Field("zone", &EnemyCurrentScheme::zone);
}

EnemyCurrentScheme::EnemyCurrentScheme(
    Engine::Ref<EnemyArchetype> archetype_, Engine::Ref<EnemyScheme> scheme_, int level_, int zone_)
    : schemeName(scheme_ ? scheme_->Name() : std::string())
    , archetypeName(archetype_ ? archetype_->name : std::string())
    , level(level_)
    , zone(zone_)
    , scheme(scheme_)
    , archetype(archetype_)
{
}

Engine::Ref<EnemyArchetype> EnemyCurrentScheme::Archetype()
{
    // A load writes saved values into the records it finds in place: a kept reference counts only
    // while it still has the record's name.
    if (archetype && archetype->name == archetypeName)
        return archetype;
    archetype = {};
    // Archetypes are found in hierarchy order, the order of the spawner's list below its root.
    for (const Engine::Ref<EnemyArchetype>& candidate : Engine::FindObjectsOfType<EnemyArchetype>(true))
        if (candidate->name == archetypeName) {
            archetype = candidate;
            break;
        }
    return archetype;
}

Engine::Ref<EnemyScheme> EnemyCurrentScheme::Scheme()
{
    const Engine::Ref<EnemyArchetype> owner = Archetype();
    if (scheme && owner && scheme->Name() == schemeName && scheme->Archetype() == owner)
        return scheme;
    scheme = {};
    if (!owner)
        return scheme;
    for (const Engine::Ref<EnemyScheme>& candidate : owner->GetComponentsInChildren<EnemyScheme>())
        if (candidate->Name() == schemeName) {
            scheme = candidate;
            break;
        }
    return scheme;
}

void EnemyCurrentScheme::CorrectZone(int value)
{
    if (value == zone)
        return;
    zone = value;
    correctZoneEvent();
}

void EnemyCurrentScheme::CorrectLevel(int value)
{
    if (value == level)
        return;
    level = value;
    correctLevelEvent();
}
