/*
 * Drives a PhysicsWorld one step at a time and checks which trigger and collision events reach its
 * two callbacks. EventLog installs itself as both handlers, tallies what arrives, and offers
 * checks that clear the tally, step once and compare. The tests set poses or switch bodies on and
 * off between steps, then state which phase the next step must deliver to both sides of a pair.
 * Two of them swap in handlers that destroy, freeze or disable bodies in the middle of delivery.
 * The last two look at motion instead of events: the reuse of a disabled body, and fast spheres
 * against a thin wall.
 */
#include "PhysicsFixtures.h"

#include "Engine/Physics/CapsuleMover.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace Engine;
using namespace PhysicsFixtures;

namespace {

/// Counts events per (phase, receiving body, other body) for one step at a time.
struct EventLog {
    // The receiving body comes before the other one in the key, so one contact between a and b
    // fills two entries, (phase, a, b) and (phase, b, a). The pointers serve as keys and are not
    // followed here.
    std::map<std::tuple<ContactPhase, PhysicsBody*, PhysicsBody*>, int> counts;
    // Unlike counts, this list is not emptied by the Expect helpers; it keeps growing over all the
    // steps of a test.
    std::vector<CollisionEvent> collisions;

    // Both handlers capture this, so the log has to stay at its address for as long as the world
    // may call them. They share one tally, which is why Total covers triggers and collisions
    // together.
    void Attach(PhysicsWorld& world)
    {
        world.onTrigger = [this](const TriggerEvent& e) { ++counts[{e.phase, e.self, e.other}]; };
        world.onCollision = [this](const CollisionEvent& e) {
            ++counts[{e.phase, e.self, e.other}];
            collisions.push_back(e);
        };
    }
    int Count(ContactPhase phase, PhysicsBody* self, PhysicsBody* other) const
    {
        // Looking up with find keeps the method const and avoids adding a zero entry for each pair
        // that is asked about.
        const auto found = counts.find({phase, self, other});
        return found == counts.end() ? 0 : found->second;
    }
    int Total() const
    {
        int total = 0;
        for (const auto& entry : counts)
            total += entry.second;
        return total;
    }
    /// Steps once and checks that exactly this phase reached both sides of the pair, once each.
    void ExpectStep(PhysicsWorld& world, ContactPhase phase, PhysicsBody* a, PhysicsBody* b)
    {
        counts.clear();
        world.Step();
        EXPECT_EQ(Count(phase, a, b), 1);
        EXPECT_EQ(Count(phase, b, a), 1);
        // With one event counted on each side, a total of 2 leaves no room for another phase,
        // another pair or a repeat.
        EXPECT_EQ(Total(), 2);
    }
    void ExpectQuietStep(PhysicsWorld& world)
    {
        counts.clear();
        world.Step();
        EXPECT_EQ(Total(), 0);
    }
};

} // namespace

// The trigger spans z from -1 to 1. The visitor starts out of reach at z = 5, and at z = -0.2 it
// covers -0.7 to 0.3, which touches the trigger but neither the wall (from 0.5) nor the second
// trigger (from 1.2).
TEST(PhysicsEventTest, TriggerEntersStaysAndExitsOncePerPairPerStep)
{
    PhysicsWorld world;
    EventLog log;
    log.Attach(world);
    auto trigger = MakeBody(world, ColliderShape::Box({2, 2, 2}), {}, BodyMotion::Static, true);
    auto visitor = MakeBody(world, ColliderShape::Sphere(0.5f), {0, 0, 5}, BodyMotion::Kinematic);
    // Solid neighbours and a second static trigger must not add pairs of their own.
    auto wall = MakeBody(world, ColliderShape::Box({2, 2, 2}), {0, 0, 1.5f});
    auto staticTrigger = MakeBody(world, ColliderShape::Box({2, 2, 2}), {0, 0, 2.2f}, BodyMotion::Static, true);

    // The wall already overlaps both triggers here, so this step shows that pairs of static bodies
    // raise nothing.
    log.ExpectQuietStep(world);
    visitor->SetPose({0, 0, -0.2f}, Quaternion::Identity());
    // The quiet step left the tally empty, so the counts below belong to this step alone.
    world.Step();
    EXPECT_EQ(log.Count(ContactPhase::Enter, visitor.get(), trigger.get()), 1);
    EXPECT_EQ(log.Count(ContactPhase::Enter, trigger.get(), visitor.get()), 1);
    log.ExpectStep(world, ContactPhase::Stay, trigger.get(), visitor.get());
    visitor->SetPose({0, 0, -5}, Quaternion::Identity());
    log.ExpectStep(world, ContactPhase::Exit, trigger.get(), visitor.get());
    // An exit is told once; the step after it is silent.
    log.ExpectQuietStep(world);
}

