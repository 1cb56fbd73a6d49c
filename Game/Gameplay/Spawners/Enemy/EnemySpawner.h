#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Kestrum/Other/Singleton.h"

class EnemyController;
class EnemyModel;

/// The scene's enemies: those placed in the world, and the news of each placing and return.
class EnemySpawner final : public Singleton<EnemySpawner> {
public:
    struct EnemyInstance {
        struct Logic {
            Engine::Ref<EnemyController> controller;
        };
        Logic logic;
        Engine::Ref<EnemyModel> model;
    };

    static void Describe(Engine::TypeBuilder<EnemySpawner>&) { }

    /// An enemy was placed in the world.
    static inline Engine::Event<Engine::Ref<EnemyController>> spawnEvent;
    /// An enemy went back to the pool.
    static inline Engine::Event<Engine::Ref<EnemyController>> unspawnEvent;

    std::vector<EnemyInstance> spawnedEnemies;

protected:
    void OnInit() override { }
};
