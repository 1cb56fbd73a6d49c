/*
 * Runs the whole game without a window on simulated clocks, starts a game and waits for the cat,
 * then takes a snapshot of the loaded scenes and text dumps of the cat. The frames helper moves
 * the clock by a sixtieth of a second before each frame, so the waits are counted in game time and
 * not in real time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/WallClock.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scene/Object.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/Kestrum/Tools/DebugSnapshot/DebugSnapshot.h"
#include "Game/Kestrum/Utils/DebugUtils.h"
#include "Game/System/SceneController.h"

// The whole game without a window, played into the game scene, so the dumps meet the real cat.
TEST(RealGameDumps, SnapshotHoldsBothScenesAndTheCatDumpsItsComponents)
{
    Engine::Log::SetConsoleOutput(false);
    // The process id in the name keeps test processes that run at the same time out of each
    // other's data.
    const std::string data = testing::TempDir() + "devtools-game-" + std::to_string(::getpid());
    std::filesystem::create_directories(data);
    Engine::ApplicationOptions options;
    options.window = false;
    options.dataDir = data;
    options.servicesMode = "offline";
    options.contentDir = MEADOWPAW_ASSETS_DIR;
    options.assetsDir = MEADOWPAW_BAKED_DIR;
    Engine::SimulatedClock clock;
    Engine::SimulatedWallClock wallClock(clock);
    {
        // The inner block ends the application's life before the folder it was given is removed;
        // the clocks are declared outside because they must outlive it.
        Engine::Application application(options, clock, wallClock);
        application.SetDrawing(false);
        application.Start(StartGame);
        const auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                clock.Advance(1.0 / 60.0);
                application.Frame();
            }
        };
        frames(5);
        Kestrum::Input::FireStartGamePressed();
        // The spawn is awaited one frame at a time, for at most 600 frames, which are 10 seconds
        // of game time.
        for (int i = 0; i < 600 && !PlayerSpawner::IsPlayerSpawned(); ++i)
            frames(1);
        ASSERT_TRUE(PlayerSpawner::IsPlayerSpawned());

        const auto roots = Kestrum::Tools::DebugSnapshot::MakeSnapshot();
        // The roots come in loading order: the menu, which stays loaded, and then the game scene.
        ASSERT_EQ(roots.size(), 2u);
        EXPECT_EQ(roots[0]->Data().gameObjectName, "Menu");
        EXPECT_FALSE(roots[1]->Children().empty());

        const Engine::Object& cat = PlayerSpawner::PlayerInstance()->Object();
        const std::string components = Kestrum::DebugUtils::ToJson(cat);
        // Searching backwards from position 0 can match only at the very start, so PlayerBrain has
        // to be the first component listed.
        EXPECT_EQ(components.rfind("PlayerBrain\n", 0), 0u) << components.substr(0, 80);
        EXPECT_NE(components.find("PlayerMovement\n"), std::string::npos);
        // Given a pointer to the component instead of its object, ToJson lists that component's
        // members under its quoted name.
        const std::string members = Kestrum::DebugUtils::ToJson(PlayerSpawner::PlayerInstance().Get());
        EXPECT_EQ(members.rfind("\"PlayerBrain\": \n{\n", 0), 0u) << members.substr(0, 80);
        application.Quit();
    }
    std::filesystem::remove_all(data);
}
