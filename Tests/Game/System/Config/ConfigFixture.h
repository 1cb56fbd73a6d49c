#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/MainThreadQueue.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Services/Services.h"
#include "Engine/Services/ServicesSubsystem.h"
#include "Game/System/GameConfigManager.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/Settings/SettingsManager.h"
#include "Game/System/SocialPlatformManager.h"

/// A menu scene on a simulated clock with the services' frame stage and a manager host holding the
/// save, settings, configuration, sign-in and advert managers, on a data folder of its own.
/// Install the services, fill `extraManagers` or call Add before Start.
class ConfigFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(false);
        Engine::MainThreadQueue::Reset();
        root = testing::TempDir() + "config-" + std::to_string(::getpid()) + "-"
            + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/data");
        Engine::Device::SetDataFolder(root + "/data");
        Engine::Device::SetScreen(1920, 1080, 96);
        Engine::ContentLoader::SetContentRoot(root);
        Engine::Device::SetWallClock(&wall);
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) { logged.emplace_back(entry.message); });
    }

    void TearDown() override
    {
        Stop();
        Engine::Services::Shutdown();
        Engine::Log::RemoveSink(sink);
        Engine::Device::SetWallClock(nullptr);
        std::filesystem::remove_all(root);
    }

    /// Services of mode; a non-empty configText is served as the remote configuration file.
    void InstallServices(Engine::ServiceMode mode, const std::string& configText = {})
    {
        std::string configPath;
        if (!configText.empty()) {
            configPath = root + "/remote.json";
            std::ofstream(configPath) << configText;
        }
        Engine::Services::Install({mode, root + "/services", configPath, {}, {}});
    }

    /// A new world whose menu scene holds the host with the managers. `before` runs on the host while
    /// it is still inactive, so the caller can set tuning before any set-up.
    template<class Before = void (*)(Engine::Object&)> void Start(Before before = [](Engine::Object&) {})
    {
        world.emplace(clock);
        world->AddSubsystem(services, Engine::ServicesSubsystem::frameOrder);
        world->Scenes().CreateScene("Menu");
        host = Engine::Object::Create("Managers");
        host->SetActive(false);
        host->AddComponent<Managers>();
        Engine::Object::Create("SaveManager", &host->Transform())->AddComponent<SaveManager>();
        Engine::Object::Create("GameConfigManager", &host->Transform())->AddComponent<GameConfigManager>();
        Engine::Object::Create("SocialPlatformManager", &host->Transform())->AddComponent<SocialPlatformManager>();
        Engine::Object::Create("SettingsManager", &host->Transform())->AddComponent<SettingsManager>();
        Engine::Object::Create("AdsManager", &host->Transform())->AddComponent<AdsManager>();
        before(*host);
        host->SetActive(true);
    }

    void Stop()
    {
        if (!world)
            return;
        world->Quit();
        world.reset();
    }

    /// An always-active object of the menu scene with one component of type T.
    template<class T> Engine::Ref<T> AddObject(const std::string& name)
    {
        return Engine::Object::Create(name)->AddComponent<T>();
    }

    /// Loads a scene written as text next to the menu scene.
    Engine::Scene& LoadScene(const std::string& name, const std::string& text)
    {
        std::filesystem::create_directories(root + "/Scenes");
        std::ofstream(root + "/Scenes/" + name + ".scene.json") << text;
        return world->Scenes().LoadSceneFile("Scenes/" + name + ".scene.json", -1, true);
    }

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world->RunFrame();
        }
    }

    int CountLogged(const std::string& text) const
    {
        int count = 0;
        for (const std::string& message : logged)
            count += message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::string root;
    Engine::SimulatedClock clock;
    Engine::SimulatedWallClock wall {clock, 63'900'000'000}; ///< Local seconds from the start of year 1.
    Engine::ServicesSubsystem services;
    std::optional<Engine::World> world;
    Engine::Ref<Engine::Object> host;
    std::vector<std::string> logged;
    int sink = 0;
};
