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

bool Arrived(const NavAgent& agent) { return !agent.HasPath() && agent.Velocity().ExactlyEquals(Vector3::Zero()); }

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
        // Standing still afterwards changes nothing.
        const Quaternion rotation = agent->Rotation();
        world->Update(frame);
        EXPECT_TRUE(agent->Position().ExactlyEquals(end + Vector3::Zero()));
        EXPECT_EQ(Quaternion::Dot(agent->Rotation(), rotation), Quaternion::Dot(rotation, rotation));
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
    EXPECT_LT(Vector3::SqrDistance(agent->Position(), agent->PathEnd() + Vector3(0, 0.75f, 0)), 1e-10f);
}

TEST(NavAgentPath, PartialPathRemainingDistanceIsToItsOwnEnd)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {4, 0, 8});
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
    EXPECT_FALSE(agent->Warp({100, 0, 100}));
    EXPECT_NEAR(agent->Position().x, 30, 1e-4f);
}

TEST(NavAgentPath, DisabledOrOffMeshAgentIgnoresCalls)
{
    auto world = MakeWorld();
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
    RunUntil(*world, 1, [] { return false; });
    ASSERT_GT(agent->Velocity().Magnitude(), 3.0f);

    agent->SetStopped(true);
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
        EXPECT_TRUE(agent->Velocity().ExactlyEquals(before));
        EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);
        world->Update(frame);
    }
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
    EXPECT_NEAR(agent->Position().x, start.x + 2 * frame, 1e-5f);
    EXPECT_NEAR(agent->Position().z, start.z, 1e-5f);
    EXPECT_TRUE(agent->Velocity().ExactlyEquals({2, 0, 0}));
    // The desired velocity stays the path's wish: toward z = 2.
    EXPECT_LT(agent->DesiredVelocity().z, -1.0f);
    EXPECT_NEAR(agent->DesiredVelocity().x, 0, 1e-3f);

    // Written into the edge of the floor, the agent stays on the mesh.
    for (int i = 0; i < 100; ++i) {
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
    EXPECT_EQ(agent->Speed(), -3.0f);
}

TEST(NavAgentSteering, TurnsTowardItsMotionAndKeepsItsRotationStanding)
{
    auto world = MakeWorld();
    auto agent = MakeAgent(*world, {2, 0, 5});
    const Quaternion standing = Quaternion::Euler(0, 45, 0);
    agent->AdoptRotation(standing);
    RunUntil(*world, 0.5f, [] { return false; });
    EXPECT_EQ(Quaternion::Angle(agent->Rotation(), standing), 0.0f);

    agent->SetAngularSpeed(360);
    agent->SetDestination({2, 0, 9}); // straight along +z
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
    agent->ClearPoseChanged();
    world->Update(frame);
    EXPECT_FALSE(agent->PoseChanged()); // the object is left where it was put
    EXPECT_NEAR(agent->Position().x, 8.5f, 1e-4f);
    EXPECT_NEAR(agent->Position().z, 8.5f, 1e-4f);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_FALSE(agent->SteeringTarget() == firstTarget);
    EXPECT_LT(agent->RemainingDistance(), remaining - 5);
}
