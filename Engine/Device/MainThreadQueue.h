#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// Answers to asynchronous requests, delivered on the main thread at the start of a frame.
/// An answer posted during one frame runs in a later one; none runs before the first frame's
/// start callbacks have run, so code that asks in its creation callback is always ready for it.
class MainThreadQueue {
public:
    /// Queues an answer; safe from any thread.
    static void Post(std::function<void()> answer);
    /// Runs, in posting order, the answers queued before this call. Answers posted meanwhile wait
    /// for the next pump. Does nothing until MarkStarted. Main thread only.
    static void Pump();
    /// Called once the first frame's start callbacks have run.
    static void MarkStarted();
    static bool Started();
    static std::size_t Pending();
    /// Drops every queued answer and forgets the start; for shutdown and tests.
    static void Reset();
};

} // namespace Engine
