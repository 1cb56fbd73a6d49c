#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Kestrum/Other/Singleton.h"

/// Keeps the enemy population: its archetypes, every living enemy and when the first population
/// stands.
class EnemySpawner final : public Singleton<EnemySpawner> {
public:
    /// The pooled logic half of an enemy.
    struct EnemyLogic {
        Engine::Ref<EnemyController> controller;
        std::shared_ptr<EnemyCurrentScheme> currentScheme;
    };
    /// One spawned enemy.
    struct EnemyInstance {
        EnemyLogic logic;
        Engine::Ref<Engine::Behaviour> model;
    };

    static void Describe(Engine::TypeBuilder<EnemySpawner>&) { }

    /// Raised once, when the initial population stands.
    Engine::Event<> initializeSpawnCompletedEvent;

    const std::vector<Engine::Ref<EnemyArchetype>>& Archetypes() const { return enemyArchetypes; }
    /// Every living enemy of every variant, in spawn order.
    const std::vector<EnemyInstance>& SpawnedEnemies() const { return spawnedEnemies; }
    bool InitializeSpawnCompleted() const { return initializeSpawnCompleted; }

private:
    void OnInit() override { }

    std::vector<Engine::Ref<EnemyArchetype>> enemyArchetypes;
    std::vector<EnemyInstance> spawnedEnemies;
    bool initializeSpawnCompleted = false;
};
