#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeBuilder.h"

class EnemyArchetype;
class EnemyScheme;

/// What one spawned enemy is: its kind, variant, level and zone. The records of living mini-bosses
/// and of the boss are saved, and then hold only the two names, the level and the zone.
class EnemyCurrentScheme {
public:
    /// The zone of an enemy that belongs to none (bosses and their assistants).
    static constexpr int notInitializedZone = -1;

    static void Describe(Engine::TypeBuilder<EnemyCurrentScheme>& type);

    EnemyCurrentScheme() = default;
    EnemyCurrentScheme(Engine::Ref<EnemyScheme> scheme, Engine::Ref<EnemyArchetype> archetype, int level, int zone);

    /// The kind; after a load, the first live archetype whose configured name is archetypeName.
    Engine::Ref<EnemyArchetype> Archetype();
    /// The variant; after a load, the first active scheme below Archetype with the object name schemeName.
    Engine::Ref<EnemyScheme> Scheme();
    int Level() const { return level; }
    int Zone() const { return zone; }
    /// Stores a different zone and raises correctZoneEvent; an equal one changes nothing.
    void CorrectZone(int value);
    void CorrectLevel(int value);

    std::string schemeName;
    std::string archetypeName;
    int level = 0;
    int zone = notInitializedZone;
    /// Raised after a correction changed the zone or the level.
    Engine::Event<> correctZoneEvent;
    Engine::Event<> correctLevelEvent;

private:
    Engine::Ref<EnemyScheme> scheme;
    Engine::Ref<EnemyArchetype> archetype;
};
