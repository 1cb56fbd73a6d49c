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

/// The real menu scene (managers, interface, figures) on offline services and a data folder of its
/// own, with the errors the log received.
class MenuSceneFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(false);
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                errors.emplace_back(entry.message);
        });
        data = testing::TempDir() + "devtools-" + std::to_string(::getpid());
        std::filesystem::create_directories(data);
        Engine::Device::SetDataFolder(data);
        Engine::Services::Install({Engine::ServiceMode::Offline, data + "/services", {}, {}, {}});
        RegisterGameTypes();
        Engine::ContentLoader::SetContentRoot(MEADOWPAW_ASSETS_DIR);
        Engine::AudioClipLibrary::SetRoot(MEADOWPAW_BAKED_DIR);
        Engine::ModelLibrary::SetRoot(MEADOWPAW_BAKED_DIR);
        Engine::AnimatedModel::SetAssetRoot(MEADOWPAW_BAKED_DIR);
        BeforeLoad();
        world = std::make_unique<Engine::World>(clock);
        world->Scenes().SetBuildList({"Scenes/Menu.scene.json"});
        world->Scenes().LoadScene(0);
        Frames(2);
    }

    /// Runs before the scene loads, while the data folder is still empty.
    virtual void BeforeLoad() { }

    void TearDown() override
    {
        world->Quit();
        world.reset();
        Engine::Services::Shutdown();
        Engine::Log::RemoveSink(sink);
        std::filesystem::remove_all(data);
    }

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
