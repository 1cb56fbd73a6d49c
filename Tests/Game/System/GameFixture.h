#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/ServicesSubsystem.h"
#include "Game/System/Managers/ManagerBase.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Managers/Save/SaveAttribute.h"
#include "Game/System/Managers/Save/SaveManager.h"

/// A saved record held by a list, as the managers hold theirs.
struct Keepsake {
    static void Describe(Engine::TypeBuilder<Keepsake>& type)
    {
        type.Field("name", &Keepsake::name);
        type.Field("count", &Keepsake::count);
    }
    std::string name;
    int count = 0;
};

/// A manager with saved members of several kinds, which asks for the save in its set-up as the
/// player's manager does.
class FixtureManager final : public ManagerBase<FixtureManager> {
public:
    static void Describe(Engine::TypeBuilder<FixtureManager>& type)
    {
        type.Field("tuning", &FixtureManager::tuning);
        type.Property("Stars", &FixtureManager::Stars, &FixtureManager::SetStars, SaveAttribute {});
        type.Field("coins", &FixtureManager::coins, SaveAttribute {});
        type.Field("title", &FixtureManager::title, SaveAttribute {});
        type.Property("Shown", &FixtureManager::Shown, nullptr, SaveAttribute {});
        type.Field("keepsakes", &FixtureManager::keepsakes, SaveAttribute {});
        type.Field("ratio", &FixtureManager::ratio, SaveAttribute {});
    }

    int Stars() const { return stars; }
    void SetStars(int value) { stars = value; }
    int Shown() const { return coins * 2; }

    int tuning = 7;
    int coins = 0;
    std::string title = "new";
    std::vector<std::shared_ptr<Keepsake>> keepsakes;
    float ratio = 0.5f;
    int stars = 0;
    int inits = 0;
    bool sawDataLoaded = false;

private:
    void OnInit() override
    {
        ++inits;
        sawDataLoaded = SaveManager::Instance()->IsDataLoaded();
    }
};

/// A manager without saved members.
class QuietManager final : public ManagerBase<QuietManager> {
public:
    int inits = 0;

private:
    void OnInit() override { ++inits; }
};

/// A world on a simulated clock with the services' frame stage and a manager host in a menu scene,
/// on a data folder of its own. Restart() ends the run (quitting, so it saves) and starts another on
/// the same folders.
class GameFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(false);
        root = testing::TempDir() + "game-" + std::to_string(::getpid()) + "-"
            + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(root);
        dataDir = root + "/data";
        std::filesystem::create_directories(dataDir);
        Engine::Device::SetDataFolder(dataDir);
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) { logged.emplace_back(entry.message); });
    }

    void TearDown() override
    {
        Stop();
        Engine::Services::Shutdown();
        Engine::Log::RemoveSink(sink);
        std::filesystem::remove_all(root);
    }

    void InstallServices(Engine::ServiceMode mode)
    {
        Engine::Services::Install({mode, root + "/services", {}, {}, {}});
    }

    /// A new world whose menu scene holds the host with SaveManager, FixtureManager and QuietManager.
    void Start()
    {
        world.emplace(clock);
        world->AddSubsystem(services, Engine::ServicesSubsystem::frameOrder);
        world->Scenes().CreateScene("Menu");
        host = Engine::Object::Create("Managers");
        host->SetActive(false);
        host->AddComponent<Managers>();
        save = Engine::Object::Create("SaveManager", &host->Transform())->AddComponent<SaveManager>();
        fixture = Engine::Object::Create("FixtureManager", &host->Transform())->AddComponent<FixtureManager>();
        Engine::Object::Create("QuietManager", &host->Transform())->AddComponent<QuietManager>();
        host->SetActive(true);
    }

    void Stop()
    {
        if (!world)
            return;
        world->Quit();
        world.reset();
    }

    /// Ends the run as a killed process would: the managers go without quitting.
    void Kill()
    {
        Engine::Destroy(host);
        world->DestroyPending();
        world.reset();
    }

    void Restart()
    {
        Stop();
        Start();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60.0);
            world->RunFrame();
        }
    }

    bool Logged(const std::string& text) const
    {
        for (const std::string& message : logged)
            if (message.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::vector<std::string> SaveFiles() const { return Engine::Device::Data().List("SaveData"); }

    std::string root;
    std::string dataDir;
    Engine::SimulatedClock clock;
    Engine::ServicesSubsystem services;
    std::optional<Engine::World> world;
    Engine::Ref<Engine::Object> host;
    Engine::Ref<SaveManager> save;
    Engine::Ref<FixtureManager> fixture;
    std::vector<std::string> logged;
    int sink = 0;
};
