#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshGeometry.h"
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
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/FamilyManager.h"

/// The family test scene on a baked floor from -150 to 150, with an island at x 300 to 340 that no
/// path reaches; the cat stands at the centre, two apples and an egg lie 12 ahead of it.
class FamilyFixture : public testing::Test {
protected:
    using Role = FamilyManager::FamilyMemberRole;
    using State = FamilyMemberController::State;

    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(false);
        root = testing::TempDir() + "family-" + std::to_string(::getpid());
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
        Engine::ContentLoader::SetContentRoot(std::string(MEADOWPAW_TEST_CONTENT) + "/..");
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
        world.emplace(clock);
        physics.emplace(*world);
        world->AddSubsystem(navigation, 50);
        world->AddSubsystem(animation, 60);
        Engine::Physics::Layers().SetLayerName(1, "Collider");
        Engine::Physics::Layers().SetLayerName(8, "Trigger");
        world->Scenes().LoadSceneFile("Family/Content/Family.scene.json");
        Frames(30);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());
    }

    void TearDown() override
    {
        world->Quit();
        physics.reset();
        world.reset();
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

    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60)); }

    /// Runs until done holds, at most seconds; false when it never did.
    template<class F> bool Until(F done, float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }

    FamilyManager& Family() const { return *FamilyManager::Instance(); }
    PlayerFamilyController& FamilyController() const
    {
        return *PlayerSpawner::PlayerInstance()->PlayerFamilyController();
    }
    Engine::Transform& Cat() const { return PlayerSpawner::PlayerInstance()->Transform(); }

    /// Appends a record and makes its member; waits until it stands in Following.
    FamilyMemberController& AddMember(Role role, bool spawnInFolowingPos = true, const std::string& need = "")
    {
        auto record = std::make_shared<FamilyManager::FamilyMemberData>();
        record->name = "Member";
        record->role = role;
        record->thirst = Family().ThirstMaximum();
        record->curNeed = need;
        Family().family.push_back(record);
        FamilyController().SpawnFamily(spawnInFolowingPos);
        FamilyMemberController& member = *FamilyController().FamilyMembersControllers().back();
        EXPECT_TRUE(Until([&] { return member.CurState() == State::Following; }, 3));
        return member;
    }

    Engine::Ref<Food> FoodNamed(const std::string& name) const
    {
        for (const Engine::Ref<Food>& food : Engine::FindObjectsOfType<Food>(true))
            if (food->Object().Name() == name)
                return food;
        return {};
    }

    static float Flat(Engine::Vector3 a, Engine::Vector3 b)
    {
        return Engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }

    std::string root;
    Engine::NavigationSubsystem navigation; // these two outlive the world that calls them
    Engine::AnimationSystem animation;
    Engine::SimulatedClock clock;
    std::optional<Engine::World> world;
    std::optional<Engine::PhysicsSystem> physics;
    std::vector<std::string> errors;
    int sink = 0;
};
