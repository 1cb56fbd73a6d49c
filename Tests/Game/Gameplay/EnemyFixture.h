#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Core/ValueCodec.h"
#include "Engine/Device/Device.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshGeometry.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavigationSubsystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/EnemyManager.h"
#include "Game/System/Managers/PlayerManager.h"

/// Writes a configured field the way content loading does.
template<class C, class V> void SetFieldOf(C& component, std::string_view name, const V& value)
{
    void* declaring = nullptr;
    const Engine::FieldInfo* field = component.Type()->FindField(name, &component, &declaring);
    ASSERT_NE(field, nullptr) << name;
    field->set(declaring, Engine::ValueCodec<V>::Write(value));
}

/// The enemy test scene on a baked floor from -150 to 150, with an island at x 300 to 340 that no
/// path reaches. Load() stops before the first frame so that a test can prepare saved records.
class EnemyFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(false);
        root = testing::TempDir() + "enemies-" + std::to_string(::getpid());
        std::filesystem::create_directories(root);
        Engine::Device::SetDataFolder(root);
        RegisterGameTypes();
        Engine::TypeOf<Engine::Animator>();
        Engine::TypeOf<Engine::BoxCollider>();
        Engine::TypeOf<Engine::CharacterController>();
        Engine::TypeOf<Engine::SphereCollider>();
        Engine::TypeOf<Engine::ParentConstraint>();
        Engine::TypeOf<Engine::StaticRenderer>();
        Engine::TypeOf<Engine::NavMeshAgent>();
        Engine::TypeOf<Engine::NavMeshObstacle>();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_TEST_CONTENT);
        Engine::NavMeshGeometry floor;
        floor.AddQuad({-150, 0, -150}, {-150, 0, 150}, {150, 0, 150}, {150, 0, -150});
        floor.AddQuad({300, 0, -20}, {300, 0, 20}, {340, 0, 20}, {340, 0, -20});
        Engine::NavMeshBuildSettings settings;
        settings.agentRadius = 0.5f;
        settings.agentHeight = 2;
        settings.cellSize = 0.5f;
        settings.cellHeight = 0.2f;
        settings.tileSize = 64;
        Engine::NavMesh::SetData(Engine::NavMeshBuilder::Bake(floor, settings));
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                errors.emplace_back(entry.message);
        });
    }

    void TearDown() override
    {
        if (world)
            world->Quit();
        physics.reset();
        world.reset();
        Engine::Log::RemoveSink(sink);
        std::filesystem::remove_all(root);
    }

    void Load()
    {
        world.emplace(clock);
        physics.emplace(*world);
        world->AddSubsystem(navigation, 50);
        Engine::Physics::Layers().SetLayerName(1, "Collider");
        Engine::Physics::Layers().SetLayerName(8, "Trigger");
        world->Scenes().LoadSceneFile("Enemies.scene.json");
    }

    /// Loads and runs until the cat and the first population stand.
    void Start()
    {
        Load();
        Frames(3);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
        ASSERT_TRUE(Spawner().InitializeSpawnCompleted());
    }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world->RunFrame();
        }
    }

    EnemySpawner& Spawner() const { return *EnemySpawner::Instance(); }
    EnemyManager& Enemies() const { return *EnemyManager::Instance(); }
    PlayerManager& Player() const { return *PlayerManager::Instance(); }
    Engine::Transform& Cat() const { return PlayerSpawner::PlayerInstance()->Transform(); }

    /// The living enemies of one kind and variant, in spawn order.
    std::vector<Engine::Ref<EnemyController>> Living(const std::string& kind, EnemyScheme::SchemeType type) const
    {
        std::vector<Engine::Ref<EnemyController>> found;
        for (const EnemySpawner::EnemyInstance& instance : Spawner().SpawnedEnemies())
            if (instance.logic.currentScheme->archetypeName == kind
                && instance.logic.currentScheme->Scheme()->Type() == type)
                found.push_back(instance.logic.controller);
        return found;
    }

    std::string root;
    Engine::NavigationSubsystem navigation; // outlives the world that calls it
    Engine::SimulatedClock clock;
    std::optional<Engine::World> world;
    std::optional<Engine::PhysicsSystem> physics;
    std::vector<std::string> errors;
    int sink = 0;
};
