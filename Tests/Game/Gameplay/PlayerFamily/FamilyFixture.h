#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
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
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"

/// The family test scene on a baked floor from -150 to 150. Load() stops before the first frame so
/// that a test can set the level and the saved family; Start() then runs until the cat stands.
class FamilyFixture : public testing::Test {
protected:
    using Role = FamilyManager::FamilyMemberRole;
    using Gender = FamilyManager::GenderType;

    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(std::getenv("MEADOWPAW_TEST_LOG") != nullptr);
        root = testing::TempDir() + "family-" + std::to_string(::getpid());
        std::filesystem::create_directories(root);
        Engine::Device::SetDataFolder(root);
        RegisterGameTypes();
        Engine::TypeOf<Engine::Animator>();
        Engine::TypeOf<Engine::BoxCollider>();
        Engine::TypeOf<Engine::CharacterController>();
        Engine::TypeOf<Engine::NavMeshAgent>();
        Engine::TypeOf<Engine::NavMeshObstacle>();
        Engine::TypeOf<Engine::ParentConstraint>();
        Engine::TypeOf<Engine::Rigidbody>();
        Engine::TypeOf<Engine::SphereCollider>();
        Engine::TypeOf<Engine::StaticRenderer>();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_TEST_CONTENT);
        Engine::NavMeshGeometry floor;
        floor.AddQuad({-150, 0, -150}, {-150, 0, 150}, {150, 0, 150}, {150, 0, -150});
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
        world->Scenes().LoadSceneFile("Family.scene.json");
    }

    /// Ends the world and forgets its save, so that one test can load the scene again for another case.
    void Unload()
    {
        world->Quit();
        physics.reset();
        world.reset();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }

    void Start()
    {
        Load();
        Frames(3);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
    }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world->RunFrame();
        }
    }

    /// A saved member of the given role.
    std::shared_ptr<FamilyManager::FamilyMemberData> Record(
        Role role, Gender gender = Gender::Female, const std::string& name = "member")
    {
        auto record = std::make_shared<FamilyManager::FamilyMemberData>();
        record->name = name;
        record->role = role;
        record->genderType = gender;
        return record;
    }

    FamilyManager& Family() const { return *FamilyManager::Instance(); }
    PlayerManager& Player() const { return *PlayerManager::Instance(); }
    PlayerBrain& Cat() const { return *PlayerSpawner::PlayerInstance(); }
    PlayerFamilyController& Controller() const { return *Cat().PlayerFamilyController(); }
    FamilyMemberController& Member(std::size_t i) const { return *Controller().FamilyMembersControllers().at(i); }

    std::string root;
    Engine::NavigationSubsystem navigation; // outlives the world that calls it
    Engine::SimulatedClock clock;
    std::optional<Engine::World> world;
    std::optional<Engine::PhysicsSystem> physics;
    std::vector<std::string> errors;
    int sink = 0;
};
