// The real menu scene (managers, interface, figures) as the tests that need the whole of it open it:
// offline services, a data folder of its own, the baked assets, and the errors logged meanwhile.

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Animation/AnimatedModel.h"
#include "Engine/Audio/AudioClipLibrary.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Services/Services.h"
#include "Game/GameStartUp.h"

/// Loads the menu scene and runs its first two frames; the destructor ends the world, the services
/// and the data folder. name starts the data folder's name, which the test's own name ends.
struct MenuScene {
    explicit MenuScene(const std::string& name)
    {
        Engine::Log::SetConsoleOutput(false);
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                errors.emplace_back(entry.message);
        });
        data = testing::TempDir() + name + "-" + std::to_string(::getpid());
        if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info())
            data += std::string("-") + test->name();
        std::filesystem::create_directories(data);
        Engine::Device::SetDataFolder(data);
        // The configuration and advert objects talk to the services from their first frame.
        Engine::Services::Install({Engine::ServiceMode::Offline, data + "/services", {}, {}, {}});
        RegisterGameTypes();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_ASSETS_DIR);
        Engine::AudioClipLibrary::SetRoot(MEADOWPAW_BAKED_DIR);
        Engine::ModelLibrary::SetRoot(MEADOWPAW_BAKED_DIR);
        Engine::AnimatedModel::SetAssetRoot(MEADOWPAW_BAKED_DIR);
        world = std::make_unique<Engine::World>(clock);
        world->Scenes().SetBuildList({"Scenes/Menu.scene.json"});
        world->Scenes().LoadScene(0);
        Frames(2);
    }
    ~MenuScene()
    {
        world->Quit();
        world.reset();
        Engine::Services::Shutdown();
        Engine::Log::RemoveSink(sink);
        std::filesystem::remove_all(data);
    }
    MenuScene(const MenuScene&) = delete;
    MenuScene& operator=(const MenuScene&) = delete;

    void Frames(int count, double seconds = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world->RunFrame();
        }
    }

    Engine::SimulatedClock clock;
    std::unique_ptr<Engine::World> world;
    std::vector<std::string> errors;
    std::string data;
    int sink = 0;
};
