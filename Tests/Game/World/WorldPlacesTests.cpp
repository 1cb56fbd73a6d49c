/*
 * Checks zones, habitats, waypoints, water and animation hashes on small object trees built in
 * code rather than loaded from a scene. The tests that build objects create a KestrumFixture first
 * and then use Child to place parents before their children. Several of them ask a component the
 * same question before and after the tree changes, so they pin down what is cached and what is
 * worked out again. The order of steps inside those tests therefore matters: an extra early call
 * could fill a cache and change a later answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../Kestrum/KestrumFixture.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/AnimationHashes.h"
#include "Game/Gameplay/Utilities/DigZone.h"
#include "Game/Gameplay/Utilities/HabitatArea.h"
#include "Game/Gameplay/Utilities/PathWaypoint.h"
#include "Game/Gameplay/Utilities/PatrolZone.h"
#include "Game/Gameplay/Water.h"

using Engine::Object;
using Engine::Ref;
using Engine::Vector3;

namespace {

// A null parent gives a root object. The position is set after parenting and through SetPosition,
// not a local setter, so callers give world coordinates even under a scaled parent.
Ref<Object> Child(const char* name, Ref<Object> parent, Vector3 position = {})
{
    Ref<Object> object = Object::Create(name, parent ? &parent->Transform() : nullptr);
    object->Transform().SetPosition(position);
    return object;
}

} // namespace

TEST(Zone, RandomPointsFillTheRotatedBoxOfTheLocalScaleOnly)
{
    KestrumFixture fixture;
    Ref<Object> parent = Child("Parent", {});
    parent->Transform().SetLocalScale({3, 3, 3}); // the parents' scale does not count
    Ref<Object> box = Child("Box", parent, {100, 5, 50});
    // The footprint is 10 by 4, so local x stays within 5 and local z within 2 of the centre. If
    // the parent's scale of 3 counted, the box would be 30 by 12 and the bounds below would fail.
    // The zero height keeps the points flat.
    box->Transform().SetLocalScale({10, 0, 4});
    box->Transform().SetRotation(Engine::Quaternion::Euler({0, 90, 0}));
    Ref<Zone> zone = box->AddComponent<PatrolZone>();
    // A fixed seed repeats the same 2000 draws on every run, so the spread checks cannot fail by
    // chance.
    Engine::Random::SetSeed(7);
    // The extremes start inverted, so the first sample replaces all four.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (int i = 0; i < 2000; ++i) {
        // Back into the box's own frame: local x along world -z, local z along world x.
        const Vector3 local = Engine::Quaternion::Inverse(box->Transform().Rotation())
            * (zone->GetRandomPoint() - box->Transform().Position());
        EXPECT_NEAR(local.y, 0, 1e-4);
        minX = std::min(minX, local.x);
        maxX = std::max(maxX, local.x);
        minZ = std::min(minZ, local.z);
        maxZ = std::max(maxZ, local.z);
    }
    // Half of the scale, with 0.001 spare for the rounding of rotating there and back.
    EXPECT_GE(minX, -5.001f);
    EXPECT_LE(maxX, 5.001f);
    EXPECT_GE(minZ, -2.001f);
    EXPECT_LE(maxZ, 2.001f);
    // Staying inside is not enough, as a zone that returned its centre would pass that. The
    // samples must also come within 0.5 of both x ends and span over 3.5 of the 4 units in z.
    EXPECT_LT(minX, -4.5f);
    EXPECT_GT(maxX, 4.5f);
    EXPECT_GT(maxZ - minZ, 3.5f);
}

TEST(DigZone, SpotsAreTheDirectChildren)
{
    KestrumFixture fixture;
    Ref<Object> area = Child("Dig", {});
    Ref<DigZone> zone = area->AddComponent<DigZone>();
    EXPECT_FALSE(zone->HaveFarmerDigPoints());
    // With no children the pick is an empty reference, not the zone's own transform.
    EXPECT_FALSE(zone->GetRandomFarmerDigPoint());
    Ref<Object> a = Child("A", area);
    Ref<Object> b = Child("B", area);
    // A grandchild, there to show up as a wrong spot if the search went below the direct children.
    Child("Deeper", a);
    EXPECT_TRUE(zone->HaveFarmerDigPoints());
    // The pick is random, so it is repeated: an even choice that included the grandchild would
    // pass 20 draws only about 3 times in 10,000.
    for (int i = 0; i < 20; ++i) {
        Engine::Transform* spot = zone->GetRandomFarmerDigPoint().Get();
        EXPECT_TRUE(spot == &a->Transform() || spot == &b->Transform());
    }
}

TEST(HabitatArea, ZoneListIsKeptOnlyWhileItMatchesTheChildCount)
{
    KestrumFixture fixture;
    Ref<Object> root = Child("Habitat", {});
    Ref<HabitatArea> habitat = root->AddComponent<HabitatArea>();
    std::vector<Ref<Object>> zones;
    for (int i = 0; i < 3; ++i) {
        zones.push_back(Child("Zone", root, {float(i) * 10, 0, 3}));
        zones.back()->AddComponent<PatrolZone>();
    }
    ASSERT_EQ(habitat->PatrolZones().size(), 3u);
    // The mean of x 0, 10 and 20 at z 3 is (10, 0, 3). This first call also stores the centre that
    // the last check relies on.
    const Vector3 centre = habitat->HabitatCenter();
    EXPECT_TRUE(centre == Vector3(10, 0, 3));

    // The list stays while the counts match, so a later inactive zone is still listed.
    zones[2]->SetActive(false);
    EXPECT_EQ(habitat->PatrolZones().size(), 3u);
    zones[2]->SetActive(true);

    // A fourth child that is no patrol zone: rebuilt on every call, still the three zones.
    Child("Marker", root);
    EXPECT_EQ(habitat->PatrolZones().size(), 3u);
    zones[2]->SetActive(false);
    // A rebuild leaves out inactive zones, unlike the kept list above. Two zones against four
    // children still do not match, so the next call would rebuild again.
    EXPECT_EQ(habitat->PatrolZones().size(), 2u);

    // The centre was computed once and does not follow the zones.
    zones[0]->Transform().SetPosition({500, 0, 500});
    // A fresh mean over the two active zones would be (255, 0, 251.5).
    EXPECT_TRUE(habitat->HabitatCenter() == centre);
}

TEST(HabitatArea, CentreAtTheOriginIsComputedAgainAndNoZonesGiveNoNaN)
{
    KestrumFixture fixture;
    Ref<Object> root = Child("Habitat", {});
    Ref<HabitatArea> habitat = root->AddComponent<HabitatArea>();
    // With no zones, dividing a zero sum by a zero count would give NaN, which compares unequal to
    // everything.
    EXPECT_TRUE(habitat->HabitatCenter() == Vector3::Zero());
    Ref<Object> a = Child("A", root, {-4, 0, 0});
    a->AddComponent<PatrolZone>();
    Ref<Object> b = Child("B", root, {4, 0, 0});
    b->AddComponent<PatrolZone>();
    // Here the zero is a true mean, of x -4 and 4.
    EXPECT_TRUE(habitat->HabitatCenter() == Vector3::Zero());
    // A stored zero means "not yet computed", so a move is seen.
    b->Transform().SetPosition({8, 0, 2});
    // The mean of (-4, 0, 0) and (8, 0, 2).
    EXPECT_TRUE(habitat->HabitatCenter() == Vector3(2, 0, 1));
}

TEST(PathWaypoint, DistancesAreCachedAndDeletedNeighboursDropped)
{
    KestrumFixture fixture;
    Ref<Object> road = Child("Road", {});
    std::vector<Ref<PathWaypoint>> points;
    const Vector3 places[] = {{0, 0, 0}, {30, 0, 40}, {30, 0, 100}, {200, 0, 0}};
    for (const Vector3& place : places)
        points.push_back(Child("Waypoint", road, place)->AddComponent<PathWaypoint>());
    // The links are set by hand in both directions and form one chain, 3 - 0 - 1 - 2.
    SetField(*points[0], "neighbors", std::vector<Ref<PathWaypoint>> {points[1], points[3]});
    SetField(*points[1], "neighbors", std::vector<Ref<PathWaypoint>> {points[0], points[2]});
    SetField(*points[2], "neighbors", std::vector<Ref<PathWaypoint>> {points[1]});
    SetField(*points[3], "neighbors", std::vector<Ref<PathWaypoint>> {points[0]});

    EXPECT_EQ(PathWaypoint::Instances().size(), 4u);
    // Offsets of 30 and 40 give exactly 50. The call also fills the cache before the nodes move.
    EXPECT_FLOAT_EQ(points[0]->GetDistance(*points[1]), 50);
    // Cached: moving the node does not change the answer, for a non-neighbour too.
    EXPECT_FLOAT_EQ(points[0]->GetDistance(*points[2]), std::hypot(30.f, 100.f));
    points[2]->Transform().SetPosition({0, 0, 1000});
    points[1]->Transform().SetPosition({0, 0, 1000});
    // Measured again, both distances would now be 1000.
    EXPECT_FLOAT_EQ(points[0]->GetDistance(*points[1]), 50);
    EXPECT_FLOAT_EQ(points[0]->GetDistance(*points[2]), std::hypot(30.f, 100.f));
    // The estimate caches only for a neighbour.
    EXPECT_FLOAT_EQ(points[0]->GetHeuristicDistanceEstimate(*points[1]), 50);
    // This pair is not linked, so the answer uses the moved node: 200 along x and 1000 along z.
    EXPECT_FLOAT_EQ(points[3]->GetHeuristicDistanceEstimate(*points[2]), std::hypot(200.f, 1000.f));

    const auto route = Kestrum::Pathfinding::FindPath<PathWaypoint>(*points[3], *points[2]);
    ASSERT_TRUE(route.has_value());
    // The chain allows one route, 3, 0, 1, 2, with both ends included.
    ASSERT_EQ(route->size(), 4u);
    EXPECT_EQ((*route)[1], points[0].Get());

    Engine::Destroy(points[3]);
    // The frame lets the destruction finish before the neighbours are read.
    fixture.Frames(1);
    ASSERT_EQ(points[0]->Neighbors().size(), 1u);
    EXPECT_EQ(points[0]->Neighbors()[0], static_cast<Kestrum::Pathfinding::IPathNode*>(points[1].Get()));
}

TEST(Water, DrinkPointsAreTheChildrenListedOnceAndHeldByOne)
{
    KestrumFixture fixture;
    int spawned = 0;
    Engine::Subscriber listener;
    // The event is static and not tied to one pond, so the counter sees both Water components made
    // here.
    Water::spawnEvent.Add(&listener, [&spawned](Water&) { ++spawned; });

    Ref<Object> dry = Child("Dry", {});
    Ref<Water> empty = dry->AddComponent<Water>();
    EXPECT_FALSE(empty->HaveDrinkPoints());
    EXPECT_EQ(spawned, 1);

    Ref<Object> pond = Child("Pond", {});
    Ref<Engine::BoxCollider> box = pond->AddComponent<Engine::BoxCollider>();
    Ref<Object> a = Child("A", pond);
    Child("B", pond);
    // Added after the collider and the two children, because Water gathers them when it is added.
    // The "Late" child below comes too late to be listed.
    Ref<Water> water = pond->AddComponent<Water>();
    EXPECT_EQ(spawned, 2);
    EXPECT_EQ(water->Collider().Get(), box.Get());
    ASSERT_EQ(water->DrinkPoints().size(), 2u);
    EXPECT_EQ(water->DrinkPoints()[0].Point().Get(), &a->Transform());
    Child("Late", pond);
    EXPECT_EQ(water->DrinkPoints().size(), 2u);

    Ref<FamilyMemberController> first = Child("Spouse", {})->AddComponent<FamilyMemberController>();
    Ref<FamilyMemberController> second = Child("Child", {})->AddComponent<FamilyMemberController>();
    Water::DrinkPoint& point = water->DrinkPoints()[0];
    EXPECT_TRUE(point.Hold(first));
    // A held point refuses another member and keeps its first owner until Unhold.
    EXPECT_FALSE(point.Hold(second));
    EXPECT_EQ(point.Owner().Get(), first.Get());
    point.Unhold();
    EXPECT_TRUE(point.Hold(second));
    pond->SetActive(false);
    pond->SetActive(true);
    EXPECT_EQ(spawned, 2); // only the first activation
}

TEST(AnimationHashes, AreTheAnimatorsHashesOfTheNames)
{
    using H = Kestrum::AnimationHashes;
    // The table points at the constants themselves, so each one is compared with a hash computed
    // from its name at run time. A new constant needs a row here to be covered.
    const std::pair<const H::AnimationHash*, const char*> table[]
        = {{&H::idle, "Idle"}, {&H::extraIdle, "ExtraIdle"}, {&H::eat, "Eat"}, {&H::drink, "Drink"},
            {&H::meetingPlayer, "MeetingPlayer"}, {&H::takeDamage, "TakeDamage"}, {&H::eatEnter, "EatEnter"},
            {&H::eatCycle, "EatCycle"}, {&H::eatExit, "EatExit"}, {&H::drinkEnter, "DrinkEnter"},
            {&H::drinkCycle, "DrinkCycle"}, {&H::drinkExit, "DrinkExit"}, {&H::sleep, "Sleep"}};
    for (const auto& [hash, name] : table)
        EXPECT_EQ(hash->Value(), Engine::Animator::StringToHash(name)) << name;
}
