/*
 * Checks what a PhysicsWorld answers when asked about its bodies: rays, sphere sweeps, overlaps
 * and closest points, together with the layers that filter them. Most tests place static bodies
 * through MakeBody and query at once without a step, so the answers have to follow creation, pose
 * and shape changes immediately. The two tests on layers and gravity step the world and read back
 * how the bodies moved. MakeBody hands over ownership, so its results are kept in locals even
 * where they are not read again; letting one go would destroy the body.
 */
#include "PhysicsFixtures.h"

#include <gtest/gtest.h>

#include <array>

using namespace Engine;
using namespace PhysicsFixtures;

TEST(PhysicsLayersTest, NamesMasksAndMatrix)
{
    PhysicsLayers layers;
    layers.SetLayerName(8, "Collider");
    layers.SetLayerName(9, "Trigger");
    EXPECT_EQ(layers.NameToLayer("Collider"), 8);
    EXPECT_EQ(layers.NameToLayer("Nothing"), -1);
    EXPECT_EQ(layers.NameToLayer(""), -1);
    EXPECT_EQ(layers.LayerToName(9), "Trigger");
    EXPECT_EQ(layers.LayerToName(40), "");
    // The unknown name adds no bit, so the mask is 256 + 512 = 768. The -1 that NameToLayer gives
    // for it must not end up as a shift count.
    EXPECT_EQ(layers.GetMask("Collider", "Trigger", "Nothing"), (1u << 8) | (1u << 9));

    EXPECT_TRUE(layers.Collides(8, 9));
    // Set as (9, 8) and read back as (8, 9): the matrix is symmetric, and layer 8 still collides
    // with itself.
    layers.SetCollides(9, 8, false);
    EXPECT_FALSE(layers.Collides(8, 9));
    EXPECT_TRUE(layers.Collides(8, 8));
    EXPECT_EQ(layers.CollisionMask(8) & (1u << 9), 0u);
    // -1 is what a failed name lookup returns, so it has to be accepted here and collide with
    // nothing.
    EXPECT_FALSE(layers.Collides(-1, 8));
}

TEST(PhysicsWorldTest, LayersThatDoNotCollideLetBodiesThrough)
{
    PhysicsWorld world({0, -20, 0});
    world.Layers().SetLayerName(3, "Ghost");
    // Ground and solid are given no layer, and the test counts on such bodies being on layer 0.
    world.Layers().SetCollides(0, 3, false);
    auto ground = MakeGround(world);
    auto solid = MakeBody(world, ColliderShape::Sphere(0.5f), {-2, 1, 0}, BodyMotion::Dynamic);
    auto ghost = MakeBody(world, ColliderShape::Sphere(0.5f), {2, 1, 0}, BodyMotion::Dynamic);
    // The layer is changed after the body was created, and the first step must already respect it.
    ghost->SetLayer(3);
    for (int i = 0; i < 100; ++i)
        world.Step();
    // The solid sphere rests at its radius above the slab's top, while the ghost ends far below
    // the slab, whose underside is at y = -1.
    EXPECT_NEAR(solid->Position().y, 0.5f, 0.05f);
    EXPECT_LT(ghost->Position().y, -5);
}

TEST(PhysicsWorldTest, GravityIsConfigured)
{
    PhysicsWorld world({0, -20, 0});
    auto ball = MakeBody(world, ColliderShape::Sphere(0.5f), {0, 10, 0}, BodyMotion::Dynamic);
    world.Step();
    // Starting from rest, one step adds exactly gravity times FixedStep, so this also rules out
    // noticeable damping.
    EXPECT_NEAR(ball->Velocity().y, -20 * PhysicsWorld::FixedStep, 1e-4f);
    world.SetGravity({0, 0, 0});
    // Without this reset the ball would keep the speed from the first step and hide whether the
    // new gravity applies.
    ball->SetVelocity({});
    world.Step();
    EXPECT_NEAR(ball->Velocity().y, 0, 1e-6f);
}

struct GroundCase {
    const char* name;
    ColliderShape shape;
    Vector3 position;
};

// The parameter is an index into the cases array built inside the test.
class RayAtGroundLevel : public testing::TestWithParam<int> { };

