/*
 * Builds a small world holding the game's managers, for tests that need them running but no level.
 * A test first stores tuning by type name, then starts the world, which creates the managers,
 * writes the tuning into them and activates them together. Stopping and starting again keeps the
 * data folder and the tuning, so a second run can load what the first one saved. Log messages are
 * collected from setup to teardown, and time moves only when a test asks for frames.
 */
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Game/DevTools/DebugManager.h"
#include "Game/GameStartUp.h"
#include "Game/System/Managers/Achievements/AchievementsManager.h"
#include "Game/System/Managers/ClewManager.h"
#include "Game/System/Managers/EnemyManager.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/Hints/HelpManager.h"
#include "Game/System/Managers/Leaderboards/LeaderboardsManager.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/QuestManager.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/Managers/SkinManager.h"
#include "Game/System/Managers/VegetableManager.h"

/// A menu scene with the manager host, SaveManager first and then the tuning managers, on a data
/// folder of its own. Tuning is written into a manager as its content would be, as JSON.
class TuningFixture : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetConsoleOutput(false);
        RegisterGameTypes();
        // Gives tests that do not care about skins one owned skin. A later Configure for the same
        // type replaces this text as a whole; the two are not merged.
        Configure("SkinManager", R"({"skins": [{"id": "Simple", "price": 0, "isPurchased": true}]})");
        // The process id and test name keep test processes running side by side out of each
        // other's folders. Whatever an earlier run left under the same name is removed, so that no
        // old save is loaded.
        root = testing::TempDir() + "tuning-" + std::to_string(::getpid()) + "-"
            + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/data");
        Engine::Device::SetDataFolder(root + "/data");
        sink = Engine::Log::AddSink([this](const Engine::LogEntry& entry) { logged.emplace_back(entry.message); });
    }

    void TearDown() override
    {
        // The world goes first, while its data folder still exists and the sink still records. The
        // sink captures this, so it must be removed before the fixture dies.
        Stop();
        Engine::Log::RemoveSink(sink);
        std::filesystem::remove_all(root);
    }

    /// Tuning for a manager by type name, applied before the host is activated.
    void Configure(const std::string& typeName, const std::string& json) { tuning[typeName] = json; }

    void Start()
    {
        world.emplace(clock);
        world->Scenes().CreateScene("Menu");
        host = Engine::Object::Create("Managers");
        // The host stays inactive while the managers are added beneath it, so none of them runs
        // before its tuning is written and the others exist.
        host->SetActive(false);
        host->AddComponent<Managers>();
        Add<SaveManager>();
        Add<PlayerManager>();
        Add<FarmResidentManager>();
        Add<SkinManager>();
        Add<EnemyManager>();
        Add<ClewManager>();
        Add<VegetableManager>();
        Add<QuestManager>();
        Add<AchievementsManager>();
        Add<LeaderboardsManager>();
        Add<FamilyManager>();
        Add<HelpManager>();
        Add<DebugManager>();
        host->SetActive(true);
    }

    void Stop()
    {
        // Does nothing without a world, so a test may stop by hand and TearDown can still call
        // this again.
        if (!world)
            return;
        world->Quit();
        world.reset();
    }

    // Only the world and its managers are new; references to managers taken before this call must
    // be fetched again.
    void Restart()
    {
        Stop();
        Start();
    }

    // The clock moves before each frame, so the frame sees the new time. Sixty frames at the
    // default step make one second.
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
            if (message.find(text) != std::string::npos)
                ++count;
        return count;
    }

    // These accessors dereference the instance unchecked: call them between Start and Stop.
    PlayerManager& Player() { return *PlayerManager::Instance(); }
    SkinManager& Skins() { return *SkinManager::Instance(); }
    FamilyManager& Family() { return *FamilyManager::Instance(); }
    FarmResidentManager& Farm() { return *FarmResidentManager::Instance(); }
    AchievementsManager& Achievements() { return *AchievementsManager::Instance(); }

    std::string root;
    // Declared before world, which runs on it: members are destroyed in reverse order, so the
    // world goes first.
    Engine::SimulatedClock clock;
    std::optional<Engine::World> world;
    Engine::Ref<Engine::Object> host;
    std::map<std::string, std::string> tuning;
    std::vector<std::string> logged;
    int sink = 0;

private:
    // The registered type name serves as both the object's name and the tuning key, so Configure
    // must be given exactly that name. A manager without an entry keeps its defaults.
    template<class T> void Add()
    {
        Engine::Ref<Engine::Object> object = Engine::Object::Create(Engine::TypeOf<T>().Name(), &host->Transform());
        Engine::Ref<T> manager = object->template AddComponent<T>();
        const auto found = tuning.find(Engine::TypeOf<T>().Name());
        if (found != tuning.end())
            manager->WriteFields(Engine::ContentLoader::ParseJson(found->second, "tuning"));
    }
};
