#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

/// A meadow with physics and the managers the cat reads, and the cat spawned on its flat ground.
class PlayerFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(std::getenv("MEADOWPAW_TEST_LOG") != nullptr);
        root = testing::TempDir() + "player-" + std::to_string(::getpid());
        std::filesystem::create_directories(root);
        Engine::Device::SetDataFolder(root);
        RegisterGameTypes();
        Engine::TypeOf<Engine::BoxCollider>();
        Engine::TypeOf<Engine::CharacterController>();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_TEST_CONTENT);
        world.emplace(clock);
        physics.emplace(*world);
        Engine::Physics::Layers().SetLayerName(1, "Collider");
        Engine::Physics::Layers().SetLayerName(8, "Trigger");
        world->Scenes().LoadSceneFile(SceneFile());
        Frames(2);
        player = PlayerSpawner::PlayerInstance();
        ASSERT_TRUE(player);
        Frames(10);
    }

    virtual const char* SceneFile() const { return "Meadow.scene.json"; }

    void TearDown() override
    {
        world->Quit();
        physics.reset();
        world.reset();
        std::filesystem::remove_all(root);
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60.0);
            world->RunFrame();
        }
    }

    PlayerMovement& Movement() const { return *player->PlayerMovement(); }
    Engine::Vector3 Position() const { return Movement().Transform().Position(); }

    std::string root;
    Engine::SimulatedClock clock;
    std::optional<Engine::World> world;
    std::optional<Engine::PhysicsSystem> physics;
    Engine::Ref<PlayerBrain> player;
};
