#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class LocalisationParameters;
class Text;
} // namespace Engine

/// Shows any exception that reaches the log: the time, the message and the stack trace, with the
/// game's version and the platform in the panel's localised texts. A panel, not a window.
class ErrorWindow final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<ErrorWindow>& type);

    /// The panel is authored inactive, so it may go without ever being enabled: the log must not
    /// keep calling it then.
    ~ErrorWindow() override { RemoveSink(); }

    void OnInitializeUI() override;

    /// The platform as the panel names it.
    static std::string PlatformName(std::string_view platform);
    /// Local time as day.month.year hour:minutes:seconds ("05.03.2026 9:07:02"), seconds counted
    /// from 00:00 on 1 January of year 1.
    static std::string FormatDateTime(std::int64_t localSeconds);

    Engine::Ref<Engine::Text> errorText;
    Engine::Ref<Engine::LocalisationParameters> gameVersionParam;
    std::string gameVersionNumberParam = "version";
    std::string buildPlatformParam = "platform";

private:
    void OnDestroy() override { RemoveSink(); }
    void RemoveSink();
    void OnLogMessage(const Engine::LogEntry& entry);

    int sinkId = -1;
};
