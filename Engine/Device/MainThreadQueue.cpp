#include "Engine/Device/MainThreadQueue.h"

#include "Engine/Core/Log.h"

#include <exception>
#include <mutex>
#include <vector>

namespace Engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> answers;
    bool started = false;
};

// Never destroyed: worker threads may still post while statics are torn down at exit.
QueueState& State()
{
    static QueueState& state = *new QueueState;
    return state;
}
} // namespace

void MainThreadQueue::Post(std::function<void()> answer)
{
    std::lock_guard lock(State().mutex);
    State().answers.push_back(std::move(answer));
}

void MainThreadQueue::Pump()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(State().mutex);
        if (!State().started)
            return;
        batch.swap(State().answers);
    }
    // A failing answer ends only itself, like any other callback of the frame.
    for (auto& answer : batch) {
        try {
            answer();
        } catch (...) {
            Log::CurrentException();
        }
    }
}

void MainThreadQueue::MarkStarted()
{
    std::lock_guard lock(State().mutex);
    State().started = true;
}

bool MainThreadQueue::Started()
{
    std::lock_guard lock(State().mutex);
    return State().started;
}

std::size_t MainThreadQueue::Pending()
{
    std::lock_guard lock(State().mutex);
    return State().answers.size();
}

void MainThreadQueue::Reset()
{
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(State().mutex);
    dropped.swap(State().answers);
    State().started = false;
}

} // namespace Engine