TEST(PhysicsEventTest, TriggerMovedByHandFindsAStandingCharacter)
{
    PhysicsWorld world;
    EventLog log;
    log.Attach(world);
    auto ground = MakeGround(world);
    CapsuleMover cat(world, {0, 0, 0});
    auto trigger = MakeBody(world, ColliderShape::Box({2, 2, 2}), {10, 1, 0}, BodyMotion::Static, true);
    // The cat stands on the ground and the trigger's lower face touches the slab, yet neither may
    // raise an event.
    log.ExpectQuietStep(world);
    // Only the trigger moves, so the overlap has to be found even though the character stays where
    // it is.
    trigger->SetPose({0, 1, 0}, Quaternion::Identity());
    log.ExpectStep(world, ContactPhase::Enter, trigger.get(), &cat.Body());
}

TEST(PhysicsEventTest, TeleportSendsExitsAndReactivationEntersAnew)
{
    PhysicsWorld world;
    EventLog log;
    log.Attach(world);
    auto water = MakeBody(world, ColliderShape::Box({4, 4, 4}), {}, BodyMotion::Static, true);
    CapsuleMover cat(world, {0, -1, 0});
    log.ExpectStep(world, ContactPhase::Enter, water.get(), &cat.Body());

    // Switched off, placed elsewhere, switched on: the step tells of the exit.
    cat.SetEnabled(false);
    // No step runs between switching off and on, so the exit can only come from the next step,
    // although the cat is enabled again by then.
    cat.SetPose({50, 0, 0}, Quaternion::Identity());
    cat.SetEnabled(true);
    log.ExpectStep(world, ContactPhase::Exit, water.get(), &cat.Body());
    log.ExpectQuietStep(world);

    // Placed back inside the same way: it enters.
    cat.SetEnabled(false);
    cat.SetPose({0, -1, 0}, Quaternion::Identity());
    cat.SetEnabled(true);
    log.ExpectStep(world, ContactPhase::Enter, water.get(), &cat.Body());

    // A trigger switched off and on while the cat stays inside: exit, then a fresh enter.
    water->SetEnabled(false);
    water->SetEnabled(true);
    log.counts.clear();
    // ExpectStep does not fit here, because exit and enter both arrive in this one step and would
    // exceed its total of 2.
    world.Step();
    EXPECT_EQ(log.Count(ContactPhase::Exit, &cat.Body(), water.get()), 1);
    EXPECT_EQ(log.Count(ContactPhase::Enter, &cat.Body(), water.get()), 1);
    EXPECT_EQ(log.Count(ContactPhase::Stay, &cat.Body(), water.get()), 0);
    log.ExpectStep(world, ContactPhase::Stay, water.get(), &cat.Body());
}

TEST(PhysicsEventTest, DestroyedBodiesAreNeverReported)
{
    PhysicsWorld world;
    EventLog log;
    log.Attach(world);
    auto trigger = MakeBody(world, ColliderShape::Box({2, 2, 2}), {}, BodyMotion::Static, true);
    auto first = MakeBody(world, ColliderShape::Sphere(0.5f), {}, BodyMotion::Kinematic);
    auto second = MakeBody(world, ColliderShape::Sphere(0.5f), {0.2f, 0, 0}, BodyMotion::Kinematic);
    // The first handler destroys the other visitor; its events of this step are dropped.
    world.onTrigger = [&](const TriggerEvent& e) {
        // This handler replaces the one from Attach, so it has to do the counting itself.
        ++log.counts[{e.phase, e.self, e.other}];
        // True when the trigger is told about the first visitor, in the second step too; second is
        // empty by then and the reset does nothing.
        if (e.other == first.get())
            second.reset();
    };
    world.Step();
    // The two events are both sides of the trigger and first pair. This also relies on that pair
    // being delivered ahead of the one with second, whose enters would otherwise be counted before
    // it is destroyed.
    EXPECT_EQ(log.Total(), 2);
    log.counts.clear();
    world.Step();
    // Two stays for the remaining pair, and no exit on behalf of the destroyed body.
    EXPECT_EQ(log.Total(), 2);
}

