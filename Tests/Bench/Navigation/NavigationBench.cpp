// A hundred agents patrolling a floor full of pillars, spread as the game spreads its characters:
// each walks between two points about 13 units apart, and the walks of neighbouring rows cross, so
// agents meet head on and avoid each other all the time. The frame's cost is the benchmark's time;
// a frame that allocates fails the run.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshWorld.h"

namespace {

std::atomic<long> allocations {0};

} // namespace

// Every allocation of the process goes through these, so that a frame's count is exact.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using Engine::Vector3;

constexpr int agentCount = 100;
constexpr float side = 120;

std::unique_ptr<Engine::NavMeshData> BakeField()
{
    Engine::NavMeshGeometry geometry;
    geometry.AddQuad({0, 0, 0}, {0, 0, side}, {side, 0, side}, {side, 0, 0});
    for (float x = 6; x < side; x += 8)
        for (float z = 6; z < side; z += 8)
            geometry.AddBox({x, -0.5f, z}, {x + 1.5f, 2.5f, z + 1.5f});
    Engine::NavMeshBuildSettings settings;
    settings.tileSize = 48;
    return Engine::NavMeshBuilder::Bake(geometry, settings);
}

Vector3 Home(int i) { return {5 + (i % 10) * 11.0f, 0, 5 + (i / 10) * 11.0f}; }
Vector3 Away(int i) { return Home(i) + Vector3(9, 0, (i / 10) % 2 == 0 ? 9.0f : -9.0f); }

void HundredMovingAgents(benchmark::State& state)
{
    Engine::NavMeshWorld world;
    world.SetData(BakeField());
    std::vector<std::unique_ptr<Engine::NavAgent>> agents;
    std::vector<bool> outward(agentCount, true);
    for (int i = 0; i < agentCount; ++i) {
        auto agent = std::make_unique<Engine::NavAgent>(world);
        agent->SetPose(Home(i), Engine::Quaternion::Identity());
        agent->SetEnabled(true);
        agent->SetDestination(Away(i));
        agents.push_back(std::move(agent));
    }
    // Settle into motion before counting.
    for (int frame = 0; frame < 50; ++frame)
        world.Update(0.02f);

    long allocated = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        for (int i = 0; i < agentCount; ++i) {
            Engine::NavAgent& agent = *agents[i];
            // As the game's characters do, every agent is given its destination every frame.
            if (!agent.HasPath())
                outward[i] = !outward[i];
            agent.SetDestination(outward[i] ? Away(i) : Home(i));
        }
        world.Update(0.02f);
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    int moving = 0;
    for (const auto& agent : agents)
        moving += agent->Velocity() != Vector3::Zero();
    state.counters["moving"] = moving;
    state.counters["allocations"] = static_cast<double>(allocated);
    if (allocated != 0)
        state.SkipWithError("agents allocated during frames");
}

BENCHMARK(HundredMovingAgents)->Unit(benchmark::kMicrosecond);

void BakePillarField(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BakeField());
}

BENCHMARK(BakePillarField)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
