/*
 * Checks how SpawnDistributor chooses among free points and how SpawnUtils spreads drop
 * directions. Owner stands in for a spawner: it owns the points and the cat, shares the point list
 * with the distributor and raises the events the distributor listens to. Neighbour distances are
 * learned only from those events, while a point that says it is busy is passed over even if no
 * event was raised. Statistical checks use a fixed seed and compare shares of many draws; the
 * others leave just one possible choice.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Other/Spawn/SpawnDistributor.h"
#include "Game/Kestrum/Other/Spawn/SpawnUtils.h"
#include "KestrumFixture.h"

using Kestrum::Spawn::SpawnDistributor;

namespace {

// Answers from plain fields, so a test can make a point busy or set its free time without any
// event being raised.
struct Point final : Kestrum::Spawn::ISpawnPoint {
    Point(Engine::Vector3 position_)
        : position(position_)
    {
    }
    Engine::Vector3 GetPosition() const override { return position; }
    bool IsBusy() const override { return busy; }
    float FreeTime() const override { return freeTime; }

    Engine::Vector3 position;
    bool busy = false;
    float freeTime = 0;
};

/// A spawner's side of the contract: points, the cat and the two events.
struct Owner {
    explicit Owner(std::vector<Engine::Vector3> positions)
    {
        for (Engine::Vector3 position : positions)
            storage.push_back(std::make_unique<Point>(position));
        auto list = std::make_shared<std::vector<Point*>>();
        for (auto& point : storage)
            list->push_back(point.get());
        // The shared list holds bare pointers; the points themselves belong to storage. Sharing
        // the list therefore keeps the list alive, not the points.
        points = list;
        cat = Engine::Object::Create("Cat");
    }
    // The default minimum distance of 50 is less than that of points placed 100 or more from the
    // cat, so it rules none of them out.
    std::unique_ptr<SpawnDistributor<Point>> Make(int near = 5, float minimum = 50)
    {
        return std::make_unique<SpawnDistributor<Point>>(points, cat, occupy, free, near, minimum, 1, 1, 1);
    }
    void Occupy(int index)
    {
        // The flag is set before the event, so subscribers already find the point busy when they
        // are called.
        storage[index]->busy = true;
        occupy.Raise(storage[index].get());
    }
    // Counts how often each point is drawn. A point never drawn has no entry, so callers test for
    // absence with count and read the others with at, which throws if the entry is missing.
    std::map<Point*, int> Picks(const SpawnDistributor<Point>& distributor, int draws)
    {
        std::map<Point*, int> picks;
        for (int i = 0; i < draws; ++i)
            ++picks[distributor.SelectSpawnPoint()];
        return picks;
    }

    std::vector<std::unique_ptr<Point>> storage;
    std::shared_ptr<const std::vector<Point*>> points;
    Engine::Ref<Engine::Object> cat;
    Engine::Event<Point*> occupy;
    Engine::Event<Point*> free;
};

} // namespace

TEST(SpawnDistributor, FreshDistributorPicksUniformlyAndIgnoresPointsAlreadyBusy)
{
    KestrumFixture fixture;
    Engine::Random::SetSeed(7);
    Owner owner({{100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}});
    // Busy before the distributor exists: no event, so its neighbours learn nothing of it.
    owner.storage[0]->busy = true;
    auto distributor = owner.Make();
    // The largest float stands for no known busy neighbour.
    EXPECT_EQ(distributor->NearestBusyPointSqrDistance(owner.storage[1].get()), std::numeric_limits<float>::max());
    const auto picks = owner.Picks(*distributor, 3000);
    EXPECT_EQ(picks.count(owner.storage[0].get()), 0u);
    // Three free points share 3000 draws, so 1000 each is expected. The standard deviation is
    // about 26, which makes 120 a margin of more than four deviations.
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(picks.at(owner.storage[i].get()), 1000, 120) << i;
}

TEST(SpawnDistributor, OccupancyAndFreeTimeWeighTheChoice)
{
    KestrumFixture fixture;
    Engine::Random::SetSeed(11);
    // a shares its place with the busy point, so its occupancy term is 0; it was also freed last,
    // so its time term is 0 too and it is never chosen. far has the farthest busy neighbour.
    Owner owner({{100, 0, 0}, {100, 0, 0}, {140, 0, 0}, {500, 0, 0}});
    Point* busy = owner.storage[0].get();
    Point* a = owner.storage[1].get();
    Point* middle = owner.storage[2].get();
    Point* far = owner.storage[3].get();
    a->freeTime = 10;
    middle->freeTime = 5;
    far->freeTime = 5;
    auto distributor = owner.Make();
    // Has to follow Make, since the distributor learns of the busy point only if it is already
    // subscribed.
    owner.Occupy(0);
    EXPECT_EQ(distributor->NearestBusyPointSqrDistance(a), 0);
    // Distances are squared: 140 - 100 = 40 gives 1600, and 500 - 100 = 400 gives 160000, the
    // largest, by which the occupancy term is divided.
    EXPECT_EQ(distributor->NearestBusyPointSqrDistance(middle), 1600);
    EXPECT_EQ(distributor->NearestBusyPointSqrDistance(far), 400.0f * 400.0f);
    // Weights: a 0, middle 1600/160000 + 0.5 = 0.51, far 1 + 0.5 = 1.5.
    const auto picks = owner.Picks(*distributor, 4000);
    EXPECT_EQ(picks.count(busy), 0u);
    EXPECT_EQ(picks.count(a), 0u);
    // Each weight is divided by the sum, 0.51 + 1.5 = 2.01, so middle should get about 25 percent
    // of the draws and far about 75.
    EXPECT_NEAR(static_cast<double>(picks.at(middle)) / 4000, 0.51 / 2.01, 0.03);
    EXPECT_NEAR(static_cast<double>(picks.at(far)) / 4000, 1.5 / 2.01, 0.03);
}

TEST(SpawnDistributor, KeepsTheNearestOfTwoBusyNeighboursAndHonoursTheMinimumDistance)
{
    KestrumFixture fixture;
    Owner owner({{0, 0, 50}, {0, 0, 50.01f}, {0, 0, 60}, {0, 0, 80}});
    auto distributor = owner.Make(5, 50);
    owner.Occupy(2);
    owner.Occupy(3);
    // The point at 50 is 10 from the busy one at 60 and 30 from the one at 80. The later event,
    // with 900, must not replace the nearer 100.
    EXPECT_FLOAT_EQ(distributor->NearestBusyPointSqrDistance(owner.storage[0].get()), 100);
    // Exactly at the minimum distance is not far enough; just beyond it is.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(distributor->SelectSpawnPoint(), owner.storage[1].get());
    // A filter that rejects every point gives nullptr; the distributor does not fall back to a
    // point the caller refused.
    EXPECT_EQ(distributor->SelectSpawnPoint([](Point*) { return false; }), nullptr);
}

TEST(SpawnDistributor, DestroyedDistributorLeavesTheOwnersEventsAndTheListOutlivesIt)
{
    KestrumFixture fixture;
    Owner owner({{100, 0, 0}, {200, 0, 0}});
    auto replaced = owner.Make();
    EXPECT_TRUE(owner.occupy.HasSubscribers());
    // Destruction must remove both subscriptions, or the Occupy call below would reach an object
    // that no longer exists.
    replaced.reset();
    EXPECT_FALSE(owner.occupy.HasSubscribers());
    EXPECT_FALSE(owner.free.HasSubscribers());
    owner.Occupy(0);

    auto current = owner.Make();
    // Drops the owner's reference to the list, leaving the distributor's share to keep it alive
    // for the next call.
    owner.points.reset();
    // Point 0 has been busy since the Occupy above, before this distributor was made, so point 1
    // is the only choice.
    EXPECT_EQ(current->SelectSpawnPoint(), owner.storage[1].get());
}

TEST(SpawnUtils, DropForcesAreUnitDirectionsInTheSectorTiltedUp)
{
    Engine::Random::SetSeed(3);
    EXPECT_TRUE(Kestrum::SpawnUtils::GetDropForces({0, 0, 1}, 0, 30).empty());
    // The direction has length 5, yet the results must have length 1: only its heading counts.
    const auto forces = Kestrum::SpawnUtils::GetDropForces({0, 0, 5}, 4, 30, 180, 30);
    ASSERT_EQ(forces.size(), 4u);
    for (const Engine::Vector3 force : forces) {
        EXPECT_NEAR(force.Magnitude(), 1, 1e-5);
        // The upward part depends on the tilt alone: sin 30 degrees is 0.5 for each force,
        // whatever its heading in the sector.
        EXPECT_NEAR(force.y, std::sin(30 * Engine::Deg2Rad), 1e-5);
        EXPECT_GE(force.z, -1e-5); // within ±90 degrees of +z
    }
    // A tilt of 90 degrees leaves no horizontal part, so every force points straight up and the
    // given direction has no effect.
    for (const Engine::Vector3 up : Kestrum::SpawnUtils::GetDropForces({1, 0, 0}, 3, 90))
        EXPECT_TRUE(up == Engine::Vector3::Up());
}
