/*
 * Turns the command line into options, then builds and runs the application, whose result becomes
 * the exit code. Parse errors end the program before any engine object exists. An exception thrown
 * while the application is built, started or run ends in one line on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/WallClock.h"
#include "Engine/Runtime/Application.h"
#include "Game/GameStartUp.h"

namespace {

void OnSignal(int) { Engine::Application::RequestQuitFromSignal(); }

} // namespace

int main(int argc, char** argv)
{
    Engine::ApplicationOptions options;
    options.version = MEADOWPAW_VERSION;
    CLI::App cli {"Meadowpaw: you are a cat on an open map.", "meadowpaw"};
    cli.set_version_flag("--version", std::string("meadowpaw ") + MEADOWPAW_VERSION);
    cli.add_option("--data-dir", options.dataDir, "Folder for saves and settings (default: the user's data folder)");
    cli.add_option("--services", options.servicesMode, "Game services: local, offline or failing")
        ->check(CLI::IsMember({"local", "offline", "failing"}));
    cli.add_option("--services-dir", options.servicesDir, "Folder of the local game-services profile");
    cli.add_option("--remote-config", options.remoteConfig, "A remote-configuration JSON file")
        ->check(CLI::ExistingFile);
    cli.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CLI11 reports --help and --version by throwing; exit prints the text and gives code 0.
        // Both types derive from ParseError, so they have to be caught before it.
        return cli.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return cli.exit(version);
    } catch (const CLI::ParseError& error) {
        // One line, then a non-zero exit.
        std::fprintf(stderr, "%s: %s (see --help)\n", "meadowpaw", error.what());
        // An error that carries code 0 still ends in a failure code, 2.
        return error.get_exit_code() != 0 ? error.get_exit_code() : 2;
    }

    options.LocateContent(argv[0]);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        // Declared before the application, so both clocks are destroyed after it.
        Engine::SystemClock clock;
        Engine::SystemWallClock wallClock;
        Engine::Application application(options, clock, wallClock);
        application.Start(StartGame);
        return application.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "meadowpaw: %s\n", error.what());
        return 1;
    }
}