TEST_P(RayAtGroundLevel, HitsAtDistanceZero)
{
    // All three surfaces lie at y = 0 and reach from -20 to 20 in x and z. Box and mesh are
    // centred on their position, but a terrain starts at its corner and therefore sits at (-20, 0,
    // -20).
    const std::array<GroundCase, 3> cases {{
        {"box", ColliderShape::Box({40, 1, 40}), {0, -0.5f, 0}},
        {"mesh", ColliderShape::Mesh(FlatMesh(0)), {}},
        {"terrain", ColliderShape::Terrain(FlatField(0)), {-20, 0, -20}},
    }};
    const GroundCase& ground = cases[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(ground.name);
    PhysicsWorld world;
    auto body = MakeBody(world, ground.shape, ground.position);

    // The ray starts on the surface itself, where rounding could let it slip through. x = 0 also
    // falls on a grid line of the terrain, since -20 + 5 * 4 = 0.
    for (float x : {-7.3f, 0.0f, 3.1f}) {
        BodyHit hit;
        ASSERT_TRUE(world.Raycast({x, 0, 1.7f}, Vector3::Down(), hit, 10));
        EXPECT_EQ(hit.body, body.get());
        EXPECT_NEAR(hit.distance, 0, 1e-3f);
        EXPECT_NEAR(hit.point.y, 0, 1e-3f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    }
    BodyHit above;
    ASSERT_TRUE(world.Raycast({1, 5, 1}, Vector3::Down(), above, 10));
    EXPECT_NEAR(above.distance, 5, 1e-3f);
    EXPECT_TRUE(above.point == Vector3(1, 0, 1));
}

// The values must stay within the cases array; a fourth ground needs a larger array and another
// index here.
INSTANTIATE_TEST_SUITE_P(PhysicsGrounds, RayAtGroundLevel, testing::Values(0, 1, 2));

TEST(PhysicsWorldTest, RayMissTriggersAndMasks)
{
    PhysicsWorld world;
    world.Layers().SetLayerName(5, "Trigger");
    auto ground = MakeGround(world);
    auto trigger = MakeBody(world, ColliderShape::Box({2, 2, 2}), {0, 3, 0}, BodyMotion::Static, true);
    trigger->SetLayer(5);

    BodyHit hit;
    // A stale value is put in on purpose: a miss has to clear the hit and not leave the old
    // distance behind.
    hit.distance = 7;
    EXPECT_FALSE(world.Raycast({0, 10, 0}, Vector3::Up(), hit, 100));
    EXPECT_TRUE(hit.point.ExactlyEquals(Vector3::Zero()));
    EXPECT_EQ(hit.distance, 0);
    EXPECT_EQ(hit.body, nullptr);
    // The trigger's top is at y = 4, 6 below the start, so a limit of 5.5 falls just short.
    EXPECT_FALSE(world.Raycast({0, 10, 0}, Vector3::Down(), hit, 5.5f));

    ASSERT_TRUE(world.Raycast({0, 10, 0}, Vector3::Down(), hit, 100));
    EXPECT_EQ(hit.body, trigger.get());
    EXPECT_NEAR(hit.distance, 6, 1e-3f);
    ASSERT_TRUE(world.Raycast({0, 10, 0}, Vector3::Down(), hit, 100, PhysicsLayers::AllLayers, QueryTriggers::Ignore));
    EXPECT_EQ(hit.body, ground.get());
    // Clearing the trigger's layer bit has the same effect as ignoring triggers: the ray goes on
    // to the slab.
    ASSERT_TRUE(world.Raycast({0, 10, 0}, Vector3::Down(), hit, 100, ~PhysicsLayers::MaskOf(5)));
    EXPECT_EQ(hit.body, ground.get());
    EXPECT_FALSE(world.Raycast({0, 10, 0}, Vector3::Down(), hit, 100, 0));
    // A zero direction cannot be normalised and counts as a miss.
    EXPECT_FALSE(world.Raycast({0, 10, 0}, Vector3::Zero(), hit, 100));
}

TEST(PhysicsWorldTest, UnboundedQueriesFromFarAwayStillHit)
{
    PhysicsWorld world;
    auto terrain = MakeBody(world, ColliderShape::Terrain(FlatField(0)), {-20, 0, -20});
    auto box = MakeBody(world, ColliderShape::Box({2, 2, 2}), {0, 1, 0});
    BodyHit hit;
    ASSERT_TRUE(world.Raycast({-5000, 1, 0}, Vector3::Right(), hit));
    EXPECT_EQ(hit.body, box.get());
    // The near face of the box is at x = -1, hence 4999. The tolerance is wider than elsewhere
    // because floats are coarser at this range.
    EXPECT_NEAR(hit.distance, 4999, 0.05f);
    // The ray drops 0.02 for each unit of x, so from y = 0.5 it lands after 25 units, at x = -5.
    // At z = 10 it passes well beside the box.
    ASSERT_TRUE(world.Raycast({-30, 0.5f, 10}, {1, -0.02f, 0}, hit));
    EXPECT_EQ(hit.body, terrain.get());
    EXPECT_NEAR(hit.point.x, -5, 0.01f);
    EXPECT_FALSE(world.Raycast({-5000, 1, 0}, Vector3::Left(), hit));
    EXPECT_FALSE(world.Raycast({-5000, 100, 0}, Vector3::Right(), hit));
    // At y = 1 the sphere's underside stays 0.5 above the terrain, so the box is the one hit. The
    // centre stops at x = 1.5, which is 3000 - 1.5 = 2998.5 away.
    const auto hits = world.SphereCastAll({3000, 1, 0}, 0.5f, Vector3::Left(), Infinity);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].body, box.get());
    EXPECT_NEAR(hits[0].distance, 2998.5f, 0.05f);
}

