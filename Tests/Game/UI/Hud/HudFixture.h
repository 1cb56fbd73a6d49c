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
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Services/Services.h"
#include "Game/GameStartUp.h"
#include "Game/Kestrum/Input.h"
#include "Game/UI/Windows/GameWindow.h"

/// The real menu scene, with its interface root, on offline services and a data folder of its
/// own; the game window is opened over it, so the HUD is set up and shown as in play.
struct HudScene {
    HudScene()
    {
        Engine::Log::SetConsoleOutput(false);
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                errors.emplace_back(entry.message);
        });
        data = testing::TempDir() + "ui-hud-" + std::to_string(::getpid()) + "-"
            + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(data);
        Engine::Device::SetDataFolder(data);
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
        GameWindow::Instance()->Open();
        Frames(1);
    }
    ~HudScene()
    {
        Engine::Time::SetScale(1);
        Kestrum::Input::SetVertAxis(0);
        world->Quit();
        world.reset();
        Engine::Services::Shutdown();
        Engine::Log::RemoveSink(sink);
        std::filesystem::remove_all(data);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60.0);
            world->RunFrame();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    template<class T> Engine::Ref<T> Find() { return Engine::FindObjectOfType<T>(true); }

    Engine::SimulatedClock clock;
    std::unique_ptr<Engine::World> world;
    std::vector<std::string> errors;
    std::string data;
    int sink = 0;
};
