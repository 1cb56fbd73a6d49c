#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Routine;

/// Names one started routine. Empty when the routine ended inside its start call.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// True while the routine has not ended or been stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(std::uint32_t slot_, std::uint32_t generation_)
        : slot(slot_)
        , generation(generation_)
    {
    }

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// What a suspended routine waits for. Conditions are stored inline, so waiting allocates nothing.
struct RoutineWait {
    enum class Kind {
        Frame,
        Seconds,
        RealSeconds,
        While,
        Until,
        Child
    };
    static constexpr std::size_t ConditionSize = 48;

    Kind kind = Kind::Frame;
    double until = 0; ///< Game or real time, for the timed kinds.
    bool (*test)(const void* condition) = nullptr;
    alignas(std::max_align_t) unsigned char condition[ConditionSize] = {};
};

/// Runs the game's routines: C++20 coroutines owned by a component (any address serves as owner).
/// Their bookkeeping lives in a pool, so resuming them allocates nothing.
class RoutineScheduler {
public:
    /// The bookkeeping of one routine (defined with the scheduler).
    struct Record;

    /// Runs the routine's first step now. Returns an empty handle when it ended in that step.
    static RoutineHandle Start(Routine routine, const void* owner);
    /// Ends the routine and the routine it waits on. A routine that is running (stopping itself, or
    /// stopped from something it called) goes on to its next wait and is freed there. Stopping an
    /// ended or empty handle is harmless.
    static void Stop(RoutineHandle handle);
    static void StopAll(const void* owner);
    /// Resumes every routine whose wait is over, in start order; none started this frame.
    static void Tick();
    /// Ends every routine, for the world's end.
    static void Clear();
    static std::size_t RunningCount();
    static bool IsRunning(RoutineHandle handle);

    // Used by the waits.
    static void SetWait(std::uint32_t slot, const RoutineWait& wait);
    /// Starts child as the routine slot waits on; true when slot must suspend.
    static bool StartChild(std::uint32_t parentSlot, Routine child);

private:
    static void Resume(std::uint32_t slot);
    static void Finish(std::uint32_t slot);
    static std::uint32_t Allocate();
    static bool Ready(const Record& record);
};

/// The return type of a routine. A routine takes no reference parameters and is never a
/// capturing lambda: its frame outlives the call that made it.
class Routine {
public:
    struct promise_type {
        std::uint32_t slot = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception();
        /// Frames come from, and go back to, lists of freed frames by size, so that starting a
        /// routine the game has started before allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept
        : handle(std::exchange(other.handle, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Waits for a nested routine: its first step runs now, and this routine goes on when it ends.
    /// Stopping this routine ends the nested one.
    auto operator co_await() && noexcept
    {
        struct Awaiter {
            Routine child;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(Handle parent)
            {
                return RoutineScheduler::StartChild(parent.promise().slot, std::move(child));
            }
            void await_resume() const noexcept { }
        };
        return Awaiter {std::move(*this)};
    }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h)
        : handle(h)
    {
    }
    void Reset()
    {
        if (handle)
            handle.destroy();
        handle = {};
    }

    Handle handle;
};

namespace Detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { RoutineScheduler::SetWait(routine.promise().slot, wait); }
    void await_resume() const noexcept { }
};

template<class F> RoutineWait ConditionWait(RoutineWait::Kind kind, const F& condition)
{
    // A temporary with a destructor inside co_await is miscompiled by g++ 12: keep conditions
    // plain (a lambda capturing pointers and numbers, or a function pointer).
    static_assert(std::is_trivially_copyable_v<F>, "a wait condition must be trivially copyable");
    static_assert(sizeof(F) <= RoutineWait::ConditionSize, "a wait condition must be small");
    static_assert(alignof(F) <= alignof(std::max_align_t));
    RoutineWait wait;
    wait.kind = kind;
    std::memcpy(wait.condition, &condition, sizeof(F));
    wait.test = [](const void* stored) { return static_cast<bool>((*std::launder(static_cast<const F*>(stored)))()); };
    return wait;
}
} // namespace Detail

/// Resumes in the next frame's routine stage.
inline Detail::WaitAwaiter NextFrame() { return {RoutineWait {}}; }
/// Resumes once the given scaled seconds have passed (never at time scale 0).
Detail::WaitAwaiter WaitSeconds(float seconds);
/// Resumes once the given real seconds have passed; 0 is the next frame.
Detail::WaitAwaiter WaitRealSeconds(float seconds);
/// Resumes in the first later frame in which condition() is false.
template<class F> Detail::WaitAwaiter WaitWhile(const F& condition)
{
    return {Detail::ConditionWait(RoutineWait::Kind::While, condition)};
}
/// Resumes in the first later frame in which condition() is true.
template<class F> Detail::WaitAwaiter WaitUntil(const F& condition)
{
    return {Detail::ConditionWait(RoutineWait::Kind::Until, condition)};
}

} // namespace Engine
