/*
 * Drives a CapsuleMover through small physics worlds and checks where it ends up, what it reports
 * touching and whether it counts as grounded. Most tests go through Walker, which adds gravity to
 * a walking velocity and turns the sum into one Move per frame, while some call Move directly to
 * look at a single displacement. The mover's position is the foot of the capsule, so standing on
 * flat ground means a height near 0. Every world is declared before the bodies and movers in it
 * and so is destroyed after them.
 */
#include "PhysicsFixtures.h"

#include "Engine/Physics/CapsuleMover.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace PhysicsFixtures;

namespace {

constexpr float FrameTime = 1.0f / 60;

/// Walks the capsule like the game does: its own gravity, a forward speed, one move per frame, and a fall
/// speed held to the height actually lost whenever something was touched.
struct Walker {
    // Held by reference: the mover must outlive the walker.
    CapsuleMover& mover;
    float gravity = 40;
    float fallSpeed = 0;

    // Move takes a displacement, not a speed, hence the factor FrameTime. Gravity is added first,
    // so a standing capsule is pressed down in each frame and keeps finding the ground.
    std::uint32_t Frame(Vector3 velocity)
    {
        fallSpeed -= gravity * FrameTime;
        const float before = mover.Position().y;
        const std::uint32_t flags = mover.Move((velocity + Vector3 {0, fallSpeed, 0}) * FrameTime);
        if (!mover.Hits().empty())
            fallSpeed = Clamp((mover.Position().y - before) / FrameTime, fallSpeed, 0.0f);
        return flags;
    }
    void Walk(Vector3 velocity, int frames)
    {
        for (int i = 0; i < frames; ++i)
            Frame(velocity);
    }
};

// Reads the contacts of the latest Move, so it has to be called before the next one.
bool Touched(const CapsuleMover& mover, const PhysicsBody* body)
{
    for (const ControllerHit& hit : mover.Hits()) {
        if (hit.body == body)
            return true;
    }
    return false;
}

} // namespace

TEST(CapsuleMoverTest, RestingOnGroundReportsTheGround)
{
    PhysicsWorld world;
    auto ground = MakeGround(world);
    CapsuleMover cat(world, {0, 0.05f, 0});
    Walker walker {cat};
    // The drop of 0.05 takes about three frames, since the steps are 0.011, 0.022 and 0.033. The
    // rest of the 30 lets the capsule settle before each frame is checked.
    walker.Walk({}, 30);
    EXPECT_TRUE(cat.IsGrounded());
    for (int i = 0; i < 120; ++i) {
        const std::uint32_t flags = walker.Frame({});
        ASSERT_TRUE(cat.IsGrounded()) << i;
        ASSERT_NE(flags & CollisionFlags::Below, 0u);
        ASSERT_TRUE(Touched(cat, ground.get())) << i;
        ASSERT_GE(cat.Position().y, -1e-4f);
        // The capsule may hover by its skin width but no higher, and the check above keeps it from
        // sinking.
        ASSERT_LE(cat.Position().y, cat.skinWidth + 1e-3f);
    }
    const ControllerHit& hit = cat.Hits().front();
    EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0, 1e-2f);

    // Even a move of nothing while standing tells of the ground.
    cat.Move({});
    EXPECT_TRUE(Touched(cat, ground.get()));
    EXPECT_TRUE(cat.IsGrounded());
}

TEST(CapsuleMoverTest, ClimbsASlopeUnderTheLimit)
{
    PhysicsWorld world;
    auto ground = MakeGround(world);
    auto ramp = MakeBody(world, ColliderShape::Mesh(RampMesh(2, 30)), {});
    CapsuleMover cat(world, {0, 0, 0});
    cat.SetSlopeLimit(45);
    Walker walker {cat};
    walker.Walk({0, 0, 6}, 120);
    // The ramp starts at z 2 and rises at 30 degrees, so at z 9 its surface is 7 x 0.577 = 4.04
    // high. Two seconds at speed 6 cover 12 units on the flat, which leaves room for the climb to
    // slow the walk.
    const float expectedHeight = (cat.Position().z - 2) * std::tan(30 * Deg2Rad);
    EXPECT_GT(cat.Position().z, 9);
    EXPECT_NEAR(cat.Position().y, expectedHeight, 0.3f);
    EXPECT_TRUE(cat.IsGrounded());
    EXPECT_TRUE(Touched(cat, ramp.get()));

    // The limit is writable: below the ramp's angle the same walk is stopped at its foot.
    PhysicsWorld strict;
    auto strictGround = MakeGround(strict);
    auto strictRamp = MakeBody(strict, ColliderShape::Mesh(RampMesh(2, 30)), {});
    CapsuleMover stopped(strict, {0, 0, 0});
    stopped.SetSlopeLimit(20);
    Walker strictWalker {stopped};
    strictWalker.Walk({0, 0, 6}, 120);
    EXPECT_LT(stopped.Position().z, 2.2f);
    EXPECT_LT(stopped.Position().y, 0.35f);
}

