/*
 * Measures physics queries, capsule moves and world steps on one large field. Each benchmark
 * builds its own Field before the timed loop, so the setup is not measured, and nothing it moves
 * carries over to another benchmark. Results pass through DoNotOptimize where a call returns one,
 * which keeps the compiler from dropping the work.
 */
#include "PhysicsFixtures.h"

#include "Engine/Physics/CapsuleMover.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace Engine;
using namespace PhysicsFixtures;

namespace {

/// A field like the game's, seen from far: a terrain, 1,000 static boxes, 150 moving triggers and a cat.
struct Field {
    // The world is declared first because the bodies and the mover refer to it: members are
    // destroyed in reverse order, so it goes last.
    PhysicsWorld world {{0, -9.81f, 0}};
    std::unique_ptr<PhysicsBody> terrain;
    std::vector<std::unique_ptr<PhysicsBody>> statics;
    std::vector<std::unique_ptr<PhysicsBody>> triggers;
    CapsuleMover cat {world, {0, 0, 0}};

    Field()
    {
        auto field = std::make_shared<HeightField>();
        field->columns = field->rows = 129;
        field->cellSize = {2, 1, 2};
        for (int z = 0; z < field->rows; ++z) {
            for (int x = 0; x < field->columns; ++x)
                field->heights.push_back(
                    std::sin(static_cast<float>(x) * 0.2f) * std::cos(static_cast<float>(z) * 0.15f));
        }
        // The 128 cells of 2 units span 256, so this offset centres the terrain on the origin.
        // Heights of -1 to 1 are lowered to between -2 and 0.
        terrain = MakeBody(world, ColliderShape::Terrain(field), {-128, -1, -128});
        for (int i = 0; i < 1000; ++i) {
            // Plain arithmetic instead of random numbers gives the same layout in each run. For i
            // = 10, x is 370 % 240 - 120 = 10 and z is 530 % 240 - 120 = -70.
            const Vector3 at {static_cast<float>((i * 37) % 240) - 120, 1, static_cast<float>((i * 53) % 240) - 120};
            statics.push_back(MakeBody(world, ColliderShape::Box({1.0f + static_cast<float>(i % 3), 2, 1}), at));
        }
        for (int i = 0; i < 150; ++i) {
            const Vector3 at {static_cast<float>((i * 71) % 200) - 100, 1, static_cast<float>((i * 29) % 200) - 100};
            // Kinematic, so the triggers move by the poses set on them and do not fall.
            triggers.push_back(MakeBody(world, ColliderShape::Sphere(1.5f), at, BodyMotion::Kinematic, true));
        }
    }
};

void BM_Raycast150(benchmark::State& state)
{
    Field field;
    for (auto _ : state) {
        // One measured iteration is the whole batch of 150 rays, not a single ray.
        for (int i = 0; i < 150; ++i) {
            BodyHit hit;
            const Vector3 from {static_cast<float>(i) - 75, 20, static_cast<float>(i % 13) * 5 - 30};
            benchmark::DoNotOptimize(field.world.Raycast(from, {0.1f, -1, 0.05f}, hit, 100));
        }
    }
}
BENCHMARK(BM_Raycast150);

void BM_UnboundedRayAcrossTerrain(benchmark::State& state)
{
    Field field;
    for (auto _ : state) {
        BodyHit hit;
        // No length is given. The ray sinks by just 1.2 over 240 units of x, from 3 to 1.8, and so
        // stays above the terrain's top at 0. It has to be followed across the field until a box
        // or trigger stops it.
        benchmark::DoNotOptimize(field.world.Raycast({-120, 3, -120}, {1, -0.005f, 1}, hit));
    }
}
BENCHMARK(BM_UnboundedRayAcrossTerrain);

void BM_SphereCastAll(benchmark::State& state)
{
    Field field;
    for (auto _ : state)
        benchmark::DoNotOptimize(field.world.SphereCastAll({0, 1, 0}, 0.5f, {1, 0, 0.3f}, 60));
}
BENCHMARK(BM_SphereCastAll);

void BM_OverlapBoxIntoBuffer(benchmark::State& state)
{
    Field field;
    // Kept outside the loop and reused, so the query writes into storage that already exists and
    // can report four bodies at most.
    std::array<PhysicsBody*, 4> buffer {};
    for (auto _ : state)
        benchmark::DoNotOptimize(field.world.OverlapBox({3, 1, 3}, {2, 1, 2}, Quaternion::Identity(), buffer));
}
BENCHMARK(BM_OverlapBoxIntoBuffer);

void BM_OverlapSphere(benchmark::State& state)
{
    Field field;
    for (auto _ : state)
        benchmark::DoNotOptimize(field.world.OverlapSphere({0, 1, 0}, 8));
}
BENCHMARK(BM_OverlapSphere);

void BM_CapsuleMove(benchmark::State& state)
{
    Field field;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.01f;
        // Steps of 0.2 that turn by 0.01 lead round a circle of radius 20. The downward part keeps
        // pressing the capsule to the terrain, as gravity would.
        benchmark::DoNotOptimize(field.cat.Move({std::cos(angle) * 0.2f, -0.05f, std::sin(angle) * 0.2f}));
    }
}
BENCHMARK(BM_CapsuleMove);

void BM_StepWithMovingTriggers(benchmark::State& state)
{
    Field field;
    float t = 0;
    for (auto _ : state) {
        t += PhysicsWorld::FixedStep;
        for (std::size_t i = 0; i < field.triggers.size(); ++i) {
            PhysicsBody& trigger = *field.triggers[i];
            // The index shifts the phase, so at any moment some triggers go left and others right.
            // The cosine changes sign over time, which keeps them near their start however long
            // the benchmark runs. All are moved before the step has to deal with them.
            trigger.SetPose(trigger.Position() + Vector3 {std::cos(t + static_cast<float>(i)) * 0.1f, 0, 0},
                Quaternion::Identity());
        }
        field.world.Step();
    }
}
BENCHMARK(BM_StepWithMovingTriggers);

} // namespace
