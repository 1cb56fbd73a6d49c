#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeBuilder.h"

class EnemyArchetype;

/// A configured archetype, usually the archetype's template copy, matched with the live one of the
/// enemy spawner by object name.
struct EnemyArchetypeReference {
    static void Describe(Engine::TypeBuilder<EnemyArchetypeReference>& type);

    /// The live archetype whose object name is the configured one's; none when no name matches.
    Engine::Ref<EnemyArchetype> Value();

    Engine::Ref<EnemyArchetype> enemyArchetype;
    Engine::Ref<EnemyArchetype> enemyArchetypeRuntimeRef;
};
