/*
 * Holds what one enemy is and finds its kind and variant again from two names. Scheme asks
 * Archetype for the owner first and searches only below it, so a variant's name has to be unique
 * only within its kind. The object references are a cache that each getter checks against the
 * names before using it.
 */
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"

#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

void EnemyCurrentScheme::Describe(Engine::TypeBuilder<EnemyCurrentScheme>& type)
{
    type.Field("schemeName", &EnemyCurrentScheme::schemeName, ReadonlyInspectorAttribute {});
    type.Field("archetypeName", &EnemyCurrentScheme::archetypeName, ReadonlyInspectorAttribute {});
    type.Field("level", &EnemyCurrentScheme::level);
    type.Field("zone", &EnemyCurrentScheme::zone);
}

// The names are copied out of the references because a saved record holds only names; a missing
// scheme or archetype gives an empty one.
EnemyCurrentScheme::EnemyCurrentScheme(
    Engine::Ref<EnemyScheme> scheme_, Engine::Ref<EnemyArchetype> archetype_, int level_, int zone_)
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
    // Names are resolved in the spawner's archetype list; without a spawner, in hierarchy order.
    const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance();
    const std::vector<Engine::Ref<EnemyArchetype>> candidates
        = spawner ? spawner->Archetypes() : Engine::FindObjectsOfType<EnemyArchetype>(true);
    for (const Engine::Ref<EnemyArchetype>& candidate : candidates)
        if (candidate->name == archetypeName) {
            archetype = candidate;
            break;
        }
    return archetype;
}

Engine::Ref<EnemyScheme> EnemyCurrentScheme::Scheme()
{
    const Engine::Ref<EnemyArchetype> owner = Archetype();
    // The owner is compared as well as the name, since two kinds may have variants with the same
    // object name.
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
    // Stored before the event is raised, so a listener that reads Zone gets the new value.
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
