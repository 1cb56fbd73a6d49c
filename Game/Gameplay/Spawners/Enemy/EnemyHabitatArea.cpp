/*
 * Tells which kinds may live in a habitat and which zone it belongs to, working out both on first
 * use. The references are resolved through the enemy spawner's list and the result is kept, so the
 * spawner needs its archetypes before the first call.
 */
#include "Game/Gameplay/Spawners/Enemy/EnemyHabitatArea.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"

void EnemyHabitatArea::Describe(Engine::TypeBuilder<EnemyHabitatArea>& type)
{
    type.Base<HabitatArea>();
    type.Field("archetypeReferences", &EnemyHabitatArea::archetypeReferences);
    type.Field("zoneId", &EnemyHabitatArea::zoneId);
    type.Field("Inhabitants", &EnemyHabitatArea::Inhabitants);
}

const std::vector<Engine::Ref<EnemyArchetype>>& EnemyHabitatArea::Archetypes()
{
    if (!archetypesResolved) {
        archetypesResolved = true;
        for (EnemyArchetypeReference& reference : archetypeReferences)
            _archetypes.push_back(reference.Value());
    }
    return _archetypes;
}

bool EnemyHabitatArea::Allows(const Engine::Ref<EnemyArchetype>& archetype)
{
    const std::vector<Engine::Ref<EnemyArchetype>>& allowed = Archetypes();
    // An unmatched reference leaves a none entry in the list, so a none archetype is refused
    // before the search.
    return archetype && std::find(allowed.begin(), allowed.end(), archetype) != allowed.end();
}

int EnemyHabitatArea::ZoneId()
{
    if (zoneId == notIdentifiedZoneId && Transform().Parent())
        zoneId = Transform().Parent()->SiblingIndex();
    return zoneId;
}
