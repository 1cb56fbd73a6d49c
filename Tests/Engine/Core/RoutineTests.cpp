/*
 * Runs coroutines under the routine scheduler with a simulated clock and checks in which frame
 * each piece of them executes. Starting a routine runs it at once up to its first wait; from then
 * on the scheduler's tick resumes it when the wait is over. The routines append to a shared list
 * of steps, whose order is what most tests compare. Time and the scheduler are global, so a Frames
 * object sets them up at the start of a test and clears the scheduler at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"

using Engine::Routine;
using Engine::RoutineHandle;
using Engine::RoutineScheduler;

namespace {

/// Time and the scheduler alone, frame by frame, as the world drives them.
struct Frames {
    Engine::SimulatedClock clock;
    // Opens a first frame, so that routines started before any Run already have a start frame to
    // be measured from.
    Frames()
    {
        Engine::Time::Reset(clock);
        Engine::Time::BeginFrame();
    }
    // Some tests finish with routines still waiting. Clearing them here keeps them from running in
    // the next test or adding to its running count.
    ~Frames() { RoutineScheduler::Clear(); }
    // The order matters: the clock moves, BeginFrame takes in the new time, and only then does
    // Tick decide which waits are over.
    void Run(int count = 1, double seconds = 0.1)
    {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            Engine::Time::BeginFrame();
            RoutineScheduler::Tick();
        }
    }
};

// Shared by the routines in these tests; a test that compares it clears it first.
std::vector<std::string> steps;
// Only the address is used, as the identity under which routines are started and stopped. The
// value is never read.
int owner;

// Placed as a local in a coroutine, it records the moment the coroutine's frame is destroyed,
// whether the routine ran to its end or was stopped.
struct Tracker {
    const char* name;
    ~Tracker() { steps.push_back(std::string(name) + " freed"); }
};

// Waits once per count, so the end comes in the frame after the last numbered step: with a count
// of 2 the start gives 0, the first frame 1 and the second the end.
Routine Counting(const char* name, int count)
{
    for (int i = 0; i < count; ++i) {
        steps.push_back(std::string(name) + std::to_string(i));
        co_await Engine::NextFrame();
    }
    steps.push_back(std::string(name) + " end");
}

Routine EndsAtOnce() { co_return; }

} // namespace

TEST(Routine, FirstStepInsideStartAndNeverResumedInItsStartFrame)
{
    Frames frames;
    steps.clear();
    const RoutineHandle handle = RoutineScheduler::Start(Counting("a", 2), &owner);
    EXPECT_EQ(steps, (std::vector<std::string> {"a0"}));
    EXPECT_TRUE(handle.IsRunning());
    frames.Run();
    EXPECT_EQ(steps, (std::vector<std::string> {"a0", "a1"}));
    frames.Run();
    EXPECT_FALSE(handle.IsRunning());
    // A routine that finishes without waiting has already ended when Start returns, so its handle
    // is not running.
    EXPECT_FALSE(RoutineScheduler::Start(EndsAtOnce(), &owner).IsRunning());
    RoutineScheduler::Stop(handle); // an ended handle is harmless
    RoutineScheduler::Stop(RoutineHandle {});
}

namespace {
Routine Starter()
{
    steps.push_back("starter");
    co_await Engine::NextFrame();
    // Started while the scheduler runs: waits for the next frame like any other.
    RoutineScheduler::Start(Counting("late", 1), &owner);
    steps.push_back("starter end");
}
} // namespace

TEST(Routine, StartedDuringTheRoutineStageWaitsAFrame)
{
    Frames frames;
    steps.clear();
    RoutineScheduler::Start(Starter(), &owner);
    frames.Run();
    // late0 comes before the starter's end because Start runs the first step inside the call. The
    // tick under way must not resume the new routine, so its end is absent until the next frame.
    EXPECT_EQ(steps, (std::vector<std::string> {"starter", "late0", "starter end"}));
    frames.Run();
    EXPECT_EQ(steps.back(), "late end");
}

namespace {
Routine Timed(float seconds, bool real)
{
    if (real)
        co_await Engine::WaitRealSeconds(seconds);
    else
        co_await Engine::WaitSeconds(seconds);
    steps.push_back("done");
}
} // namespace

TEST(Routine, WaitsForScaledAndRealSeconds)
{
    Frames frames;
    steps.clear();
    // Frames last 0.1 seconds, so two of them reach 0.2 of the 0.25 needed. Five more at scale 0
    // add nothing, and one at scale 1 brings the sum to 0.3 and ends the wait.
    const RoutineHandle scaled = RoutineScheduler::Start(Timed(0.25f, false), &owner);
    frames.Run(2);
    EXPECT_TRUE(scaled.IsRunning());
    Engine::Time::SetScale(0);
    frames.Run(5);
    EXPECT_TRUE(scaled.IsRunning()) << "scaled waits stand still at time scale 0";
    const RoutineHandle real = RoutineScheduler::Start(Timed(0, true), &owner);
    EXPECT_TRUE(real.IsRunning());
    frames.Run(1);
    EXPECT_FALSE(real.IsRunning()) << "real 0 seconds is the next frame, also at scale 0";
    Engine::Time::SetScale(1);
    frames.Run(1);
    EXPECT_FALSE(scaled.IsRunning());
}

namespace {
// Takes a pointer so that the test can change the flag while the routine waits. The bool has to
// live as long as the routine may still check it.
Routine Conditions(const bool* flag)
{
    co_await Engine::WaitUntil([flag] { return *flag; });
    steps.push_back("until");
    co_await Engine::WaitWhile([flag] { return *flag; });
    steps.push_back("while");
}
} // namespace

TEST(Routine, WaitUntilAndWhileCheckFromTheNextFrame)
{
    Frames frames;
    steps.clear();
    bool flag = true;
    RoutineScheduler::Start(Conditions(&flag), &owner);
    EXPECT_TRUE(steps.empty()) << "a condition already true still waits for a frame";
    frames.Run();
    EXPECT_EQ(steps, (std::vector<std::string> {"until"}));
    // The flag is still true, so WaitWhile holds for these frames and no step is added.
    frames.Run(3);
    EXPECT_EQ(steps.size(), 1u);
    flag = false;
    frames.Run();
    EXPECT_EQ(steps, (std::vector<std::string> {"until", "while"}));
}

namespace {
Routine Child()
{
    Tracker tracker {"child"};
    steps.push_back("child step");
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    steps.push_back("child end");
}

Routine Parent()
{
    Tracker tracker {"parent"};
    steps.push_back("parent start");
    // Runs the child at once, inside the parent's own step, up to the child's first wait. The
    // parent goes on only when the child has ended.
    co_await Child();
    steps.push_back("parent after child");
    co_await Engine::NextFrame();
    steps.push_back("parent end");
}
} // namespace

TEST(Routine, NestedRoutineRunsNowAndResumesItsParentWhenDone)
{
    Frames frames;
    steps.clear();
    const RoutineHandle parent = RoutineScheduler::Start(Parent(), &owner);
    EXPECT_EQ(steps, (std::vector<std::string> {"parent start", "child step"}));
    // The child waits twice, so it ends in the second frame. Its frame is freed and the parent
    // carries on within that same tick, up to its own wait, which is why the parent is still
    // running.
    frames.Run(2);
    EXPECT_EQ(steps,
        (std::vector<std::string> {"parent start", "child step", "child end", "child freed", "parent after child"}));
    EXPECT_TRUE(parent.IsRunning());
}

TEST(Routine, StoppingAParentEndsTheRoutineItWaitsOn)
{
    Frames frames;
    steps.clear();
    const RoutineHandle parent = RoutineScheduler::Start(Parent(), &owner);
    // The nested routine is counted separately from its parent, giving 2. The number also depends
    // on earlier tests having left nothing in the scheduler.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 2u);
    RoutineScheduler::Stop(parent);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    // The child is freed before the parent that waits on it, and neither gets to its later steps.
    EXPECT_EQ(steps, (std::vector<std::string> {"parent start", "child step", "child freed", "parent freed"}));
    frames.Run(3);
    EXPECT_EQ(steps.size(), 4u);
}

namespace {
// Kept outside the coroutine because Start hands back the handle only after the routine's first
// step has run.
RoutineHandle self;
RoutineHandle successor;

Routine StopsItself()
{
    Tracker tracker {"self"};
    // Needed before self is used: during the first step the test has not yet stored the handle.
    co_await Engine::NextFrame();
    successor = RoutineScheduler::Start(Counting("next", 1), &owner);
    RoutineScheduler::Stop(self);
    // The present step runs on to its next wait, then never resumes.
    steps.push_back("after stop");
    // The stop takes effect here. The routine is freed at this wait, within the same tick, so the
    // step below is never recorded.
    co_await Engine::NextFrame();
    steps.push_back("never");
}
} // namespace

TEST(Routine, StoppingItselfRunsToTheNextWaitAndStartsASuccessor)
{
    Frames frames;
    steps.clear();
    self = RoutineScheduler::Start(StopsItself(), &owner);
    frames.Run();
    EXPECT_EQ(steps, (std::vector<std::string> {"next0", "after stop", "self freed"}));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_TRUE(successor.IsRunning());
    frames.Run(2);
    EXPECT_EQ(steps.back(), "next end");
}

namespace {
Routine Throws()
{
    // Puts the throw inside a tick of the scheduler and not inside the call to Start.
    co_await Engine::NextFrame();
    throw Engine::Error("routine failed");
}
} // namespace

TEST(Routine, ExceptionIsLoggedAndEndsOnlyThatRoutine)
{
    Frames frames;
    steps.clear();
    std::vector<std::string> logged;
    Engine::Log::SetConsoleOutput(false);
    const int sink = Engine::Log::AddSink([&logged](const Engine::LogEntry& entry) {
        // Counts only exceptions that arrive with a stack trace, so an entry without one would
        // fail the size check below.
        if (entry.type == Engine::LogType::Exception && !entry.stackTrace.empty())
            logged.emplace_back(entry.message);
    });
    const RoutineHandle failing = RoutineScheduler::Start(Throws(), &owner);
    // Three waits keep this routine alive after one frame, which shows that the failing one did
    // not take it down.
    const RoutineHandle other = RoutineScheduler::Start(Counting("other", 3), &owner);
    frames.Run();
    Engine::Log::RemoveSink(sink);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("routine failed"), std::string::npos);
}

TEST(Routine, StopAllEndsOnlyThatOwnersRoutines)
{
    Frames frames;
    // A second address to act as another owner; as with the shared one, its value plays no part.
    int otherOwner = 0;
    const RoutineHandle mine = RoutineScheduler::Start(Counting("m", 5), &owner);
    const RoutineHandle theirs = RoutineScheduler::Start(Counting("t", 5), &otherOwner);
    RoutineScheduler::StopAll(&owner);
    EXPECT_FALSE(mine.IsRunning());
    EXPECT_TRUE(theirs.IsRunning());
}