TEST(CapsuleMoverTest, StopsAtAWallAndAtASteeperSlope)
{
    PhysicsWorld world;
    auto ground = MakeGround(world);
    // The box is 1 thick around z 5.5, so its near face is at z 5. The capsule must stop short of
    // that by its radius of 0.5 and its skin width.
    auto wall = MakeBody(world, ColliderShape::Box({10, 4, 1}), {-6, 2, 5.5f});
    auto steep = MakeBody(world, ColliderShape::Mesh(RampMesh(2, 60)), {6, 0, 0});
    CapsuleMover toWall(world, {-6, 0, 0});
    // Both movers share one world but walk 12 units apart, so they do not meet.
    CapsuleMover toSlope(world, {6, 0, 0});
    Walker wallWalker {toWall};
    Walker slopeWalker {toSlope};
    for (int i = 0; i < 180; ++i) {
        const std::uint32_t flags = wallWalker.Frame({0, 0, 8});
        slopeWalker.Frame({0, 0, 8});
        // The wall is 4.5 units of travel away at 8/60 = 0.133 per frame, about 34 frames, so
        // contact is certain by now and must then hold in every frame.
        if (i > 60) {
            ASSERT_NE(flags & CollisionFlags::Sides, 0u) << i;
            ASSERT_TRUE(Touched(toWall, wall.get()));
        }
    }
    EXPECT_NEAR(toWall.Position().z, 5 - 0.5f - toWall.skinWidth, 0.05f);
    EXPECT_NEAR(toWall.Position().y, 0, 0.1f);
    EXPECT_TRUE(toWall.IsGrounded());
    EXPECT_LT(toSlope.Position().z, 2.3f);
    EXPECT_LT(toSlope.Position().y, 0.5f);
}

TEST(CapsuleMoverTest, SlidesDownASteepSlopeAndWalksUpAStep)
{
    PhysicsWorld world;
    auto ground = MakeGround(world);
    auto steep = MakeBody(world, ColliderShape::Mesh(RampMesh(0, 60)), {});
    // At z 3 the 60 degree ramp is 3 x 1.732 = 5.2 high, so the capsule drops about 0.8 onto it.
    // It is given no walking speed, and gravity alone has to bring it down to the foot.
    CapsuleMover cat(world, {0, 6, 3});
    Walker walker {cat};
    walker.Walk({}, 240);
    EXPECT_LT(cat.Position().z, 1);
    EXPECT_LT(cat.Position().y, 0.1f);

    PhysicsWorld stairs;
    auto floor = MakeGround(stairs);
    // The step's top is at 0.25 and its front at z 2; the ledge behind is 1 high with its front at
    // z -2. The same walk must climb the first and be stopped by the second.
    auto step = MakeBody(stairs, ColliderShape::Box({10, 0.25f, 10}), {0, 0.125f, 7});
    auto ledge = MakeBody(stairs, ColliderShape::Box({10, 1, 10}), {0, 0.5f, -7});
    CapsuleMover climber(stairs, {0, 0, 0});
    CapsuleMover blocked(stairs, {3, 0, 0});
    Walker climb {climber};
    Walker block {blocked};
    for (int i = 0; i < 120; ++i) {
        climb.Frame({0, 0, 5});
        block.Frame({0, 0, -5});
    }
    EXPECT_GT(climber.Position().z, 5);
    EXPECT_NEAR(climber.Position().y, 0.25f, 0.1f);
    EXPECT_GT(blocked.Position().z, -2.5f);
    EXPECT_NEAR(blocked.Position().y, 0, 0.1f);
}

TEST(CapsuleMoverTest, RunsOverBumpyTerrainWithoutSinkingStickingOrTakingOff)
{
    PhysicsWorld world;
    auto field = std::make_shared<HeightField>();
    field->columns = field->rows = 65;
    for (int z = 0; z < 65; ++z) {
        for (int x = 0; x < 65; ++x)
            field->heights.push_back(
                1.5f * std::sin(static_cast<float>(x) * 0.3f) * std::cos(static_cast<float>(z) * 0.25f));
    }
    auto terrain = MakeBody(world, ColliderShape::Terrain(field), {});
    // The start is above the highest bump of 1.5, and the walk in place below lets the capsule
    // land before anything is measured.
    CapsuleMover cat(world, {30, 3, 20});
    Walker walker {cat};
    walker.Walk({}, 60);
    float travelled = 0;
    // Circles of radius 12.5 about the middle of the grid, at 15 units per second.
    for (int i = 0; i < 1200; ++i) {
        const Vector3 before = cat.Position();
        // Each frame covers 15/60 = 0.25 units and turns by 0.02, which gives the radius 0.25 /
        // 0.02 = 12.5. The 1200 frames turn 24 radians, almost four rounds.
        const float heading = static_cast<float>(i) * 0.02f;
        walker.Frame(Vector3 {std::cos(heading), 0, std::sin(heading)} * 15);
        const Vector3 at = cat.Position();
        // Height is left out of the sum, so bouncing up and down cannot make up for getting stuck.
        travelled += Vector3::Distance({before.x, 0, before.z}, {at.x, 0, at.z});
        ASSERT_TRUE(cat.IsGrounded()) << i;
        ASSERT_TRUE(Touched(cat, terrain.get())) << i;
        // The terrain body sits at the origin, so world x and z can be passed to the field as they
        // are.
        ASSERT_GT(at.y - field->HeightAt(at.x, at.z), -0.02f) << i;
    }
    // The full run is 15 x 1200 / 60 = 300 units, and at least 285 of them must be covered.
    EXPECT_GT(travelled, 0.95f * 15 * 1200 * FrameTime);
}

