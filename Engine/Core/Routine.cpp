#include "Engine/Core/Routine.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine {

struct RoutineScheduler::Record {
    Routine::Handle coroutine;
    std::uint32_t generation = 1;
    const void* owner = nullptr;
    RoutineWait wait;
    std::int64_t waitFrame = 0; ///< The frame in which the present wait began.
    std::uint32_t parent = 0;   ///< The routine waiting on this one, 0 for none.
    std::uint32_t parentGeneration = 0;
    std::uint32_t child = 0; ///< The routine this one waits on, 0 for none.
    bool inUse = false;
    bool running = false;
    bool stopped = false;
};

namespace {
struct Started {
    std::uint32_t slot;
    std::uint32_t generation;
};
// Slot 0 is never used, so 0 means "none" everywhere. The lists are never destroyed: a static
// event may stop routines while the program exits.
std::vector<RoutineScheduler::Record>& Records()
{
    static auto* list = new std::vector<RoutineScheduler::Record>(1);
    return *list;
}
std::vector<std::uint32_t>& FreeSlots()
{
    static auto* list = new std::vector<std::uint32_t>();
    return *list;
}
/// Routines in start order; entries of ended routines are dropped after each tick.
std::vector<Started>& Order()
{
    static auto* list = new std::vector<Started>();
    return *list;
}
std::size_t runningCount = 0;
} // namespace

void Routine::promise_type::unhandled_exception() { Log::CurrentException(); }

namespace {

// Routine frames by size, in steps of FrameGrain bytes up to PooledFrameLimit; a freed frame
// holds the link to the next free one of its size. Routines live on the main thread only. Under
// the address sanitizer every frame is its own allocation, so that it still sees their misuse.
constexpr std::size_t FrameGrain = 64;
constexpr std::size_t PooledFrameLimit = 8192;

struct FreeFrame {
    FreeFrame* next;
};

FreeFrame* freeFrames[PooledFrameLimit / FrameGrain] = {};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool poolFrames = false;
#else
constexpr bool poolFrames = true;
#endif

} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    if (!poolFrames || size == 0 || size > PooledFrameLimit)
        return ::operator new(size);
    const std::size_t bucket = (size - 1) / FrameGrain;
    if (FreeFrame* frame = freeFrames[bucket]) {
        freeFrames[bucket] = frame->next;
        return frame;
    }
    return ::operator new((bucket + 1) * FrameGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept
{
    if (!frame)
        return;
    if (!poolFrames || size == 0 || size > PooledFrameLimit) {
        ::operator delete(frame);
        return;
    }
    const std::size_t bucket = (size - 1) / FrameGrain;
    auto* freed = static_cast<FreeFrame*>(frame);
    freed->next = freeFrames[bucket];
    freeFrames[bucket] = freed;
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }

bool RoutineScheduler::IsRunning(RoutineHandle handle)
{
    const auto& list = Records();
    if (handle.slot == 0 || handle.slot >= list.size())
        return false;
    const Record& record = list[handle.slot];
    return record.inUse && record.generation == handle.generation && !record.stopped;
}

std::size_t RoutineScheduler::RunningCount() { return runningCount; }

std::uint32_t RoutineScheduler::Allocate()
{
    auto& list = Records();
    auto& free = FreeSlots();
    std::uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(list.size());
        list.emplace_back();
    }
    Record& record = list[slot];
    const std::uint32_t generation = record.generation;
    record = Record {};
    record.generation = generation;
    record.inUse = true;
    ++runningCount;
    return slot;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner)
{
    Routine::Handle coroutine = routine.Release();
    if (!coroutine)
        return {};
    const std::uint32_t slot = Allocate();
    Record& record = Records()[slot];
    record.coroutine = coroutine;
    record.owner = owner;
    record.waitFrame = Time::FrameCount();
    coroutine.promise().slot = slot;
    const RoutineHandle handle(slot, record.generation);
    Order().push_back({slot, record.generation});
    Resume(slot);
    return IsRunning(handle) ? handle : RoutineHandle {};
}

bool RoutineScheduler::StartChild(std::uint32_t parentSlot, Routine child)
{
    Routine::Handle coroutine = child.Release();
    if (!coroutine)
        return false;
    const std::uint32_t slot = Allocate();
    auto& list = Records();
    Record& record = list[slot];
    record.coroutine = coroutine;
    record.owner = list[parentSlot].owner;
    record.waitFrame = Time::FrameCount();
    record.parent = parentSlot;
    record.parentGeneration = list[parentSlot].generation;
    coroutine.promise().slot = slot;
    Order().push_back({slot, record.generation});
    list[parentSlot].child = slot;
    list[parentSlot].wait = RoutineWait {RoutineWait::Kind::Child};
    Resume(slot);
    Record& parent = Records()[parentSlot];
    if (parent.stopped)
        return true; // Freed by whoever resumed the parent, once this step unwinds.
    // A child that ended in its first step lets the parent go straight on.
    return parent.child != 0;
}

