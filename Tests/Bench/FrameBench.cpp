/*
 * Measures one world frame under three loads, namely resumed routines, event handlers and idle
 * components, and fails a run in which a measured frame allocates. Setup builds the world and
 * warms it up, and RunFrames then steps it one frame per iteration with a fresh AllocationCounter.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"

namespace {

Engine::Event<int> tick;

class Ticker : public Engine::Behaviour {
public:
    int seen = 0;
    void OnTick(int value) { seen += value; }
    Engine::Routine Loop()
    {
        for (;;) {
            ++seen;
            co_await Engine::NextFrame();
        }
    }
};

/// Raises the shared event once per frame.
class Raiser : public Engine::Behaviour {
protected:
    void OnFrame() override { tick.Raise(1); }
};

struct Setup {
    // The clock is declared before the world because members are built in this order and the
    // world's constructor takes the clock.
    Engine::SimulatedClock clock;
    Engine::World world {clock};

    Setup(int routines, int handlers, int idle)
    {
        for (int i = 0; i < routines; ++i) {
            Engine::Ref<Ticker> ticker = Engine::Object::Create("Routine")->AddComponent<Ticker>();
            ticker->StartRoutine(ticker->Loop());
        }
        for (int i = 0; i < handlers; ++i) {
            Engine::Ref<Ticker> ticker = Engine::Object::Create("Handler")->AddComponent<Ticker>();
            tick.Add(ticker.Get(), &Ticker::OnTick);
        }
        for (int i = 0; i < idle; ++i)
            Engine::Object::Create("Idle")->AddComponent<Ticker>();
        // Only the handler load gets a Raiser, so the other loads don't pay for raising.
        if (handlers > 0)
            Engine::Object::Create("Raiser")->AddComponent<Raiser>();
        // Warm up: lists reach their size and per-frame callbacks are sorted out.
        for (int i = 0; i < 3; ++i)
            Frame();
    }
    void Frame()
    {
        // Simulated time moves by a fixed step before the frame runs, so the machine's speed
        // doesn't change what a frame sees.
        clock.Advance(1.0 / 60.0);
        world.RunFrame();
    }
};

void RunFrames(benchmark::State& state, int routines, int handlers, int idle)
{
    Setup setup(routines, handlers, idle);
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        // Constructing the counter resets the count, so each iteration adds just its own frame's
        // allocations.
        AllocationCounter counter;
        setup.Frame();
        allocations += counter.Count();
        ++frames;
    }
    state.counters["allocationsPerFrame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // A single allocation fails the run, however small the average: 5 in 1000 frames show as
    // 0.005.
    if (allocations != 0)
        state.SkipWithError("a frame allocated");
}

void ResumeRoutines(benchmark::State& state) { RunFrames(state, 1000, 0, 0); }
void RaiseEvents(benchmark::State& state) { RunFrames(state, 0, 1000, 0); }
void IdleComponents(benchmark::State& state) { RunFrames(state, 0, 0, static_cast<int>(state.range(0))); }

} // namespace

BENCHMARK(ResumeRoutines);
BENCHMARK(RaiseEvents);
// The frame's cost must not grow with idle components.
BENCHMARK(IdleComponents)->Arg(10)->Arg(10000);

BENCHMARK_MAIN();