TEST(CapsuleMoverTest, NeverPassesAThinWallAtHundredUnitsPerSecond)
{
    for (const float thickness : {0.05f, 0.01f}) {
        PhysicsWorld world;
        auto ground = MakeGround(world);
        auto wall = MakeBody(world, ColliderShape::Box({60, 6, thickness}), {0, 3, 4});
        CapsuleMover cat(world, {0, 0, 0});
        Walker walker {cat};
        for (int i = 0; i < 60; ++i) {
            // One frame covers 1.67 units, many times the wall's thickness, so testing the end
            // position alone would step over the wall.
            walker.Frame({0, 0, 100});
            ASSERT_LT(cat.Position().z, 4) << thickness << " frame " << i;
        }
        // A diagonal run glances along the wall without passing it.
        for (int i = 0; i < 20; ++i) {
            // Twenty frames move 23.3 units along x, which stays within the wall's half width of
            // 30, so the capsule cannot simply run round its end.
            walker.Frame({70, 0, 70});
            ASSERT_LT(cat.Position().z, 4) << thickness << " frame " << i;
        }
        // One huge move at once.
        cat.SetPose({0, 0, -20}, Quaternion::Identity());
        // Without the wall this move would end at z 20, well behind it.
        cat.Move({0, 0, 40});
        EXPECT_LT(cat.Position().z, 4);
    }
}

TEST(CapsuleMoverTest, TwoMovesInOneFrameTakeEffectAtOnce)
{
    PhysicsWorld world;
    auto ground = MakeGround(world);
    CapsuleMover cat(world, {0, 0, 0});
    cat.Move({0, -0.01f, 1});
    EXPECT_NEAR(cat.Position().z, 1, 1e-4f);
    cat.Move({0.5f, -0.01f, 0});
    EXPECT_NEAR(cat.Position().x, 0.5f, 1e-4f);
    BodyHit hit;
    // The world is not stepped between the moves and the ray, so the body must already stand at
    // the new place for queries.
    ASSERT_TRUE(world.Raycast({0.5f, 5, 1}, Vector3::Down(), hit, 10));
    EXPECT_EQ(hit.body, &cat.Body());
}

TEST(CapsuleMoverTest, SwitchedOffItDoesNotMoveAndIsOutOfTheWorld)
{
    PhysicsWorld world;
    auto ground = MakeGround(world);
    CapsuleMover cat(world, {0, 0, 0});
    cat.SetEnabled(false);
    EXPECT_EQ(cat.Move({0, 0, 3}), CollisionFlags::None);
    EXPECT_TRUE(cat.Position() == Vector3::Zero());
    BodyHit hit;
    // The ray goes through the place where the capsule stands and must meet the ground instead.
    EXPECT_TRUE(world.Raycast({0, 5, 0}, Vector3::Down(), hit, 10));
    EXPECT_EQ(hit.body, ground.get());
    // A pose set while switched off counts as soon as the mover is on again.
    cat.SetPose({3, 0, 0}, Quaternion::Identity());
    cat.SetEnabled(true);
    ASSERT_TRUE(world.Raycast({3, 5, 0}, Vector3::Down(), hit, 10));
    EXPECT_EQ(hit.body, &cat.Body());
}

TEST(CapsuleMoverTest, PushedOutOfWhatMovesIntoItAndHeldInsideTheWorldBounds)
{
    PhysicsWorld world;
    auto ground = MakeGround(world);
    CapsuleMover cat(world, {0, 0, 0});
    auto crate = MakeBody(world, ColliderShape::Box({2, 2, 2}), {0, 1, 1.8f}, BodyMotion::Kinematic);
    cat.Move({0, -0.01f, 0});
    EXPECT_LT(cat.Position().z, 1.8f - 1 - 0.5f + 0.01f);
    EXPECT_GE(cat.Position().y, -1e-3f);

    // Centre and size, so x ends at 10. Unhindered, the walk would go from 9 to 39.
    cat.worldBounds = Bounds({0, 0, 0}, {20, 20, 20});
    cat.SetPose({9, 0, -5}, Quaternion::Identity());
    Walker walker {cat};
    walker.Walk({30, 0, 0}, 60);
    EXPECT_LE(cat.Position().x, 10);
}
