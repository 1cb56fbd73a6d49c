#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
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
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentHabitatArea.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Gameplay/Utilities/PathWaypoint.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"

/// The farm test scene on a baked floor from -150 to 150. Load() stops before the first frame so
/// that a test can prepare saved records.
class FarmResidentTest : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(false);
        root = testing::TempDir() + "farm-" + std::to_string(::getpid());
        std::filesystem::create_directories(root);
        Engine::Device::SetDataFolder(root);
        RegisterGameTypes();
        Engine::TypeOf<Engine::BoxCollider>();
        Engine::TypeOf<Engine::CharacterController>();
        Engine::TypeOf<Engine::SphereCollider>();
        Engine::TypeOf<Engine::ParentConstraint>();
        Engine::TypeOf<Engine::Rigidbody>();
        Engine::TypeOf<Engine::StaticRenderer>();
        Engine::TypeOf<Engine::NavMeshAgent>();
        Engine::TypeOf<Engine::NavMeshObstacle>();
        Engine::TypeOf<Engine::Animator>();
        Engine::ContentLoader::SetContentRoot(
            std::filesystem::path(MEADOWPAW_TEST_CONTENT).parent_path() / "FarmResident" / "Content");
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
        world->AddSubsystem(animation, 60);
        Engine::Physics::Layers().SetLayerName(1, "Collider");
        Engine::Physics::Layers().SetLayerName(8, "Trigger");
        world->Scenes().LoadSceneFile("Farm.scene.json");
    }

    /// Ends the world and forgets its save, so that one test can load the scene again for another case.
    void Unload()
    {
        world->Quit();
        physics.reset();
        world.reset();
        errors.clear();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }

    void Start()
    {
        Load();
        Frames(3);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
        ASSERT_TRUE(Spawner().InitializeSpawnCompleted());
        ASSERT_EQ(Spawner().SpawnedFarmResidents().size(), 3u);
    }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world->RunFrame();
        }
    }

    FarmResidentSpawner& Spawner() const { return *FarmResidentSpawner::Instance(); }
    FarmResidentManager& Manager() const { return *FarmResidentManager::Instance(); }
    FarmResident& Resident(FarmResidentId id) const
    {
        for (const Engine::Ref<FarmResident>& resident : Spawner().SpawnedFarmResidents())
            if (resident->Id() == id)
                return *resident;
        throw std::runtime_error("no resident");
    }
    FarmResidentHabitatArea& Habitat(const std::string& name) const
    {
        for (const Engine::Ref<FarmResidentHabitatArea>& habitat : Spawner().Habitats())
            if (habitat->Object().Name() == name)
                return *habitat;
        throw std::runtime_error("no habitat " + name);
    }
    Food& FoodNamed(const std::string& name) const
    {
        for (const Engine::Ref<Food>& food : Engine::FindObjectsOfType<Food>(true))
            if (food->Object().Name() == name)
                return *food;
        throw std::runtime_error("no food " + name);
    }
    Engine::Transform& Cat() const { return PlayerSpawner::PlayerInstance()->Transform(); }
    /// Keeps the cat at distance east of the resident for some frames, looking at it or away.
    void KeepCat(FarmResident& resident, float distance, bool facing, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            const Engine::Vector3 at = resident.Transform().Position();
            Cat().SetPosition({at.x + distance, 0, at.z});
            Cat().SetRotation(
                Engine::Quaternion::LookRotation(facing ? Engine::Vector3::Left() : Engine::Vector3::Right()));
            Frames(1);
        }
    }

    std::string root;
    Engine::NavigationSubsystem navigation; // these two outlive the world that calls them
    Engine::AnimationSystem animation;
    Engine::SimulatedClock clock;
    Engine::AudioSystem audio {clock}; // silent; the residents' sources play on it
    std::optional<Engine::World> world;
    std::optional<Engine::PhysicsSystem> physics;
    std::vector<std::string> errors;
    int sink = 0;
};
