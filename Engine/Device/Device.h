#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Device/Clock.h"
#include "Engine/Device/DataFolder.h"

namespace Engine {

/// Kinds of message the log callback receives.
enum class LogKind {
    Info,
    Warning,
    Error,
    Exception,
};

/// The device the game runs on: clock, data folder, language, version, screen and a few
/// requests to the system. The application sets it up before the first scene loads.
class Device {
public:
    using LogCallback = std::function<void(LogKind kind, std::string_view message)>;

    /// The clock every engine and game reading of device time goes through.
    static Engine::Clock& Clock();
    /// Hands in a clock that outlives its use; null goes back to the system clock.
    static void SetClock(Engine::Clock* clock);

    static DataFolder& Data();
    static void SetDataFolder(const std::string& path);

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

    /// Subscribes to every message reported; returns an id for removal.
    static int AddLogCallback(LogCallback callback);
    static void RemoveLogCallback(int id);
    static void ReportLog(LogKind kind, std::string_view message);

    /// Opens an http, https or mailto address in the user's browser or mail program, without a
    /// shell. False when the address has another form or the opener cannot start.
    static bool OpenUrl(const std::string& url);

    /// Asks the application to end after the present frame.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuitRequest();
};

} // namespace Engine
