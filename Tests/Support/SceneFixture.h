// The set-up the scene tests share: a fresh data folder, the game's types, a world with physics
// and the game's layer names on one test scene, a simulated clock, and the errors logged meanwhile.

#pragma once

#include <array>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Device/Device.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshGeometry.h"
#include "Engine/Navigation/NavigationSubsystem.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"

/// A test on one scene file. A fixture calls Prepare() in its SetUp, then Open() when the scene
/// is to load; TearDown ends the world and removes the data folder.
class SceneFixture : public testing::Test {
protected:
    /// Which engine subsystems the world runs besides physics.
    struct Subsystems {
        bool navigation = false;
        bool animation = false;
    };

    /// A fresh data folder named after the fixture, the game's types and the engine components
    /// Types lists, scenes read from contentRoot; errors and exceptions logged from now on are kept.
    template<class... Types> void Prepare(const std::string& name, const std::filesystem::path& contentRoot)
    {
        Engine::Log::SetConsoleOutput(std::getenv("MEADOWPAW_TEST_LOG") != nullptr);
        root = testing::TempDir() + name + "-" + std::to_string(::getpid());
        std::filesystem::create_directories(root);
        Engine::Device::SetDataFolder(root);
        RegisterGameTypes();
        (Engine::TypeOf<Types>(), ...);
        Engine::ContentLoader::SetContentRoot(contentRoot.string());
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                errors.emplace_back(entry.message);
        });
    }

    /// Makes the world and loads the scene; stops before its first frame.
    void Open(const std::string& sceneFile) { Open(sceneFile, Subsystems {}); }
    void Open(const std::string& sceneFile, Subsystems subsystems)
    {
        world.emplace(clock);
        physics.emplace(*world);
        if (subsystems.navigation)
            world->AddSubsystem(navigation, 50);
        if (subsystems.animation)
            world->AddSubsystem(animation, 60);
        Engine::Physics::Layers().SetLayerName(1, "Collider");
        Engine::Physics::Layers().SetLayerName(8, "Trigger");
        BeforeLoad();
        world->Scenes().LoadSceneFile(sceneFile);
    }

    /// Runs once the world and its physics are made, before the scene file is read.
    virtual void BeforeLoad() { }

    void TearDown() override
    {
        Close();
        Engine::Log::RemoveSink(sink);
        std::filesystem::remove_all(root);
    }

    /// Ends the world and forgets its save, so that one test can load the scene again for another case.
    void Unload()
    {
        Close();
        errors.clear();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world->RunFrame();
        }
    }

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

    /// Bakes a navigation mesh for a cat-sized agent over flat quads (corners in order round each).
    static void BakeFloor(std::initializer_list<std::array<Engine::Vector3, 4>> quads)
    {
        Engine::NavMeshGeometry floor;
        for (const std::array<Engine::Vector3, 4>& quad : quads)
            floor.AddQuad(quad[0], quad[1], quad[2], quad[3]);
        Engine::NavMeshBuildSettings settings;
        settings.agentRadius = 0.5f;
        settings.agentHeight = 2;
        settings.cellSize = 0.5f;
        settings.cellHeight = 0.2f;
        settings.tileSize = 64;
        Engine::NavMesh::SetData(Engine::NavMeshBuilder::Bake(floor, settings));
    }

    /// The flat rectangle on the ground from (x0, z0) to (x1, z1).
    static std::array<Engine::Vector3, 4> Rect(float x0, float z0, float x1, float z1)
    {
        return {{{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}}};
    }
    /// The square floor from -half to half round the origin.
    static std::array<Engine::Vector3, 4> Square(float half) { return Rect(-half, -half, half, half); }

    /// The component of type T on the object of that name, inactive ones included; null when none.
    template<class T> static Engine::Ref<T> Named(const std::string& name)
    {
        for (const Engine::Ref<T>& component : Engine::FindObjectsOfType<T>(true))
            if (component->Object().Name() == name)
                return component;
        return {};
    }

    std::string root;
    Engine::NavigationSubsystem navigation; // these two outlive the world that calls them
    Engine::AnimationSystem animation;
    Engine::SimulatedClock clock;
    std::optional<Engine::World> world;
    std::optional<Engine::PhysicsSystem> physics;
    std::vector<std::string> errors;
    int sink = 0;

private:
    void Close()
    {
        if (world)
            world->Quit();
        physics.reset();
        world.reset();
    }
};
