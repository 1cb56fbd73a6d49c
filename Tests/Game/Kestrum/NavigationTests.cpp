#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshGeometry.h"
#include "Engine/Navigation/NavigationSubsystem.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Utils/NavMeshAgentUtils.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "KestrumFixture.h"

using Engine::Vector3;

namespace {

/// A flat floor from (0, 0, 0) to (40, 0, 40) and an agent heading for its far side.
struct NavigationFixture {
    Engine::NavigationSubsystem navigation; // outlives the world that calls it
    KestrumFixture scene;
    Engine::Ref<Engine::NavMeshAgent> agent;

    NavigationFixture()
    {
        Engine::NavMeshGeometry floor;
        floor.AddQuad({0, 0, 0}, {0, 0, 40}, {40, 0, 40}, {40, 0, 0});
        Engine::NavMeshBuildSettings settings;
        settings.agentRadius = 0.5f;
        settings.agentHeight = 2;
        settings.cellSize = 0.2f;
        settings.cellHeight = 0.1f;
        settings.tileSize = 64;
        Engine::NavMesh::SetData(Engine::NavMeshBuilder::Bake(floor, settings));
        scene.world.AddSubsystem(navigation);
        Engine::Ref<Engine::Object> object = Engine::Object::Create("Fox");
        object->Transform().SetPosition({5, 0, 5});
        agent = object->AddComponent<Engine::NavMeshAgent>();
        agent->SetSpeed(4);
        agent->SetAcceleration(10);
    }

    /// Under way toward +x, with the agent's own steering held still.
    void Start()
    {
        agent->SetDestination({35, 0, 5});
        scene.Frames(2, 0.02); // the first frame has no duration
        agent->SetVelocity(Vector3::Zero());
        ASSERT_FLOAT_EQ(Engine::Time::Delta(), 0.02f);
    }
};

float AngleFromForward(Vector3 v) { return std::atan2(v.x, v.z) * Engine::Rad2Deg; }

} // namespace

TEST(NavigationUtilities, SamplingWidensTheRadiusUntilItFindsTheMesh)
{
    NavigationFixture fixture;
    Engine::NavMeshHit hit;
    // About 20 units beside the floor: the radii are 2, 34.7, 67.3 and 100.
    EXPECT_TRUE(Kestrum::NavMeshUtils::SamplePositionIterative({60, 0, 20}, hit, 2, 100, 4, -1));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.x, 39.5f, 0.3f);
    EXPECT_FALSE(Kestrum::NavMeshUtils::SamplePositionIterative({60, 0, 20}, hit, 2, 100, 1, -1));
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(fixture.scene.errors.empty());
}

TEST(NavigationUtilities, SteeringTurnsAtTheRateAndRampsTheSpeed)
{
    NavigationFixture fixture;
    fixture.Start();
    const Vector3 desired = fixture.agent->DesiredVelocity();
    ASSERT_GT(desired.x, 3.9f);
    Vector3 velocity;
    float speed = 0;
    const float dt = Engine::Time::Delta();
    // The agent's own steering of the first frames has turned the object a little already.
    const float start = AngleFromForward(fixture.agent->Object().Transform().Forward());
    ASSERT_LT(start, 45);
    Kestrum::NavMeshAgentUtils::UpdateVelocity(*fixture.agent, velocity, speed, dt, 90, 0);
    // From the object's forward toward +x by 90 degrees a second, speed up by 10 a second.
    EXPECT_NEAR(AngleFromForward(velocity), start + 90 * dt, 1e-3);
    EXPECT_NEAR(speed, 10 * dt, 1e-5);
    EXPECT_NEAR(fixture.agent->Velocity().Magnitude(), 10 * dt / 2, 1e-4); // the frame's mean speed

    // The same turn with full cornering slowing loses speed in proportion to the angle left.
    Vector3 slowedVelocity;
    float slowed = 0;
    fixture.agent->SetVelocity(Vector3::Zero());
    Kestrum::NavMeshAgentUtils::UpdateVelocity(*fixture.agent, slowedVelocity, slowed, dt, 90, 100);
    const float left = Engine::Clamp01((AngleFromForward(desired) - start - 90 * dt) / 180);
    EXPECT_NEAR(slowed, 10 * dt * (1 - Engine::Clamp01(dt * 1 * left * 22.222f)), 2e-5);
    EXPECT_LT(slowed, speed);
}

TEST(NavigationUtilities, SteeringCopiesAReachedVelocityAndRefusesBadTuning)
{
    NavigationFixture fixture;
    fixture.Start();
    Vector3 velocity = fixture.agent->DesiredVelocity();
    float speed = velocity.Magnitude();
    fixture.agent->SetVelocity(velocity);
    Kestrum::NavMeshAgentUtils::UpdateVelocity(*fixture.agent, velocity, speed, Engine::Time::Delta(), 90, 100);
    EXPECT_TRUE(fixture.agent->Velocity() == velocity);

    fixture.agent->SetVelocity(Vector3::Zero());
    Vector3 untouched {1, 0, 0};
    float untouchedSpeed = 1;
    Kestrum::NavMeshAgentUtils::UpdateVelocity(*fixture.agent, untouched, untouchedSpeed, Engine::Time::Delta(), 0, 10);
    EXPECT_EQ(fixture.scene.errors, std::vector<std::string> {"CalculateVelocity невалидные аргументы"});
    EXPECT_TRUE(untouched == Vector3(1, 0, 0));
    EXPECT_EQ(untouchedSpeed, 1);
}

TEST(NavigationUtilities, HasPathWhileUnderWayOnly)
{
    NavigationFixture fixture;
    EXPECT_FALSE(Kestrum::NavMeshAgentUtils::HasPath(*fixture.agent));
    fixture.agent->SetDestination({8, 0, 5});
    fixture.scene.Frames(1, 0.02);
    EXPECT_TRUE(Kestrum::NavMeshAgentUtils::HasPath(*fixture.agent));
    for (int i = 0; i < 200 && Kestrum::NavMeshAgentUtils::HasPath(*fixture.agent); ++i)
        fixture.scene.Frames(1, 0.02);
    EXPECT_FALSE(Kestrum::NavMeshAgentUtils::HasPath(*fixture.agent));
    EXPECT_NEAR(fixture.agent->Object().Transform().Position().x, 8, 0.01f);
}
