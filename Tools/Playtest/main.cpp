/*
 * Runs one play script against the game without a display and reports the outcome through the exit
 * code. Options and script are checked first, then the data folder is prepared, and only then are
 * the clocks, the application and the runner built. A log sink feeds logged errors to the runner
 * for the whole run. The result is 0 when the script held and no unexpected error was logged, and
 * 1 when either failed or an exception ended the run; a start that is refused earlier gives
 * another non-zero code.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/WallClock.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Game/GameStartUp.h"
#include "Tools/Playtest/Fixtures/FixtureTypes.h"
#include "Tools/Playtest/PlayAllocations.h"
#include "Tools/Playtest/PlayRunner.h"

int main(int argc, char** argv)
{
    Engine::ApplicationOptions options;
    options.version = MEADOWPAW_VERSION;
    // A device mixes on its own thread at the wall clock's pace: the residents' and the cat's
    // sounds would end at different frames from run to run, and the random stream with them.
    options.soundDevice = false;
    std::string size = "1280x720";
    std::string scene;
    std::string script;
    int fps = 60;
    double clockAhead = 0;
    CLI::App cli {"Runs the game from a play script on a simulated clock.", "playtest"};
    cli.add_option("--seed", options.seed, "Random seed")->default_val(1);
    cli.add_option("--data-dir", options.dataDir, "Data folder (default: a fresh temporary one)");
    cli.add_option("--size", size, "Screen size WxH")->default_val("1280x720");
    cli.add_option("--fps", fps, "Simulated frames a second")->default_val(60)->check(CLI::Range(1, 1000));
    cli.add_option("--services", options.servicesMode, "local, offline or failing")
        ->check(CLI::IsMember({"local", "offline", "failing"}));
    cli.add_option("--services-dir", options.servicesDir, "Folder of the local game-services profile");
    cli.add_option("--remote-config", options.remoteConfig, "Remote-configuration JSON file")->check(CLI::ExistingFile);
    cli.add_option("--clock", clockAhead, "Seconds to move the wall clock ahead");
    cli.add_option("--language", options.language, "System language");
    cli.add_option("--scene", scene, "A test scene to load in place of the menu");
    cli.add_option("script", script, "The play script, or - for standard input")->required();
    // Help and version requests derive from ParseError in CLI11, so they are caught ahead of it;
    // otherwise asking for help would be printed as an error.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return cli.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return cli.exit(version);
    } catch (const CLI::ParseError& error) {
        // One line, then a non-zero exit.
        std::fprintf(stderr, "%s: %s (see --help)\n", "playtest", error.what());
        return error.get_exit_code() != 0 ? error.get_exit_code() : 2;
    }
    // Both numbers must be read and be positive: "1280" fills one field and fails, and "0x720"
    // reads as 0 by 720 and fails too.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width <= 0
        || options.height <= 0) {
        std::fprintf(stderr, "playtest: --size wants WxH, got %s\n", size.c_str());
        return 2;
    }

    // Loaded before the data folder is made, so a bad script leaves no temporary folder behind.
    std::vector<PlayCommand> commands;
    try {
        commands = PlayScript::Load(script);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return 2;
    }

    options.LocateContent(argv[0]);
    // Stays empty when --data-dir was given, so the clean-up at the end removes a folder made here
    // and never the user's own.
    std::filesystem::path temporary;
    if (options.dataDir.empty()) {
        // A writable array, because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/meadowpaw-play-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("playtest: cannot make a data folder");
            return 2;
        }
        temporary = pattern;
        options.dataDir = pattern;
    }
    // Draws without a display; only `shot` and `draw on` put pixels anywhere.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    int exitCode = 0;
    try {
        Engine::SimulatedClock clock;
        // The start is a fixed offset, not the machine's time, so runs see the same dates. 56 *
        // 365 * 86400 is 1,766,016,000 seconds, which still fits a 32-bit int. A fraction in
        // --clock is cut off: 1.9 moves it by 1 second.
        Engine::SimulatedWallClock wallClock(
            clock, Engine::WallClock::unixEpochSeconds + 56 * 365 * 86400 + static_cast<std::int64_t>(clockAhead));
        // Null until the runner exists. The sink is added before the application is built, so
        // errors logged in between wait in earlyErrors.
        PlayRunner* runner = nullptr;
        std::vector<std::string> earlyErrors;
        const int sink = Engine::Log::AddSink([&](const Engine::LogEntry& entry) {
            const bool isError = entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception;
            if (runner)
                runner->OnLogged(isError, std::string(entry.message));
            else if (isError)
                earlyErrors.emplace_back(entry.message);
        });
        Engine::Application application(options, clock, wallClock);
        application.SetDrawing(false);
        PlayRunner play(application, clock, fps, options.seed);
        runner = &play;
        // Handed over before the game starts, so these come ahead of errors from the start itself.
        for (const std::string& error : earlyErrors)
            play.OnLogged(true, error);
        if (scene.empty())
            application.Start(StartGame);
        else
            application.Start([&](Engine::World& world) {
                RegisterGameTypes();
                RegisterFixtureTypes();
                world.Scenes().LoadSceneFile(std::filesystem::absolute(scene).string(), 0);
            });
        // One frame has run before the first line.
        play.StepFrame();
        const bool held = play.Run(commands);
        // Quits while the sink is still attached, so errors logged on the way out reach the check
        // below.
        application.Quit();
        // A failed command is reported in preference to logged errors, and of those just the first
        // is printed.
        if (!held) {
            std::fprintf(stderr, "playtest: %s\n", play.Failure().c_str());
            exitCode = 1;
        } else if (!play.UnexpectedErrors().empty()) {
            std::fprintf(stderr, "playtest: %s\n", play.UnexpectedErrors().front().c_str());
            exitCode = 1;
        }
        // The runner is destroyed before the application at the end of this block, so messages
        // from the application's teardown must no longer reach it.
        runner = nullptr;
        Engine::Log::RemoveSink(sink);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        exitCode = 1;
    }
    // Runs after the block above has ended, when the application that used the folder is gone, and
    // also after an exception caught there.
    if (!temporary.empty())
        std::filesystem::remove_all(temporary);
    return exitCode;
}
