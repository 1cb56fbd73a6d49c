#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetypeReference.h"
#include "Game/Gameplay/Utilities/HabitatArea.h"

class EnemyArchetype;
class EnemyController;

/// A habitat of enemies: the kinds allowed to live in it and the zone it belongs to, the sibling
/// index of its parent.
class EnemyHabitatArea final : public HabitatArea {
public:
    static constexpr int notIdentifiedZoneId = -1;

    static void Describe(Engine::TypeBuilder<EnemyHabitatArea>& type);

    /// The allowed kinds, resolved once.
    const std::vector<Engine::Ref<EnemyArchetype>>& Archetypes();
    bool Allows(const Engine::Ref<EnemyArchetype>& archetype);
    /// The parent's sibling index, taken on first use and kept.
    int ZoneId();

    std::vector<Engine::Ref<EnemyController>> Inhabitants;

private:
    std::vector<EnemyArchetypeReference> archetypeReferences;
    std::vector<Engine::Ref<EnemyArchetype>> _archetypes;
    bool archetypesResolved = false;
    int zoneId = notIdentifiedZoneId;
};
