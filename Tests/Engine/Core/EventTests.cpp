/*
 * Pins down which handlers an event calls, and in what order, when subscriptions change before or
 * during a raise. Handlers belong to a subscriber, whose end also ends its subscriptions, or to
 * nobody when null is passed. Most tests have handlers append to a list of calls and compare that
 * list, so a missing, extra or misplaced call shows up as a difference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Error.h"
#include "Engine/Core/Event.h"

using Engine::Event;

namespace {
// Records its calls in a list owned by the test. The pointer is used without a check, so it must
// be set before an event can reach either handler.
struct Listener : Engine::Subscriber {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void OnValue(int value) { calls->push_back(name + std::to_string(value)); }
    void OnOther(int value) { calls->push_back(name + "other" + std::to_string(value)); }
};
} // namespace

TEST(Event, CallsASnapshotInOrderReentrantly)
{
    Event<int> event;
    std::vector<std::string> calls;
    Listener a, b, c;
    a.calls = b.calls = c.calls = &calls;
    a.name = "a";
    b.name = "b";
    c.name = "c";
    // Stops the lambda from raising again when the nested raise reaches it; without the flag the
    // recursion would not end.
    bool first = true;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, [&](int value) {
        if (!first)
            return;
        first = false;
        // Added meanwhile: not called by this raise. Removed meanwhile: still called by it.
        event.Add(&c, &Listener::OnValue);
        event.Remove(&b, &Listener::OnValue);
        // The nested raise takes its own snapshot, which has c and no longer has b, hence a11 and
        // c11. The outer raise then goes on with its older snapshot and still calls b with 1.
        event.Raise(value + 10);
    });
    event.Add(&b, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string> {"a1", "a11", "c11", "b1"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string> {"a2", "c2"}));
}

TEST(Event, SubscriptionEndsWithItsSubscriber)
{
    Event<int> event;
    std::vector<std::string> calls;
    auto gone = std::make_unique<Listener>();
    gone->calls = &calls;
    gone->name = "gone";
    event.Add(gone.get(), &Listener::OnValue);
    // A lambda has no tie to the listener by itself; passing the subscriber as first argument is
    // what ends it along with the listener.
    event.Add(gone.get(), [&calls](int) { calls.push_back("lambda"); });
    EXPECT_TRUE(event.HasSubscribers());
    gone.reset();
    EXPECT_FALSE(event.HasSubscribers());
    event(3);
    EXPECT_TRUE(calls.empty());
}

TEST(Event, SubscriberDestroyedDuringRaiseIsNotCalled)
{
    Event<> event;
    std::vector<std::string> calls;
    auto later = std::make_unique<Listener>();
    // This handler has no subscriber and runs first, destroying the owner of the next one. A
    // removed handler is still called by the running raise, but one whose subscriber has died must
    // not be, so life has to be checked just before the call.
    event.Add(nullptr, [&later] { later.reset(); });
    event.Add(later.get(), [&calls] { calls.push_back("later"); });
    event.Raise();
    EXPECT_TRUE(calls.empty());
}

TEST(Event, RemovingIsPreciseAndHarmlessWhenAbsent)
{
    Event<int> event;
    std::vector<std::string> calls;
    Listener a;
    a.calls = &calls;
    a.name = "a";
    event.Remove(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Remove(&a, &Listener::OnValue);
    // Removing the same pair twice must leave OnOther alone, since a subscription is matched by
    // subscriber and method together.
    event.Remove(&a, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string> {"aother1"}));
    // A lambda without a subscriber has nothing to be matched by, so the returned connection is
    // what identifies it.
    const Engine::EventConnection connection = event.Add(nullptr, [&calls](int) { calls.push_back("free"); });
    event.Remove(connection);
    // Given only the subscriber, Remove drops whatever it still holds, here OnOther. The second
    // raise therefore adds nothing and the count stays at 1.
    event.Remove(&a);
    event.Raise(2);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, ExceptionEndsOnlyThatHandler)
{
    std::vector<Engine::LogType> logged;
    std::string trace;
    Engine::Log::SetConsoleOutput(false);
    const int sink = Engine::Log::AddSink([&](const Engine::LogEntry& entry) {
        logged.push_back(entry.type);
        trace = entry.stackTrace;
    });
    Event<> event;
    int after = 0;
    event.Add(nullptr, [] { throw Engine::Error("broken handler"); });
    event.Add(nullptr, [&after] { ++after; });
    event.Raise();
    // The sink holds references to locals of this test, so it has to go before they do.
    Engine::Log::RemoveSink(sink);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], Engine::LogType::Exception);
    EXPECT_FALSE(trace.empty());
}

TEST(Event, EventMayDieBeforeItsSubscribers)
{
    // Declared outside the block so that the event dies first. The listener's destructor then runs
    // at the end of the test, where a leftover link to the event would be followed into freed
    // memory.
    Listener survivor;
    {
        Event<int> event;
        event.Add(&survivor, &Listener::OnValue);
    }
    // The subscriber's own end touches nothing of the event (static events at exit).
    SUCCEED();
}
