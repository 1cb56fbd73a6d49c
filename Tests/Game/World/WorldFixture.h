#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/Clew/ClewSpawner.h"
#include "Game/Gameplay/Spawners/Coin/Coin.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/PlayerManager.h"

/// Flat ground with the managers, the cat at the origin, eight coin points (two too near the cat)
/// and three clew points; before each test's set-up, before the scene loads.
class WorldFixture : public testing::Test {
protected:
    /// Runs after the scene file was read and before its first frame.
    virtual void BeforeFirstFrame() { }

    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(false);
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Exception || entry.type == Engine::LogType::Error)
                errors.emplace_back(entry.message);
        });
        root = testing::TempDir() + "world-" + std::to_string(::getpid());
        std::filesystem::create_directories(root);
        Engine::Device::SetDataFolder(root);
        RegisterGameTypes();
        Engine::TypeOf<Engine::BoxCollider>();
        Engine::TypeOf<Engine::CharacterController>();
        Engine::TypeOf<Engine::SphereCollider>();
        Engine::TypeOf<Engine::Rigidbody>();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_TEST_CONTENT);
        world.emplace(clock);
        physics.emplace(*world);
        Engine::Physics::Layers().SetLayerName(1, "Collider");
        Engine::Physics::Layers().SetLayerName(8, "Trigger");
        Engine::Physics::SetGravity({0, -98.1f, 0});
        world->Scenes().LoadSceneFile("Field.scene.json");
        BeforeFirstFrame();
        Frames(2);
        cat = PlayerSpawner::PlayerInstance();
        ASSERT_TRUE(cat);
        Frames(2);
    }

    void TearDown() override
    {
        world->Quit();
        physics.reset();
        world.reset();
        Engine::Time::SetScale(1);
        Engine::Log::RemoveSink(sink);
        std::filesystem::remove_all(root);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60.0);
            world->RunFrame();
        }
    }

    CoinSpawner& Spawner() const { return *CoinSpawner::Instance(); }
    ClewSpawner& Clews() const { return *ClewSpawner::Instance(); }
    PlayerManager& Player() const { return *PlayerManager::Instance(); }
    ClewManager& ClewRecords() const { return *ClewManager::Instance(); }
    Engine::Vector3 Centre() const { return cat->PlayerCenter()->Position(); }

    std::string root;
    int sink = 0;
    std::vector<std::string> errors;
    Engine::SimulatedClock clock;
    std::optional<Engine::World> world;
    std::optional<Engine::PhysicsSystem> physics;
    Engine::Ref<PlayerBrain> cat;
};