TEST(PhysicsEventTest, CollisionNormalsPointAtTheReceiver)
{
    PhysicsWorld world({0, -20, 0});
    EventLog log;
    log.Attach(world);
    auto ground = MakeGround(world);
    auto ball = MakeBody(world, ColliderShape::Sphere(0.5f), {0, 2, 0}, BodyMotion::Dynamic);
    int steps = 0;
    // The limit of 100 steps keeps a missing contact from looping forever; the assertion below
    // then fails instead.
    while (log.Count(ContactPhase::Enter, ball.get(), ground.get()) == 0 && steps++ < 100)
        world.Step();
    ASSERT_EQ(log.Count(ContactPhase::Enter, ball.get(), ground.get()), 1);
    for (int i = 0; i < 20; ++i)
        world.Step();
    EXPECT_EQ(log.Count(ContactPhase::Enter, ball.get(), ground.get()), 1);
    // The tally has not been cleared since the start. One of the 20 steps may pass without a stay,
    // but a second enter may not occur.
    EXPECT_GE(log.Count(ContactPhase::Stay, ball.get(), ground.get()), 19);
    for (const CollisionEvent& e : log.collisions) {
        ASSERT_FALSE(e.contacts.empty());
        // The ball lies above the slab, so its own events carry a normal of +1 in y, while the
        // slab gets the same contact with -1.
        const float expected = e.self == ball.get() ? 1.0f : -1.0f;
        for (const ContactPoint& contact : e.contacts)
            EXPECT_NEAR(contact.normal.y, expected, 1e-3f);
    }
}

TEST(PhysicsEventTest, KinematicAndColliderSwitchInsideACollisionHandler)
{
    PhysicsWorld world({0, -20, 0});
    auto ground = MakeGround(world);
    auto ball = MakeBody(world, ColliderShape::Sphere(0.5f), {0, 2, 0}, BodyMotion::Dynamic);
    auto other = MakeBody(world, ColliderShape::Sphere(0.5f), {3, 2, 0}, BodyMotion::Dynamic);
    world.onCollision = [&](const CollisionEvent& e) {
        // Acting on Enter alone keeps the other phases of these pairs from switching the bodies
        // again.
        if (e.phase != ContactPhase::Enter)
            return;
        if (e.self == ball.get())
            ball->SetKinematic(true);
        if (e.self == other.get())
            other->SetEnabled(false);
    };
    for (int i = 0; i < 100; ++i)
        world.Step();
    ASSERT_TRUE(ball->IsKinematic());
    EXPECT_FALSE(other->Enabled());
    const Vector3 held = ball->Position();
    for (int i = 0; i < 10; ++i)
        world.Step();
    // Gravity is still on, so a ball left dynamic or given leftover speed could drift during these
    // ten steps.
    EXPECT_TRUE(ball->Position() == held);

    // A velocity set right after turning dynamic moves the body at the next step.
    world.onCollision = nullptr;
    // The handler is removed first, since a new Enter would turn the ball kinematic again.
    ball->SetKinematic(false);
    ball->SetVelocity({0, 10, 0});
    EXPECT_NEAR(ball->Velocity().y, 10, 1e-5f);
    world.Step();
    EXPECT_GT(ball->Position().y, held.y + 0.15f);
}

TEST(PhysicsEventTest, PooledBodyStartsFromRestAtItsPose)
{
    PhysicsWorld world({0, -20, 0});
    auto ball = MakeBody(world, ColliderShape::Sphere(0.5f), {0, 50, 0}, BodyMotion::Dynamic);
    ball->SetVelocity({30, 0, 0});
    for (int i = 0; i < 10; ++i)
        world.Step();
    ball->SetEnabled(false);
    ball->SetPose({-10, 20, 5}, Quaternion::Identity());
    ball->SetEnabled(true);
    // Switching off and on must drop the earlier speed of 30; otherwise x would move by 30 *
    // FixedStep in the next step.
    EXPECT_TRUE(ball->Velocity() == Vector3::Zero());
    world.Step();
    EXPECT_NEAR(ball->Position().x, -10, 1e-5f);
    EXPECT_NEAR(ball->Position().z, 5, 1e-5f);
    EXPECT_NEAR(ball->Velocity().y, -20 * PhysicsWorld::FixedStep, 1e-4f);
}

TEST(PhysicsEventTest, HundredFastSpheresDoNotTunnel)
{
    PhysicsWorld world({0, 0, 0});
    // The wall is 0.1 thick, which a ball at 40 units per second crosses in 0.0025 s.
    auto wall = MakeBody(world, ColliderShape::Box({30, 30, 0.1f}), {0, 0, 10});
    std::vector<std::unique_ptr<PhysicsBody>> balls;
    for (int i = 0; i < 100; ++i) {
        // Columns and rows lie 1 apart, so balls of radius 0.1 do not touch. The z offset varies
        // where a step ends relative to the wall: i = 23 gives x = -1.5, y = -2.5 and z = 0.74.
        const Vector3 start {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 4.5f, 0.37f * (i % 7)};
        balls.push_back(MakeBody(world, ColliderShape::Sphere(0.1f), start, BodyMotion::Dynamic));
        balls.back()->SetVelocity({0, 0, 40});
    }
    for (int i = 0; i < 60; ++i)
        world.Step();
    for (const auto& ball : balls)
        EXPECT_LT(ball->Position().z, 10) << ball->Id();
}