void RoutineScheduler::SetWait(std::uint32_t slot, const RoutineWait& wait)
{
    Record& record = Records()[slot];
    record.wait = wait;
    record.waitFrame = Time::FrameCount();
    if (wait.kind == RoutineWait::Kind::Seconds)
        record.wait.until = Time::GameTimeAsDouble() + wait.until;
    else if (wait.kind == RoutineWait::Kind::RealSeconds)
        record.wait.until = Time::RealTimeAsDouble() + wait.until;
}

Detail::WaitAwaiter WaitSeconds(float seconds)
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Seconds;
    wait.until = seconds;
    return {wait};
}

Detail::WaitAwaiter WaitRealSeconds(float seconds)
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealSeconds;
    wait.until = seconds;
    return {wait};
}

void RoutineScheduler::Resume(std::uint32_t slot)
{
    {
        Record& record = Records()[slot];
        record.running = true;
        // The coroutine may start routines and so grow the list: never hold the record across it.
        Routine::Handle coroutine = record.coroutine;
        coroutine.resume();
    }
    Record& record = Records()[slot];
    record.running = false;
    if (record.stopped || record.coroutine.done())
        Finish(slot);
}

void RoutineScheduler::Finish(std::uint32_t slot)
{
    auto& list = Records();
    Record& record = list[slot];
    if (!record.inUse)
        return;
    const bool completed = !record.stopped && record.coroutine.done();
    const std::uint32_t parent = record.parent;
    const std::uint32_t parentGeneration = record.parentGeneration;
    const std::uint32_t child = record.child;
    Routine::Handle coroutine = record.coroutine;
    record.inUse = false;
    record.stopped = true;
    record.coroutine = {};
    ++record.generation;
    FreeSlots().push_back(slot);
    --runningCount;
    if (child != 0)
        Stop(RoutineHandle(child, list[child].generation));
    // Destroying runs the routine's local destructors, which may call into the game.
    coroutine.destroy();
    if (parent == 0)
        return;
    Record& waiting = Records()[parent];
    if (!waiting.inUse || waiting.generation != parentGeneration || waiting.child != slot)
        return;
    waiting.child = 0;
    if (waiting.running || waiting.stopped)
        return;
    if (completed) {
        Resume(parent);
    } else {
        // A nested routine stopped from outside: the parent goes on next frame rather than hang.
        waiting.wait = RoutineWait {};
        waiting.waitFrame = Time::FrameCount();
    }
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    if (!IsRunning(handle))
        return;
    Record& record = Records()[handle.slot];
    record.stopped = true;
    if (record.child != 0) {
        const std::uint32_t child = record.child;
        Stop(RoutineHandle(child, Records()[child].generation));
    }
    if (!Records()[handle.slot].running)
        Finish(handle.slot);
}

void RoutineScheduler::StopAll(const void* owner)
{
    auto& list = Records();
    for (std::uint32_t slot = 1; slot < list.size(); ++slot)
        if (list[slot].inUse && !list[slot].stopped && list[slot].owner == owner)
            Stop(RoutineHandle(slot, list[slot].generation));
}

bool RoutineScheduler::Ready(const Record& record)
{
    const RoutineWait& wait = record.wait;
    if (wait.kind == RoutineWait::Kind::Child || record.child != 0)
        return false;
    // Nothing resumes in the frame its wait began, so no routine runs twice in one frame.
    if (record.waitFrame >= Time::FrameCount())
        return false;
    switch (wait.kind) {
    case RoutineWait::Kind::Frame:
        return true;
    case RoutineWait::Kind::Seconds:
        return Time::GameTimeAsDouble() >= wait.until;
    case RoutineWait::Kind::RealSeconds:
        return Time::RealTimeAsDouble() >= wait.until;
    case RoutineWait::Kind::While:
        return !wait.test(wait.condition);
    case RoutineWait::Kind::Until:
        return wait.test(wait.condition);
    default:
        return false;
    }
}

void RoutineScheduler::Tick()
{
    auto& order = Order();
    const std::size_t count = order.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Started started = order[i];
        Record& record = Records()[started.slot];
        if (!record.inUse || record.generation != started.generation || record.stopped || record.running)
            continue;
        bool ready = false;
        try {
            ready = Ready(record);
        } catch (...) {
            Log::CurrentException();
            Stop(RoutineHandle(started.slot, started.generation));
            continue;
        }
        // A condition may have stopped this very routine.
        if (ready && IsRunning(RoutineHandle(started.slot, started.generation)))
            Resume(started.slot);
    }
    std::erase_if(order, [](const Started& started) {
        const Record& record = Records()[started.slot];
        return !record.inUse || record.generation != started.generation;
    });
}

void RoutineScheduler::Clear()
{
    auto& list = Records();
    for (std::uint32_t slot = 1; slot < list.size(); ++slot)
        if (list[slot].inUse)
            Stop(RoutineHandle(slot, list[slot].generation));
    Order().clear();
}

} // namespace Engine