TEST(PhysicsWorldTest, QueriesSeePosesSetThisFrame)
{
    PhysicsWorld world;
    auto box = MakeBody(world, ColliderShape::Box({1, 1, 1}), {0, 0, 0});
    box->SetPose({10, 0, 0}, Quaternion::Identity());
    BodyHit hit;
    // No step has run since SetPose, yet the old place must be empty and the new one occupied.
    EXPECT_FALSE(world.Raycast({0, 5, 0}, Vector3::Down(), hit, 10));
    EXPECT_TRUE(world.Raycast({10, 5, 0}, Vector3::Down(), hit, 10));
    EXPECT_EQ(world.OverlapSphere({10, 0, 0}, 0.1f).size(), 1u);
}

TEST(PhysicsWorldTest, SphereSweepFindsAllHitsAndStartsInsideAtZero)
{
    PhysicsWorld world;
    auto inside = MakeBody(world, ColliderShape::Box({2, 2, 2}), {0, 0, 0});
    auto near = MakeBody(world, ColliderShape::Box({1, 1, 1}), {0, 0, 5});
    auto far = MakeBody(world, ColliderShape::Sphere(1), {0, 0, 10});
    auto aside = MakeBody(world, ColliderShape::Box({1, 1, 1}), {5, 0, 5});

    // Hits come nearest first, and the distance is how far the sphere's centre travels: 4.5 - 0.5
    // = 4 for the near box and 10 - 1 - 0.5 = 8.5 for the far sphere. The box at x = 5 is out of
    // its path.
    const auto hits = world.SphereCastAll({0, 0, 0}, 0.5f, Vector3::Forward(), 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].body, inside.get());
    EXPECT_EQ(hits[0].distance, 0);
    // A sweep that starts inside a body has no surface to take a normal from, so it reports the
    // reverse of its direction.
    EXPECT_TRUE(hits[0].normal == Vector3::Back());
    EXPECT_EQ(hits[1].body, near.get());
    EXPECT_NEAR(hits[1].distance, 4, 1e-2f);
    EXPECT_NEAR(hits[1].normal.z, -1, 1e-3f);
    EXPECT_NEAR(hits[1].point.z, 4.5f, 1e-2f);
    EXPECT_EQ(hits[2].body, far.get());
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-2f);

    EXPECT_EQ(world.SphereCastAll({0, 0, 0}, 0.5f, Vector3::Forward(), 3).size(), 1u);
}

TEST(PhysicsWorldTest, BoxOverlapReturnsTriggersAndFillsAFixedBuffer)
{
    PhysicsWorld world;
    auto a = MakeBody(world, ColliderShape::Box({1, 1, 1}), {0, 0, 0});
    auto trigger = MakeBody(world, ColliderShape::Sphere(0.5f), {1, 0, 0}, BodyMotion::Static, true);
    auto c = MakeBody(world, ColliderShape::Capsule(0.5f, 2), {-1, 0, 0});
    auto outside = MakeBody(world, ColliderShape::Box({1, 1, 1}), {0, 0, 3});

    // The second argument holds half sizes, so the box reaches from -1.2 to 1.2 in x.
    const auto all = world.OverlapBox({0, 0, 0}, {1.2f, 0.5f, 0.5f}, Quaternion::Identity());
    // Comparing whole vectors pins the order as well, here the order of creation.
    EXPECT_EQ(all, (std::vector<PhysicsBody*> {a.get(), trigger.get(), c.get()}));
    EXPECT_EQ(world
                  .OverlapBox({0, 0, 0}, {1.2f, 0.5f, 0.5f}, Quaternion::Identity(), PhysicsLayers::AllLayers,
                      QueryTriggers::Ignore)
                  .size(),
        2u);

    std::array<PhysicsBody*, 2> buffer {};
    // Three bodies match but the buffer holds two, so the result is the number written. Which two
    // they are is left open.
    EXPECT_EQ(world.OverlapBox({0, 0, 0}, {1.2f, 0.5f, 0.5f}, Quaternion::Identity(), buffer), 2);
    EXPECT_NE(buffer[0], buffer[1]);

    // A box turned by 45 degrees about y reaches out to its corner.
    const Quaternion turn = Quaternion::Euler(0, 45, 0);
    // The corner reaches z = 1.9 + 0.707 = 2.607, past the face of the outside box at 2.5;
    // unturned, the box ends at 2.4.
    EXPECT_EQ(world.OverlapBox({0, 0, 1.9f}, {0.5f, 0.5f, 0.5f}, turn).size(), 1u);
    EXPECT_EQ(world.OverlapBox({0, 0, 1.9f}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity()).size(), 0u);
    EXPECT_EQ(world.OverlapSphere({0, 0, 1.9f}, 0.7f), (std::vector<PhysicsBody*> {outside.get()}));
}

