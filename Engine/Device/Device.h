#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Clock.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/WallClock.h"

namespace Engine {

/// The device the game runs on: clocks, data folder, language, version, screen and a few
/// requests to the system. The application sets it up before the first scene loads. Log messages
/// reach the application through Engine::Log's sinks.
class Device {
public:
    /// Real time for stopwatches and a silent sound output.
    static const Engine::Clock& Clock();
    /// Hands in a clock that outlives its use; null goes back to the system clock.
    static void SetClock(const Engine::Clock* clock);
    /// Time of day and time since boot.
    static const Engine::WallClock& WallClock();
    static void SetWallClock(const Engine::WallClock* clock);

    static DataFolder& Data();
    static void SetDataFolder(const std::string& path);
    /// The same through other file calls, so that tests can make a step of a write fail.
    static void SetDataFolder(const std::string& path, const FileCalls& calls);

    /// The system's language by its English name ("English", "Russian"...), "Unknown" when the
    /// locale names none the engine knows.
    static std::string SystemLanguage();
    /// Overrides what the locale says; an empty name goes back to it.
    static void SetSystemLanguage(const std::string& language);
    /// The English name for a locale string such as "ru_RU.UTF-8".
    static std::string LanguageFromLocale(std::string_view locale);

    static const std::string& AppVersion();
    static void SetAppVersion(const std::string& version);
    static std::string_view Platform() { return "Linux"; }

    /// Screen size in pixels, as the window reports it at launch.
    static int ScreenWidth();
    static int ScreenHeight();
    /// Dots per inch.
    static float ScreenDpi();
    static void SetScreen(int width, int height, float dpi);

    /// Opens an http, https or mailto address in the user's browser or mail program, without a
    /// shell and without waiting. False when the address has another form or the opener cannot start.
    static bool OpenUrl(const std::string& url);

    /// Asks the application to end after the present frame.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuitRequest();
};

} // namespace Engine
