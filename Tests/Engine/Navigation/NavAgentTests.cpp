/*
 * Drives navigation agents and obstacles directly on a NavMeshWorld, without scene objects, and
 * checks how they move and where they end up. A typical test builds the fixture world, places an
 * agent, gives it a destination and steps the world until a condition holds, then compares
 * position, velocity, remaining distance and path status. Order matters: a velocity or a hand-made
 * position is written before the Update that acts on it. The coordinates refer to the fixture
 * mesh, which has a floor with a wall, a second floor across a gap joined by an off-mesh link, and
 * an island that no path reaches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Navigation/NavObstacle.h"
#include "NavigationFixture.h"

using namespace Engine;
using NavFixture::frame;
using NavFixture::MakeAgent;
using NavFixture::MakeWorld;
using NavFixture::RunUntil;

namespace {

// Both conditions are needed, because a stopped agent has zero velocity yet keeps its path. An
// agent that was never given a destination passes as well, so callers set one first.
bool Arrived(const NavAgent& agent) { return !agent.HasPath() && agent.Velocity().ExactlyEquals(Vector3::Zero()); }

// The squared limit of 1e-10 allows a distance of 1e-5, while the remaining distance and both
// velocities must be exactly zero. The position is compared with the caller's end and with the
// agent's own PathEnd, so the two must also agree with each other.
void ExpectArrivedExactly(const NavAgent& agent, Vector3 end)
{
    EXPECT_LT(Vector3::SqrDistance(agent.Position(), end), 1e-10f);
    EXPECT_LT(Vector3::SqrDistance(agent.Position(), agent.PathEnd()), 1e-10f);
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_TRUE(agent.Velocity().ExactlyEquals(Vector3::Zero()));
    EXPECT_TRUE(agent.DesiredVelocity().ExactlyEquals(Vector3::Zero()));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NE(agent.PathStatus(), NavMeshPathStatus::PathInvalid);
}

/// The point of the mesh below a position, to compare against agents' positions.
Vector3 OnMesh(const NavMeshWorld& world, Vector3 at)
{
    NavMeshHit hit;
    // A fatal assertion is not possible here, since gtest allows those only in functions returning
    // void. A miss is recorded as a failure and the hit's position is still returned.
    EXPECT_TRUE(world.SamplePosition(at, hit, 1, NavMeshArea::AllAreas));
    return hit.position;
}

} // namespace

TEST(NavAgentArrival, EndsExactlyOnThePathEndWithAndWithoutBraking)
{
    struct Case {
        bool autoBraking;
        float speed, acceleration;
    };
    // The last row is the hard one: reaching 7.3 units/s at 2 units/s^2 takes 3.65 s and about
    // 13.3 units, less than the path's length of over 15. The agent can therefore come in fast
    // with braking off and must still end on the point.
    for (Case c : {Case {true, 3.5f, 8}, {false, 3.5f, 8}, {true, 10, 100}, {false, 7.3f, 2}}) {
        auto world = MakeWorld();
        auto agent = MakeAgent(*world, {4, 0, 2});
        agent->SetAutoBraking(c.autoBraking);
        agent->SetSpeed(c.speed);
        agent->SetAcceleration(c.acceleration);
        const Vector3 end = OnMesh(*world, {14, 0, 2});
        ASSERT_TRUE(agent->SetDestination({14, 0, 2}));
        EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
        EXPECT_GT(agent->RemainingDistance(), 15.0f); // around the wall, not 10 straight through
        RunUntil(*world, 30, [&] { return Arrived(*agent); });
        SCOPED_TRACE(c.autoBraking ? "braking" : "not braking");
        ExpectArrivedExactly(*agent, end);
        // Standing there, still given the same destination every frame, changes nothing.
        const Quaternion rotation = agent->Rotation();
        const Vector3 at = agent->Position();
        for (int i = 0; i < 10; ++i) {
            agent->SetDestination({14, 0, 2});
            world->Update(frame);
            EXPECT_TRUE(agent->Position().ExactlyEquals(at));
            EXPECT_TRUE(agent->Velocity().ExactlyEquals(Vector3::Zero()));
            EXPECT_EQ(agent->RemainingDistance(), 0.0f);
        }
        // Comparing the components directly catches even a tiny turn made while standing.
        EXPECT_TRUE(agent->Rotation().x == rotation.x && agent->Rotation().y == rotation.y
            && agent->Rotation().z == rotation.z && agent->Rotation().w == rotation.w);
    }
}

TEST(NavAgentArrival, BaseOffsetRaisesTheObjectAboveTheEnd)
{
    auto world = MakeWorld();
    auto agent = std::make_unique<NavAgent>(*world);
    agent->SetBaseOffset(0.75f);
    agent->SetPose({3, 0.75f, 3}, Quaternion::Identity());
    agent->SetEnabled(true);
    ASSERT_TRUE(agent->SetDestination({6, 0, 3}));
    RunUntil(*world, 10, [&] { return Arrived(*agent); });
    // PathEnd lies on the mesh while the position is that of the raised object, so the two must
    // differ by exactly the offset of 0.75.
    EXPECT_LT(Vector3::SqrDistance(agent->Position(), agent->PathEnd() + Vector3(0, 0.75f, 0)), 1e-10f);
}

TEST(NavAgentPath, PartialPathRemainingDistanceIsToItsOwnEnd)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {4, 0, 8});
    // The island cannot be reached, so the path stops at a mesh point on the agent's own side.
    // Destination() still returns the point asked for, whereas PathEnd() and the remaining
    // distance describe the end that can be reached.
    ASSERT_TRUE(agent->SetDestination({5, 0, 25})); // island C
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_TRUE(agent->Destination().ExactlyEquals({5, 0, 25}));
    EXPECT_LT(agent->PathEnd().z, 10.0f);
    EXPECT_NEAR(agent->RemainingDistance(), Vector3::Distance(agent->Position(), agent->PathEnd()), 1e-3f);
    EXPECT_TRUE(std::isfinite(agent->RemainingDistance()));
    RunUntil(*world, 10, [&] { return Arrived(*agent); });
    EXPECT_LT(Vector3::SqrDistance(agent->Position(), agent->PathEnd()), 1e-10f);
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
}

TEST(NavAgentPath, FirstEnableClearAndWarpLeaveNoPath)
{
    auto world = MakeWorld();
    // Having no path reads as a distance of 0 and a status other than PathInvalid. A failed
    // request is a different state, with an infinite distance and PathInvalid, and ResetPath leads
    // from that state back to this one.
    auto expectNoPath = [](const NavAgent& agent, const char* when) {
        EXPECT_FALSE(agent.HasPath()) << when;
        EXPECT_EQ(agent.RemainingDistance(), 0.0f) << when;
        EXPECT_NE(agent.PathStatus(), NavMeshPathStatus::PathInvalid) << when;
    };
    auto agent = MakeAgent(*world, {4, 0, 8});
    ASSERT_TRUE(agent->IsOnNavMesh());
    expectNoPath(*agent, "first enable");

    agent->SetDestination({100, 0, 100}); // nowhere near the mesh
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(std::isinf(agent->RemainingDistance()));
    agent->ResetPath();
    expectNoPath(*agent, "clear after an invalid path");

    agent->SetDestination({14, 0, 2});
    world->Update(frame);
    ASSERT_TRUE(agent->Warp({30, 0, 5}));
    expectNoPath(*agent, "warp");
    EXPECT_TRUE(agent->Velocity().ExactlyEquals(Vector3::Zero()));
    EXPECT_NEAR(agent->Position().x, 30, 1e-4f);
    // There is no mesh near this point, so the warp fails and the agent stays where the previous
    // warp put it.
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
    EXPECT_NEAR(agent->Position().x, 30, 1e-4f);
}

TEST(NavAgentPath, DisabledOrOffMeshAgentIgnoresCalls)
{
    auto world = MakeWorld();
    // Built directly and never enabled: size and pose are stored and can be read back, but
    // destinations and warps are refused and a written velocity has no effect.
    NavAgent disabled(*world);
    disabled.SetRadius(0.8f);
    disabled.SetHeight(1.5f);
    disabled.SetPose({4, 0, 8}, Quaternion::Identity());
    EXPECT_FALSE(disabled.SetDestination({14, 0, 2}));
    EXPECT_FALSE(disabled.Warp({30, 0, 5}));
    disabled.SetVelocity({1, 0, 0});
    world->Update(frame);
    EXPECT_FLOAT_EQ(disabled.Radius(), 0.8f);
    EXPECT_FLOAT_EQ(disabled.Height(), 1.5f);
    EXPECT_TRUE(disabled.Position().ExactlyEquals({4, 0, 8}));
    EXPECT_TRUE(disabled.Velocity().ExactlyEquals(Vector3::Zero()));
    EXPECT_FALSE(disabled.HasPath());

    // Enabling succeeds even without a mesh underneath. Such an agent refuses destinations,
    // reports an infinite remaining distance and is not moved by Update.
    auto offMesh = MakeAgent(*world, {60, 0, 60});
    EXPECT_TRUE(offMesh->Enabled());
    EXPECT_FALSE(offMesh->IsOnNavMesh());
    EXPECT_FALSE(offMesh->SetDestination({14, 0, 2}));
    EXPECT_TRUE(std::isinf(offMesh->RemainingDistance()));
    world->Update(frame);
    EXPECT_TRUE(offMesh->Position().ExactlyEquals({60, 0, 60}));
}

TEST(NavAgentSteering, StoppedAgentBrakesToExactZeroAndKeepsItsPath)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {2, 0, 8});
    agent->SetDestination({18, 0, 8});
    // The predicate never holds, so the world runs for the whole second and the agent gets up to
    // speed.
    RunUntil(*world, 1, [] { return false; });
    ASSERT_GT(agent->Velocity().Magnitude(), 3.0f);

    agent->SetStopped(true);
    // Braking from 3.5 takes 3.5 / 8, about 0.44 s. The speed has to land on exactly zero rather
    // than approach it, or this condition would not be met.
    const int frames = RunUntil(*world, 3, [&] { return agent->Velocity().ExactlyEquals(Vector3::Zero()); });
    EXPECT_LT(frames, 40); // 3.5 units/s at 8 units/s^2
    EXPECT_TRUE(agent->HasPath());
    EXPECT_TRUE(agent->DesiredVelocity().ExactlyEquals(Vector3::Zero()));
    const Vector3 stoppedAt = agent->Position();
    const float remaining = agent->RemainingDistance();

    // Setting the destination every frame neither un-stops it nor moves it.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(agent->SetDestination({18, 0, 8}));
        world->Update(frame);
    }
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_TRUE(agent->Position().ExactlyEquals(stoppedAt));
    EXPECT_FLOAT_EQ(agent->RemainingDistance(), remaining);

    // A velocity written to a stopped agent is braked away, at once with a large acceleration.
    agent->SetAcceleration(9999);
    agent->SetVelocity({3, 0, 0});
    world->Update(frame);
    EXPECT_TRUE(agent->Velocity().ExactlyEquals(Vector3::Zero()));
    EXPECT_TRUE(agent->Position().ExactlyEquals(stoppedAt));

    agent->SetAcceleration(8);
    agent->SetStopped(false);
    RunUntil(*world, 10, [&] { return Arrived(*agent); });
    ExpectArrivedExactly(*agent, OnMesh(*world, {18, 0, 8}));
}

TEST(NavAgentSteering, SettingTheDestinationEveryFrameKeepsTheVelocity)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {2, 0, 8});
    agent->SetDestination({18, 0, 8});
    RunUntil(*world, 0.5f, [] { return false; });
    for (int i = 0; i < 50; ++i) {
        const Vector3 before = agent->Velocity();
        // A target that drifts a little each frame, as a followed character does.
        EXPECT_TRUE(agent->SetDestination({18, 0, 8 - i * 0.01f}));
        // A new destination replaces the path but not the motion. If the velocity were reset here,
        // an agent chasing a moving target would start from rest each frame and hardly get
        // anywhere.
        EXPECT_TRUE(agent->Velocity().ExactlyEquals(before));
        EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
        world->Update(frame);
    }
    // The last destination was set with i = 49, so the path ends at z = 8 - 0.49 = 7.51. This
    // shows that small shifts of the target are followed and not ignored.
    EXPECT_NEAR(agent->PathEnd().z, 8 - 49 * 0.01f, 1e-3f);
}

TEST(NavAgentSteering, WrittenVelocityMovesTheAgentThatFrameOnTheMesh)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {2, 0, 8});
    agent->SetDestination({2, 0, 2});
    const Vector3 start = agent->Position();
    agent->SetVelocity({2, 0, 0});
    world->Update(frame);
    // The written 2 units/s is used as it stands for this frame, so x grows by 2 * frame and z
    // stays put, even though the path leads toward z = 2.
    EXPECT_NEAR(agent->Position().x, start.x + 2 * frame, 1e-5f);
    EXPECT_NEAR(agent->Position().z, start.z, 1e-5f);
    EXPECT_TRUE(agent->Velocity().ExactlyEquals({2, 0, 0}));
    // The desired velocity stays the path's wish: toward z = 2.
    EXPECT_LT(agent->DesiredVelocity().z, -1.0f);
    EXPECT_NEAR(agent->DesiredVelocity().x, 0, 1e-3f);

    // Written into the edge of the floor, the agent stays on the mesh.
    for (int i = 0; i < 100; ++i) {
        // The write is repeated every frame because it does not last: once the writes stop, the
        // agent goes back to steering along its path, as the end of the test shows.
        agent->SetVelocity({-5, 0, 0});
        world->Update(frame);
    }
    NavMeshHit hit;
    ASSERT_TRUE(world->SamplePosition(agent->Position(), hit, 0.01f, NavMeshArea::AllAreas));
    EXPECT_GT(agent->Position().x, 0.4f);

    // Without a write it steers by itself again.
    RunUntil(*world, 10, [&] { return Arrived(*agent); });
    ExpectArrivedExactly(*agent, OnMesh(*world, {2, 0, 2}));
}

TEST(NavAgentSteering, NegativeSpeedActsAsZero)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {2, 0, 8});
    agent->SetSpeed(-3);
    agent->SetDestination({6, 0, 8});
    const Vector3 start = agent->Position();
    RunUntil(*world, 1, [] { return false; });
    EXPECT_TRUE(agent->Position().ExactlyEquals(start));
    EXPECT_TRUE(agent->Velocity().ExactlyEquals(Vector3::Zero()));
    // The getter returns the value that was set. The negative speed is treated as zero when
    // moving, not corrected when stored.
    EXPECT_EQ(agent->Speed(), -3.0f);
}

TEST(NavAgentSteering, TurnsTowardItsMotionAndKeepsItsRotationStanding)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {2, 0, 5});
    const Quaternion standing = Quaternion::Euler(0, 45, 0);
    agent->AdoptRotation(standing);
    RunUntil(*world, 0.5f, [] { return false; });
    // Without motion there is no direction to face, so the adopted 45 degrees must survive the
    // updates.
    EXPECT_EQ(Quaternion::Angle(agent->Rotation(), standing), 0.0f);

    agent->SetAngularSpeed(360);
    agent->SetDestination({2, 0, 9}); // straight along +z
    // Turning 45 degrees at 360 per second takes 0.125 s, and walking 4 units at 3.5 units/s takes
    // over a second. After 0.6 s the agent is thus still walking but should have finished its turn
    // to +z, the identity rotation.
    RunUntil(*world, 0.6f, [] { return false; });
    EXPECT_LT(Quaternion::Angle(agent->Rotation(), Quaternion::Identity()), 1.0f);
}

TEST(NavAgentHandMoved, StoppedAgentAdoptsThePositionAndAdvancesAlongItsPath)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {4, 0, 2});
    agent->SetDestination({14, 0, 2});
    agent->SetStopped(true);
    const Vector3 firstTarget = agent->SteeringTarget();
    const float remaining = agent->RemainingDistance();

    // Carried past the wall's end, into the opening.
    agent->AdoptPosition({8.5f, 0, 8.5f});
    // Cleared after the adoption, so that only the following Update could raise the flag again.
    agent->ClearPoseChanged();
    world->Update(frame);
    EXPECT_FALSE(agent->PoseChanged()); // the object is left where it was put
    EXPECT_NEAR(agent->Position().x, 8.5f, 1e-4f);
    EXPECT_NEAR(agent->Position().z, 8.5f, 1e-4f);
    EXPECT_TRUE(agent->HasPath());
    // Being carried counts as progress on the existing path: the steering target moves on to a
    // later corner and the distance falls by more than 5, without a new call to SetDestination.
    EXPECT_FALSE(agent->SteeringTarget() == firstTarget);
    EXPECT_LT(agent->RemainingDistance(), remaining - 5);
}

TEST(NavAgentHandMoved, StoppedAgentCarriedAcrossTheLinkKeepsItsPath)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {16, 0, 5});
    agent->SetDestination({30, 0, 5});
    agent->SetStopped(true);
    // Before the move the agent steers for the near end of the link, which it would have to cross
    // to reach the second floor.
    EXPECT_LT(Vector3::Distance(agent->SteeringTarget(), NavFixture::linkStart), 0.2f);

    agent->AdoptPosition({26, 0, 5}); // past the gap, on floor B
    world->Update(frame);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_NEAR(agent->Position().x, 26, 1e-3f);
    // From x = 26 to x = 30 leaves 4 units. The link counts as passed although the agent never
    // went over it, so the target is the path's end and not the link's start.
    EXPECT_NEAR(agent->RemainingDistance(), 4, 1e-3f);
    EXPECT_NEAR(agent->SteeringTarget().x, 30, 1e-3f);

    agent->SetStopped(false);
    RunUntil(*world, 5, [&] { return Arrived(*agent); });
    ExpectArrivedExactly(*agent, OnMesh(*world, {30, 0, 5}));
}

TEST(NavAgentLink, WaitsOnTheLinkUntilCompletedAndIsNotSnappedBackAfterwards)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {16, 0, 5});
    agent->SetAutoTraverseOffMeshLink(false);
    agent->SetDestination({30, 0, 5});
    // With automatic traversal off, reaching the link parks the agent until CompleteOffMeshLink is
    // called. Its path is kept meanwhile, so it can walk on afterwards without a new destination.
    RunUntil(*world, 5, [&] { return agent->IsOnOffMeshLink(); });
    ASSERT_TRUE(agent->IsOnOffMeshLink());

    // It waits there, reporting the far end, however long it takes.
    RunUntil(*world, 1, [] { return false; });
    EXPECT_TRUE(agent->IsOnOffMeshLink());
    EXPECT_TRUE(agent->Velocity().ExactlyEquals(Vector3::Zero()));
    // Taken before the link is completed, because the current link data is no longer valid after
    // that and the arc still needs endPos.
    const OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    EXPECT_TRUE(link.valid);
    EXPECT_EQ(link.id, 7);
    EXPECT_LT(Vector3::Distance(link.endPos, NavFixture::linkEnd), 0.2f);
    EXPECT_LT(Vector3::Distance(link.startPos, NavFixture::linkStart), 0.2f);
    EXPECT_LT(Vector3::Distance(agent->Position(), NavFixture::linkStart), 0.2f);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_GT(agent->RemainingDistance(), 10.0f);

    // The logic completes the link at once, then carries the object along an arc for half a second.
    const Vector3 from = agent->Position();
    agent->CompleteOffMeshLink();
    // The repeated call finds the agent already off the link and must do no harm.
    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->IsOnOffMeshLink());
    EXPECT_FALSE(agent->CurrentOffMeshLinkData().valid);
    agent->ClearPoseChanged();
    // t grows by frame / 0.5, which makes the arc last half a second. The height term 8 * (t - t *
    // t) is 0 at both ends and peaks at t = 0.5 with 8 * 0.25 = 2 units.
    for (float t = 0; t < 1; t += frame / 0.5f) {
        const Vector3 arc = Vector3::Lerp(from, link.endPos, t) + Vector3::Up() * (2 * 4 * (t - t * t));
        agent->AdoptPosition(arc);
        world->Update(frame);
        // The test places the object itself, so a raised flag would mean that the agent is trying
        // to pull it off the arc.
        EXPECT_FALSE(agent->PoseChanged()) << t;
    }
    agent->AdoptPosition(link.endPos);
    world->Update(frame);
    EXPECT_GT(agent->Position().x, NavFixture::linkEnd.x - 0.2f); // never back over the gap
    RunUntil(*world, 5, [&] {
        // Checked inside the predicate so that every tested step of the walk is covered, not just
        // the final position.
        EXPECT_GT(agent->Position().x, 23.0f);
        return Arrived(*agent);
    });
    ExpectArrivedExactly(*agent, OnMesh(*world, {30, 0, 5}));
}

TEST(NavAgentLink, CrossesByItselfWithAutomaticTraversal)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {16, 0, 5});
    agent->SetDestination({30, 0, 5});
    bool wasOnLink = false;
    RunUntil(*world, 10, [&] {
        // Collected along the way, since by the time the agent arrives it has left the link again.
        wasOnLink |= agent->IsOnOffMeshLink();
        return Arrived(*agent);
    });
    EXPECT_TRUE(wasOnLink);
    ExpectArrivedExactly(*agent, OnMesh(*world, {30, 0, 5}));
}

TEST(NavAgentAvoidance, TwoAgentsPassEachOther)
{
    auto world = MakeWorld();
    auto left = MakeAgent(*world, {11, 0, 4});
    auto right = MakeAgent(*world, {19, 0, 4});
    left->SetDestination({19, 0, 4});
    right->SetDestination({11, 0, 4});
    float closest = Infinity;
    // Both agents walk the line z = 4 in opposite directions, so without avoidance they would meet
    // head-on. The smallest distance seen is kept, starting from Infinity so that the first
    // measurement replaces it.
    RunUntil(*world, 15, [&] {
        closest = std::min(closest, Vector3::Distance(left->Position(), right->Position()));
        return Arrived(*left) && Arrived(*right);
    });
    // Requiring more than 0.9 lets the two bodies overlap by less than 0.1 while passing.
    EXPECT_GT(closest, 0.9f); // the two radii are 1 together
    ExpectArrivedExactly(*left, OnMesh(*world, {19, 0, 4}));
    ExpectArrivedExactly(*right, OnMesh(*world, {11, 0, 4}));
}

TEST(NavAgentAvoidance, PredictionTimeIsGlobalAndBounded)
{
    NavMeshWorld world;
    EXPECT_FLOAT_EQ(world.AvoidancePredictionTime(), 2.0f);
    world.SetAvoidancePredictionTime(0.5f);
    EXPECT_FLOAT_EQ(world.AvoidancePredictionTime(), 0.5f);
    // A negative time is accepted without an error but not kept as given: the value read back must
    // be above zero.
    world.SetAvoidancePredictionTime(-1);
    EXPECT_GT(world.AvoidancePredictionTime(), 0.0f);
}

TEST(NavObstacleTests, SizeIsKeptWhileOff)
{
    NavMeshWorld world;
    NavObstacle obstacle(world);
    // Switched off before anything is set, so the setters and getters below must work without the
    // obstacle taking part in navigation.
    obstacle.SetEnabled(false);
    obstacle.SetShape(NavObstacleShape::Capsule);
    obstacle.SetRadius(1.5f);
    obstacle.SetHeight(2);
    EXPECT_EQ(obstacle.Shape(), NavObstacleShape::Capsule);
    EXPECT_FLOAT_EQ(obstacle.Radius(), 1.5f);
    EXPECT_FLOAT_EQ(obstacle.Height(), 2);
    obstacle.SetShape(NavObstacleShape::Box);
    obstacle.SetSize({2, 1, 4});
    EXPECT_TRUE(obstacle.Size().ExactlyEquals({2, 1, 4}));
}

TEST(NavObstacleTests, AgentsSteerAroundObstaclesAndNeverEnterCarvingOnes)
{
    struct Case {
        NavObstacleShape shape;
        bool carving;
    };
    for (Case c : {Case {NavObstacleShape::Capsule, false}, {NavObstacleShape::Box, false},
             {NavObstacleShape::Capsule, true}, {NavObstacleShape::Box, true}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.shape)) + (c.carving ? " carving" : ""));
        auto world = MakeWorld();
        NavObstacle obstacle(*world);
        obstacle.SetShape(c.shape);
        obstacle.SetSize({1.2f, 2, 1.2f});
        obstacle.SetCarving(c.carving);
        obstacle.SetPose({15, 0, 4}, Quaternion::Euler(0, 30, 0));
        auto agent = MakeAgent(*world, {11, 0, 4});
        agent->SetDestination({19, 0, 4}); // straight through the obstacle
        // A carving obstacle keeps the agent's whole body out; another one is steered around, though
        // the agent may brush it.
        const float body = c.carving ? agent->Radius() * 0.99f : 0.0f;
        bool entered = false;
        float sideways = 0;
        RunUntil(*world, 15, [&] {
            Vector3 probe = agent->Position();
            const Vector3 before = probe;
            // PushOut can move the point it is given, so it works on a copy of the position. An
            // entry counts only if PushOut reports one and the point really moved. For carving
            // obstacles the body is 99 % of the agent's radius, so that merely touching the edge
            // is no entry; for the others it is 0, which tests the agent's centre alone.
            entered |= obstacle.PushOut(probe, body, agent->Height()) && probe != before;
            sideways = std::max(sideways, std::fabs(agent->Position().z - 4));
            return Arrived(*agent);
        });
        EXPECT_FALSE(entered);
        // A straight walk would keep z at 4. A detour of more than 0.6, half the obstacle's size
        // of 1.2, shows that the agent really went around.
        EXPECT_GT(sideways, 0.6f);
        ExpectArrivedExactly(*agent, OnMesh(*world, {19, 0, 4}));
    }
}

TEST(NavAgentPath, FollowsAPathComputedByTheWorld)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {4, 0, 2});
    NavMeshPath path;
    ASSERT_TRUE(world->CalculatePath(agent->Position(), {14, 0, 2}, NavMeshArea::AllAreas, path));
    ASSERT_TRUE(agent->SetPath(path));
    EXPECT_NEAR(
        agent->RemainingDistance(),
        [&] {
            // The expected distance is the sum of the straight pieces between neighbouring
            // corners, so a path with a single corner would give 0.
            float length = 0;
            for (size_t i = 1; i < path.Corners().size(); ++i)
                length += Vector3::Distance(path.Corners()[i - 1], path.Corners()[i]);
            return length;
        }(),
        1e-3f);
    RunUntil(*world, 20, [&] { return Arrived(*agent); });
    ExpectArrivedExactly(*agent, path.Corners().back());

    path.ClearCorners();
    // A path without corners is refused and leaves the status at PathInvalid, unlike ResetPath,
    // after which the status is not invalid.
    EXPECT_FALSE(agent->SetPath(path));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathInvalid);
}

TEST(NavObstacleTests, AgentSentIntoACarvingObstacleStopsAtItsEdge)
{
    auto world = MakeWorld();
    NavObstacle obstacle(*world);
    obstacle.SetShape(NavObstacleShape::Capsule);
    obstacle.SetSize({2, 2, 2});
    obstacle.SetCarving(true);
    obstacle.SetPose({15, 0, 4}, Quaternion::Identity());
    auto agent = MakeAgent(*world, {11, 0, 4});
    agent->SetDestination({15, 0, 4}); // the obstacle's middle
    RunUntil(*world, 10, [&] { return Arrived(*agent); });
    EXPECT_FALSE(agent->HasPath());
    // The requested point lies inside the carved area, so the path can only lead to its edge and
    // is reported as partial.
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathPartial);
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    // The capsule's radius is half its size, 1, and the agent's is 0.5, so the agent's centre
    // halts 1.5 away. Using the agent's own y leaves only the horizontal distance.
    EXPECT_NEAR(Vector3::Distance(agent->Position(), {15, agent->Position().y, 4}), 1.5f, 0.05f);
}