TEST(PhysicsBodyTest, ClosestPointOnEachShape)
{
    PhysicsWorld world;
    // Query and expected point are relative to the body, which the loop places at (1, 1, 1) so
    // that a forgotten translation shows up.
    struct Case {
        ColliderShape shape;
        Vector3 query;
        Vector3 expected;
    };
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // Points inside a solid come back unchanged. The third box is offset by 3 within its body, so
    // its top is at 3 + 1 = 4. A capsule's second number is its full height: 3 puts the tip at
    // 1.5.
    const std::vector<Case> cases {
        {ColliderShape::Box({2, 2, 2}), {5, 0.5f, 0}, {1, 0.5f, 0}},
        {ColliderShape::Box({2, 2, 2}), {0.3f, -0.2f, 0.1f}, {0.3f, -0.2f, 0.1f}},
        {ColliderShape::Box({2, 2, 2}, {0, 3, 0}), {0, 10, 0}, {0, 4, 0}},
        {ColliderShape::Sphere(2), {0, 0, 10}, {0, 0, 2}},
        {ColliderShape::Sphere(2), {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}},
        {ColliderShape::Capsule(0.5f, 3), {0, 10, 0}, {0, 1.5f, 0}},
        {ColliderShape::Capsule(0.5f, 3), {3, 0.7f, 0}, {0.5f, 0.7f, 0}},
        {ColliderShape::Mesh(FlatMesh(0)), {3, 4, -2}, {3, 0, -2}},
    };
    for (const Case& c : cases) {
        auto body = MakeBody(world, c.shape, {1, 1, 1});
        EXPECT_TRUE(body->ClosestPoint(c.query + Vector3(1, 1, 1)) == c.expected + Vector3(1, 1, 1))
            << static_cast<int>(c.shape.kind) << " at " << c.query.x << "," << c.query.y << "," << c.query.z;
    }
    // A long box turned a quarter about y lies along z.
    auto turned = MakeBody(world, ColliderShape::Box({4, 1, 1}), {}, BodyMotion::Static, false, turn);
    EXPECT_TRUE(turned->ClosestPoint({0, 0, 9}) == Vector3(0, 0, 2));
    auto terrain = MakeBody(world, ColliderShape::Terrain(FlatField(2)), {-20, 0, -20});
    EXPECT_TRUE(terrain->ClosestPoint({3, 8, 3}) == Vector3(3, 2, 3));
    // Below the terrain's surface counts as inside, so the point is returned as it is.
    EXPECT_TRUE(terrain->ClosestPoint({3, 1, 3}) == Vector3(3, 1, 3));
}

TEST(PhysicsBodyTest, SizeIsReadableWhileDisabledAndWritableAtRunTime)
{
    PhysicsWorld world;
    auto box = MakeBody(world, ColliderShape::Box({1, 1, 1}), {});
    box->SetEnabled(false);
    EXPECT_TRUE(box->Shape().size == Vector3(1, 1, 1));
    EXPECT_TRUE(world.OverlapSphere({0, 0, 0}, 0.1f).empty());
    ColliderShape bigger = box->Shape();
    bigger.size = {6, 1, 1};
    // The new size is given while the box is off and has to take hold once it is enabled. Six
    // wide, it reaches x = 3 and covers the probe at 2.8.
    box->SetShape(bigger);
    EXPECT_TRUE(box->Shape().size == Vector3(6, 1, 1));
    box->SetEnabled(true);
    EXPECT_EQ(world.OverlapSphere({2.8f, 0, 0}, 0.1f).size(), 1u);
    bigger.size = {1, 1, 1};
    box->SetShape(bigger);
    // This time the shape changes on an enabled body, and both the query and the bounds follow
    // without a step.
    EXPECT_TRUE(world.OverlapSphere({2.8f, 0, 0}, 0.1f).empty());
    EXPECT_NEAR(box->WorldBounds().Size().x, 1, 1e-3f);
}
