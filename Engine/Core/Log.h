#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Format.h"

namespace Engine {

enum class LogType {
    Log,
    Warning,
    Error,
    Exception
};

/// One line of the log as sinks see it. stackTrace is empty for plain messages.
struct LogEntry {
    LogType type;
    std::string_view message;
    std::string_view stackTrace;
};

/// The engine's log. Messages go to every installed sink in the order they were added, and to
/// standard error unless that is switched off. A message written from inside a sink is dropped.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    /// Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Standard error output, on by default.
    static void SetConsoleOutput(bool enabled);

    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    /// A text alone is written as it stands; with arguments it is a Format pattern.
    static void Info(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }
    template<class A, class... Rest> static void Info(std::string_view pattern, const A& a, const Rest&... rest)
    {
        Write(LogType::Log, Format(pattern, a, rest...));
    }
    template<class A, class... Rest> static void Warning(std::string_view pattern, const A& a, const Rest&... rest)
    {
        Write(LogType::Warning, Format(pattern, a, rest...));
    }
    template<class A, class... Rest> static void Error(std::string_view pattern, const A& a, const Rest&... rest)
    {
        Write(LogType::Error, Format(pattern, a, rest...));
    }

    /// Logs as type Exception: "Type: message" with the trace captured when an Engine::Error was
    /// thrown, or the present trace for other exceptions.
    static void Exception(const std::exception& error);
    /// Logs the exception being handled; call only inside a catch block.
    static void CurrentException();
};

} // namespace Engine
