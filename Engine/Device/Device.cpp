/*
 * Keeps one process-wide set of device settings behind static functions. Clocks start out as the
 * built-in ones and can be swapped, while the data folder is made on first use unless one was set
 * before. The language comes from an override or else from the locale variables. Nothing here
 * takes a lock, so a setter must not run while another thread uses the same setting.
 */
#include "Engine/Device/Device.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace Engine {

namespace {
struct DeviceState {
    SystemClock systemClock;
    const Engine::Clock* clock = &systemClock;
    SystemWallClock systemWallClock;
    const Engine::WallClock* wallClock = &systemWallClock;
    std::unique_ptr<DataFolder> data;
    std::string language;
    std::string version = "1.0";
    int screenWidth = 1280;
    int screenHeight = 720;
    float screenDpi = 96;
    bool quit = false;
};

DeviceState& State()
{
    // Allocated once and not deleted, so the state can still be used from destructors that run at
    // exit.
    static DeviceState& state = *new DeviceState;
    return state;
}
} // namespace

const Engine::Clock& Device::Clock() { return *State().clock; }

void Device::SetClock(const Engine::Clock* clock) { State().clock = clock ? clock : &State().systemClock; }

const Engine::WallClock& Device::WallClock() { return *State().wallClock; }

void Device::SetWallClock(const Engine::WallClock* clock)
{
    // Null goes back to the built-in wall clock. Another clock is only borrowed and must outlive
    // its use here.
    State().wallClock = clock ? clock : &State().systemWallClock;
}

DataFolder& Device::Data()
{
    if (!State().data)
        State().data = std::make_unique<DataFolder>(DataFolder::DefaultPath("meadowpaw"));
    return *State().data;
}

// The old folder object is destroyed, so a reference obtained earlier from Data() must not be used
// after this.
void Device::SetDataFolder(const std::string& path) { State().data = std::make_unique<DataFolder>(path); }

void Device::SetDataFolder(const std::string& path, const FileCalls& calls)
{
    // The folder keeps a pointer to the table, not a copy, so calls must outlive it.
    State().data = std::make_unique<DataFolder>(path, calls);
}

std::string Device::LanguageFromLocale(std::string_view locale)
{
    static const std::map<std::string_view, std::string_view> names {{"be", "Belarusian"}, {"cs", "Czech"},
        {"da", "Danish"}, {"de", "German"}, {"el", "Greek"}, {"en", "English"}, {"es", "Spanish"}, {"fi", "Finnish"},
        {"fr", "French"}, {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"nl", "Dutch"}, {"no", "Norwegian"}, {"nb", "Norwegian"}, {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"}, {"sk", "Slovak"}, {"sv", "Swedish"},
        {"tr", "Turkish"}, {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    // Keeps what stands before the first separator: "pt_BR.UTF-8" becomes "pt", hence Portuguese.
    // Without a separator the whole string is looked up, so "C" matches nothing and gives
    // "Unknown".
    std::string_view code = locale.substr(0, locale.find_first_of("_.@-:"));
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : std::string(it->second);
}

std::string Device::SystemLanguage()
{
    if (!State().language.empty())
        return State().language;
    // The same order of precedence the C library uses for messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first filled one decides even if it names no
        // known language: LC_ALL=C with LANG=de_DE gives "Unknown".
        if (value && value[0])
            return LanguageFromLocale(value);
    }
    return "Unknown";
}

void Device::SetSystemLanguage(const std::string& language) { State().language = language; }

const std::string& Device::AppVersion() { return State().version; }
void Device::SetAppVersion(const std::string& version) { State().version = version; }

int Device::ScreenWidth() { return State().screenWidth; }
int Device::ScreenHeight() { return State().screenHeight; }
float Device::ScreenDpi() { return State().screenDpi; }

void Device::SetScreen(int width, int height, float dpi)
{
    State().screenWidth = width;
    State().screenHeight = height;
    State().screenDpi = dpi;
}

bool Device::OpenUrl(const std::string& url)
{
    // The match is case-sensitive, and a plain path or a file: address is refused before any
    // process starts.
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:"))
        return false;
    char opener[] = "xdg-open";
    // argv takes pointers to writable characters, so the const url is copied first.
    std::string address = url;
    char* argv[] = {opener, address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0)
        return false;
    // The opener may stay until the browser closes; reap it aside so the game never waits for it.
    std::thread([pid] {
        // pid is captured by value because OpenUrl may have returned by now.
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    // The opener's exit status is not looked at, so true means only that it started.
    return true;
}

void Device::RequestQuit() { State().quit = true; }
bool Device::QuitRequested() { return State().quit; }
void Device::ClearQuitRequest() { State().quit = false; }

} // namespace Engine
