/*
 * Fills and shows a panel when an exception is logged. OnInitializeUI registers a log sink whose
 * id is kept in sinkId, the sink calls OnLogMessage, and RemoveSink ends the link from either
 * OnDestroy or the destructor. The static formatting helper is also used by ErrorLogger.
 */
#include "Game/UI/Common/ErrorWindow.h"

#include <chrono>

#include "Engine/Canvas/Text.h"
#include "Engine/Core/Format.h"
#include "Engine/Device/Device.h"
#include "Engine/Device/WallClock.h"
#include "Engine/Localisation/LocalisationParameters.h"
#include "Engine/Scene/Object.h"

void ErrorWindow::Describe(Engine::TypeBuilder<ErrorWindow>& type)
{
    type.Field("errorText", &ErrorWindow::errorText);
    type.Field("gameVersionParam", &ErrorWindow::gameVersionParam);
    type.Field("gameVersionNumberParam", &ErrorWindow::gameVersionNumberParam);
    type.Field("buildPlatformParam", &ErrorWindow::buildPlatformParam);
}

void ErrorWindow::OnInitializeUI()
{
    // An id of 0 or more means a sink is already registered, so a second set-up does not add
    // another.
    if (sinkId >= 0)
        return;
    sinkId = Engine::Log::AddSink([this](const Engine::LogEntry& entry) { OnLogMessage(entry); });
}

void ErrorWindow::RemoveSink()
{
    if (sinkId >= 0)
        Engine::Log::RemoveSink(sinkId);
    // Back to -1, so that the second of the two removal paths does nothing.
    sinkId = -1;
}

std::string ErrorWindow::PlatformName(std::string_view platform)
{
    if (platform == "macOSEditor" || platform == "WindowsEditor")
        return "Editor";
    if (platform == "Android")
        return "Android";
    if (platform == "Linux")
        return "Linux";
    // Every name not matched above ends up here, unknown ones included.
    return "iOS";
}

std::string ErrorWindow::FormatDateTime(std::int64_t localSeconds)
{
    const std::int64_t sinceUnix = localSeconds - Engine::WallClock::unixEpochSeconds;
    // Rounds down for times before 1970 as well: -1 gives day -1 and second 86399, which is
    // 31.12.1969 23:59:59, where plain division would give day 0 and a negative second.
    const std::int64_t dayCount = sinceUnix >= 0 ? sinceUnix / 86400 : (sinceUnix - 86399) / 86400;
    const std::int64_t secondOfDay = sinceUnix - dayCount * 86400;
    const std::chrono::year_month_day date {std::chrono::sys_days {std::chrono::days {dayCount}}};
    return Engine::Format("{:D2}.{:D2}.{:D4} {}:{:D2}:{:D2}", static_cast<unsigned>(date.day()),
        static_cast<unsigned>(date.month()), static_cast<int>(date.year()), secondOfDay / 3600, secondOfDay / 60 % 60,
        secondOfDay % 60);
}

void ErrorWindow::OnLogMessage(const Engine::LogEntry& entry)
{
    if (entry.type != Engine::LogType::Exception)
        return;
    if (gameVersionParam) {
        gameVersionParam->SetParameterValue(gameVersionNumberParam, Engine::Device::AppVersion());
        gameVersionParam->SetParameterValue(buildPlatformParam, PlatformName(Engine::Device::Platform()));
    }
    if (errorText)
        errorText->SetText(FormatDateTime(Engine::Device::WallClock().LocalSeconds()) + " " + std::string(entry.message)
            + "\n" + std::string(entry.stackTrace));
    // The texts are filled before the panel is switched on. A later exception overwrites them.
    Object().SetActive(true);
}
