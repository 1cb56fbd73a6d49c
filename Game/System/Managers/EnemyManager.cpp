/*
 * Counts the deaths of simple enemies per archetype and registers population limits and saved
 * lists with the type system. GetMinibossData is the way in: it scans the records, resolving each
 * archetype through Archetype(), and appends a new record when none matches. Records are handed
 * out as shared pointers, so a count changed by a caller is the one that gets saved.
 */
#include "Game/System/Managers/EnemyManager.h"

#include "Engine/Scene/Find.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/System/Managers/Save/SaveAttribute.h"

void EnemyManager::MinibossData::Describe(Engine::TypeBuilder<MinibossData>& type)
{
    // The archetype reference is not registered, so the name is the key by which Archetype()
    // restores the link.
    type.Field("archetypeName", &MinibossData::archetypeName);
    type.Field("simpleSchemeDeaths", &MinibossData::simpleSchemeDeaths);
}

// An empty reference gives an empty name instead of being dereferenced.
EnemyManager::MinibossData::MinibossData(Engine::Ref<EnemyArchetype> archetype_)
    : archetypeName(archetype_ ? archetype_->name : std::string())
    , archetype(archetype_)
{
}

Engine::Ref<EnemyArchetype> EnemyManager::MinibossData::Archetype()
{
    // A load writes saved values into the records it finds in place, so the kept archetype counts
    // only while it still has the record's name.
    if (archetype && archetype->name == archetypeName)
        return archetype;
    // Cleared first, so a failed search returns an empty reference and not the old archetype.
    archetype = {};
    for (const Engine::Ref<EnemyArchetype>& candidate : Engine::FindObjectsOfType<EnemyArchetype>(true))
        if (candidate->name == archetypeName) {
            archetype = candidate;
            break;
        }
    return archetype;
}

void EnemyManager::Describe(Engine::TypeBuilder<EnemyManager>& type)
{
    const SaveAttribute save;
    type.Field("habitatPopulationCheckFrequency", &EnemyManager::habitatPopulationCheckFrequency);
    type.Field("maxPopulationInHabitat", &EnemyManager::maxPopulationInHabitat);
    type.Field("maxBossAssistantCount", &EnemyManager::maxBossAssistantCount);
    type.Field("saveSchemes", &EnemyManager::saveSchemes, save);
    type.Field("killedBosses", &EnemyManager::killedBosses, save);
    type.Field("minibossesData", &EnemyManager::minibossesData, save);
}

std::shared_ptr<EnemyManager::MinibossData> EnemyManager::GetMinibossData(
    const Engine::Ref<EnemyArchetype>& enemyArchetype)
{
    for (const auto& record : minibossesData)
        if (record->Archetype() == enemyArchetype)
            return record;
    auto record = std::make_shared<MinibossData>(enemyArchetype);
    minibossesData.push_back(record);
    return record;
}
