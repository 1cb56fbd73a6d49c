/*
 * Sends each message to standard error and then to the installed sinks, all through Write. The
 * exception methods first build their text and pick a stack trace, then go through Write as well.
 * The sinks, the id counter and the flags live in one state object made on first use.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Error.h"

namespace Engine {

namespace {
struct SinkEntry {
    int id;
    Log::Sink sink;
};
struct LogState {
    std::vector<SinkEntry> sinks;
    int lastId = 0;
    bool console = true;
    bool writing = false;
};
LogState& State()
{
    // Never destroyed: static events and routines may log while the program exits.
    static LogState* state = new LogState();
    return *state;
}
const char* Label(LogType type)
{
    switch (type) {
    case LogType::Warning:
        return "warning";
    case LogType::Error:
        return "error";
    case LogType::Exception:
        return "exception";
    default:
        return "log";
    }
}
} // namespace

int Log::AddSink(Sink sink)
{
    LogState& state = State();
    // Ids count up from 1 and are not handed out again after a removal, so an old id does not
    // match a newer sink.
    state.sinks.push_back({++state.lastId, std::move(sink)});
    return state.lastId;
}

void Log::RemoveSink(int id)
{
    std::erase_if(State().sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Log::SetConsoleOutput(bool enabled) { State().console = enabled; }

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace)
{
    LogState& state = State();
    if (state.writing)
        return;
    state.writing = true;
    if (state.console) {
        std::fprintf(stderr, "[%s] %.*s\n", Label(type), static_cast<int>(message.size()), message.data());
        if (!stackTrace.empty())
            std::fprintf(stderr, "%.*s", static_cast<int>(stackTrace.size()), stackTrace.data());
    }
    const LogEntry entry {type, message, stackTrace};
    // By index over a copy: a sink may remove itself.
    const std::vector<SinkEntry> sinks = state.sinks;
    // A sink removed by an earlier one during this loop still receives the entry, and one added
    // meanwhile starts with the next message.
    for (const SinkEntry& sink : sinks) {
        try {
            sink.sink(entry);
        } catch (...) {
            // A failing sink must not take the log down with it.
        }
    }
    state.writing = false;
}

void Log::Exception(const std::exception& error)
{
    const std::string typeName = DemangledName(typeid(error).name());
    const std::string message = typeName + ": " + error.what();
    if (const auto* own = dynamic_cast<const Engine::Error*>(&error))
        Write(LogType::Exception, message, own->StackTrace());
    else
        Write(LogType::Exception, message, CaptureStackTrace(1));
}

void Log::CurrentException()
{
    try {
        // Rethrowing lets the handlers below sort the current exception by type; with none being
        // handled, this throw calls std::terminate.
        throw;
    } catch (const std::exception& error) {
        Exception(error);
    } catch (...) {
        Write(LogType::Exception, "An exception of unknown type", CaptureStackTrace(1));
    }
}

} // namespace Engine
