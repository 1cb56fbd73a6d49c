/*
 * Checks navigation through scene components, with agents and obstacles attached to objects and
 * run by the world's frames. Positions pass both ways: a walking agent moves its object's
 * transform, and a transform moved by hand is taken up by the agent in the next frame. Each test
 * builds its own clock, world and subsystem, but the mesh data and the time scale are set through
 * static calls and so are not tied to one fixture.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavigationSubsystem.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "NavigationFixture.h"

using namespace Engine;

namespace {

/// A world on a simulated clock with the navigation subsystem in its frame and the fixture mesh.
struct ComponentFixture {
    NavigationSubsystem navigation; // first, so that it outlives the world that calls it
    SimulatedClock clock;
    World world {clock};

    ComponentFixture()
    {
        // The mesh has to be in place before any agent is created, as the tests expect an agent to
        // stand on it right after being added, before a frame has run.
        NavMesh::SetData(NavFixture::Bake());
        world.AddSubsystem(navigation);
    }

    void Frame()
    {
        clock.Advance(1.0 / 50.0);
        world.RunFrame();
    }

    /// Runs frames until done holds, at most seconds long.
    void RunUntil(float seconds, const std::function<bool()>& done)
    {
        // At 50 frames per second, 5 seconds allow 250 frames. done is tested before each frame,
        // so nothing runs if it already holds. Running out of time is not reported here; the
        // caller's own expectations have to reveal it.
        for (int i = 0; i < static_cast<int>(seconds * 50) && !done(); ++i)
            Frame();
    }

    Ref<NavMeshAgent> Agent(Vector3 at)
    {
        Ref<Object> object = Object::Create("Agent");
        // The object is placed before the component is added, because the agent is set down on the
        // mesh from this position as soon as it is added.
        object->Transform().SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }
};

bool Arrived(const NavMeshAgent& agent) { return !agent.HasPath() && agent.Velocity() == Vector3::Zero(); }

} // namespace

TEST(NavComponents, AgentMovesItsObjectAndArrivesExactly)
{
    ComponentFixture f;
    // Starting 0.3 above the floor shows that adding the agent moves the object down to the mesh,
    // without a frame having run.
    Ref<NavMeshAgent> agent = f.Agent({4, 0.3f, 2});
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_LT(std::fabs(agent->Transform().Position().y), 0.15f); // set down on the mesh
    ASSERT_TRUE(agent->SetDestination({14, 0, 2}));
    f.RunUntil(20, [&] { return Arrived(*agent); });
    EXPECT_LT(Vector3::SqrDistance(agent->Transform().Position(), agent->PathEndPosition()), 1e-10f);
    EXPECT_TRUE(agent->Velocity().ExactlyEquals(Vector3::Zero()));
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    // It faces the way it last walked: toward +x, then down to z = 2.
    EXPECT_GT(agent->Transform().Forward().x, 0.3f);
}

TEST(NavComponents, StoppedAgentFollowsItsObjectMovedByHand)
{
    ComponentFixture f;
    Ref<NavMeshAgent> agent = f.Agent({4, 0, 2});
    agent->SetDestination({14, 0, 2});
    agent->SetIsStopped(true);
    const float remaining = agent->RemainingDistance();
    f.Frame();
    agent->Transform().SetPosition({8.5f, 0, 8.5f});
    f.Frame();
    // The agent adopts this position but must not write its own back, so the comparison is exact.
    EXPECT_TRUE(agent->Transform().Position().ExactlyEquals({8.5f, 0, 8.5f}));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_LT(agent->RemainingDistance(), remaining - 5);
    EXPECT_GT(agent->SteeringTarget().x, 9.0f);
}

TEST(NavComponents, LinkCompletedByTheLogicAndCarriedAlongAnArc)
{
    ComponentFixture f;
    Ref<NavMeshAgent> agent = f.Agent({16, 0, 5});
    agent->SetAutoTraverseOffMeshLink(false);
    agent->SetDestination({30, 0, 5});
    f.RunUntil(5, [&] { return agent->IsOnOffMeshLink(); });
    ASSERT_TRUE(agent->IsOnOffMeshLink());

    // As a jump routine does: complete at once, then place the object along an arc for half a second.
    const Vector3 start = agent->Transform().Position();
    const Vector3 end = agent->CurrentOffMeshLinkData().endPos;
    agent->CompleteOffMeshLink();
    // A frame is 0.02 s and t grows by 0.04, so the jump takes about 25 frames.
    for (float t = 0; t < 1; t += 0.02f / 0.5f) {
        const Vector3 arc = Vector3::Lerp(start, end, t) + Vector3::Up() * (2 * 4 * (t - t * t));
        agent->Transform().SetPosition(arc);
        f.Frame();
        // While the object is in the air, the agent must not pull it down to the mesh, not even
        // slightly.
        EXPECT_TRUE(agent->Transform().Position().ExactlyEquals(arc)) << t;
        agent->CompleteOffMeshLink(); // harmless
    }
    agent->Transform().SetPosition(end);
    f.RunUntil(5, [&] { return Arrived(*agent); });
    EXPECT_LT(Vector3::SqrDistance(agent->Transform().Position(), agent->PathEndPosition()), 1e-10f);
    EXPECT_GT(agent->Transform().Position().x, 29.0f);
}

TEST(NavComponents, NothingMovesAtTimeScaleZero)
{
    ComponentFixture f;
    Ref<NavMeshAgent> agent = f.Agent({4, 0, 8});
    agent->SetDestination({14, 0, 8});
    f.Frame();
    Time::SetScale(0);
    const Vector3 at = agent->Transform().Position();
    for (int i = 0; i < 10; ++i)
        f.Frame();
    EXPECT_TRUE(agent->Transform().Position().ExactlyEquals(at));
    // The scale is global, so it has to return to 1 both for the next frame here and for tests
    // that run later. The expectation above is non-fatal, so this line is reached even if it
    // fails.
    Time::SetScale(1);
    f.Frame();
    EXPECT_FALSE(agent->Transform().Position().ExactlyEquals(at));
}

TEST(NavComponents, DisabledAgentKeepsItsSizeAndIgnoresCalls)
{
    ComponentFixture f;
    Ref<NavMeshAgent> agent = f.Agent({4, 0, 8});
    agent->SetRadius(0.7f);
    agent->SetHeight(1.4f);
    const Vector3 placed = agent->Transform().Position();
    agent->SetEnabled(false);
    EXPECT_FLOAT_EQ(agent->Radius(), 0.7f);
    EXPECT_FLOAT_EQ(agent->Height(), 1.4f);
    EXPECT_FALSE(agent->SetDestination({14, 0, 8}));
    EXPECT_FALSE(agent->IsOnNavMesh());
    f.Frame();
    EXPECT_TRUE(agent->Transform().Position().ExactlyEquals(placed));
    // Enabled again, it stands on the mesh with no path.
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
}

TEST(NavComponents, ObstacleFollowsItsObjectAndKeepsItsSizeWhileOff)
{
    ComponentFixture f;
    Ref<Object> object = Object::Create("Obstacle");
    object->Transform().SetPosition({15, 0, 4});
    Ref<NavMeshObstacle> obstacle = object->AddComponent<NavMeshObstacle>();
    obstacle->SetShape(NavObstacleShape::Capsule);
    obstacle->SetSize({1.2f, 2, 1.2f});
    obstacle->SetCarving(true);
    obstacle->SetEnabled(false);
    // A size of 1.2 across gives a radius of 0.6, and the y of the size is the height.
    EXPECT_FLOAT_EQ(obstacle->Radius(), 0.6f);
    EXPECT_FLOAT_EQ(obstacle->Height(), 2);
    // A disabled obstacle must be gone from the live list even though its size can still be read.
    EXPECT_TRUE(NavMeshObstacle::Live().empty());
    obstacle->SetEnabled(true);

    Ref<NavMeshAgent> agent = f.Agent({11, 0, 4});
    agent->SetDestination({19, 0, 4});
    float closest = Infinity;
    f.RunUntil(15, [&] {
        const Vector3 offset = agent->Transform().Position() - object->Transform().Position();
        // Height is left out, since only the horizontal gap shows whether the agent's body stayed
        // outside.
        closest = std::min(closest, Vector3(offset.x, 0, offset.z).Magnitude());
        return Arrived(*agent);
    });
    EXPECT_GE(closest, 0.6f + 0.5f - 1e-3f); // a carving obstacle keeps the whole agent out
    EXPECT_LT(Vector3::SqrDistance(agent->Transform().Position(), agent->PathEndPosition()), 1e-10f);

    // Moved, it reports the velocity it moved with.
    object->Transform().SetPosition({15, 0, 5});
    f.Frame();
    // One unit along z within one frame of 0.02 s gives 1 / 0.02 = 50 units/s.
    EXPECT_NEAR(obstacle->Velocity().z, 1 / 0.02f, 1e-2f);
}

TEST(NavComponents, FieldsAreDescribed)
{
    ComponentFixture f;
    Ref<NavMeshAgent> agent = f.Agent({4, 0, 8});
    agent->SetSpeed(5.5f);
    const std::string json = TypeOf<NavMeshAgent>().ToJson(agent.Get());
    // Only speed is checked together with its value; for the other fields it is enough that the
    // key appears. The search is on plain text, so it also depends on the space after the colon.
    for (const char* name : {"\"speed\": 5.5", "\"stoppingDistance\"", "\"autoTraverseOffMeshLink\"", "\"radius\""})
        EXPECT_NE(json.find(name), std::string::npos) << name << "\n" << json;
}
