/*
 * Runs a set of small scene components that try out steering, jumping, pathfinding, smoothing and
 * screen tests, and leaves the results in their fields or the log. Each component works alone:
 * OnBegin prepares its references and OnFrame or OnLateFrame does the repeated work, with a quiet
 * return when a needed reference is empty. TestAgent and SpeedMatchExperiment share SampleNear to
 * turn a scene position into a point on the navigation mesh. TestAgent and SmoothingExperiment
 * each set the target frame rate from their own fps while running, so in one scene they compete
 * for the same setting.
 */
#include "Game/DevTools/Experiments/Experiments.h"

#include <cmath>

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Stopwatch.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Utilities/PathWaypoint.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Other/Pathfinding/Pathfinding.h"
#include "Game/Kestrum/Utils/DebugUtils.h"
#include "Game/Kestrum/Utils/NavMeshAgentUtils.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

/// The mesh point found near position (radii minDistance to maxDistance in steps), or zero.
Engine::Vector3 SampleNear(Engine::Vector3 position, int steps, float minDistance = 5, float maxDistance = 100)
{
    Engine::NavMeshHit hit;
    if (Kestrum::NavMeshUtils::SamplePositionIterative(
            position, hit, minDistance, maxDistance, steps, Engine::NavMesh::AllAreas))
        return hit.position;
    // Zero also is a legal position, so a caller that must tell a miss from the origin calls
    // SamplePositionIterative itself and reads the returned bool, as TestAgent::OnBegin does.
    return {};
}

} // namespace

namespace Kestrum::Test {

void FollowTarget::Describe(Engine::TypeBuilder<FollowTarget>& type) { type.Field("move", &FollowTarget::move); }

void TestAgent::Describe(Engine::TypeBuilder<TestAgent>& type)
{
    type.Field("move", &TestAgent::move);
    type.Field("customUpdateVelocity", &TestAgent::customUpdateVelocity);
    type.Field("correctSpeed", &TestAgent::correctSpeed);
    type.Field("speed", &TestAgent::speed);
    type.Field("curSpeedMulty", &TestAgent::curSpeedMulty, ReadonlyInspectorAttribute {});
    type.Field("curSpeed", &TestAgent::curSpeed, ReadonlyInspectorAttribute {});
    type.Field("curVelocity", &TestAgent::curVelocity);
    type.Field("corneringCurve", &TestAgent::corneringCurve);
    type.Field("usePow", &TestAgent::usePow);
    type.Field("pow", &TestAgent::pow);
    type.Field("minSpeedPart", &TestAgent::minSpeedPart);
    type.Field("acceleration", &TestAgent::acceleration);
    type.Field("corneringSlowing", &TestAgent::corneringSlowing);
    type.Field("fps", &TestAgent::fps);
    type.Field("navAgent", &TestAgent::navAgent);
    type.Field("waypointsParent", &TestAgent::waypointsParent);
    type.Field("curWaypoint", &TestAgent::curWaypoint);
}

// Rebuilds the waypoint list from the direct children of waypointsParent, in child order, then
// puts the agent on the mesh. curWaypoint keeps its configured value, so a scene can choose where
// the round starts.
void TestAgent::OnBegin()
{
    waypoints.clear();
    if (waypointsParent)
        for (int i = 0; i < waypointsParent->ChildCount(); ++i)
            waypoints.push_back(&waypointsParent->GetChild(i).Object());
    Engine::NavMeshHit hit;
    // The warp matters because GoToNextWaypoint sets a path only while the agent is on the mesh.
    // When nothing is found between radius 5 and 100, the agent stays where the scene put it.
    if (navAgent
        && Kestrum::NavMeshUtils::SamplePositionIterative(
            Transform().Position(), hit, 5, 100, 10, Engine::NavMesh::AllAreas))
        navAgent->Warp(hit.position);
}

// Maps 0 degrees to full speed and 180 degrees to minSpeedPart when the chosen curve runs from 0
// to 1. With the default pow 0.5 and minSpeedPart 0.2, an angle of 45 gives t = 0.25, c = 0.5 and
// a factor of -0.8 * 0.5 + 1 = 0.6.
float TestAgent::SpeedMultiplierAt(float angle) const
{
    const float t = Engine::Clamp01(angle / 180.0f);
    const float c = usePow ? std::pow(t, pow) : corneringCurve.Evaluate(t);
    // An authored curve may leave the range 0 to 1; the clamp keeps the factor between
    // minSpeedPart and 1.
    return (minSpeedPart - 1) * Engine::Clamp01(c) + 1;
}

void TestAgent::OnFrame()
{
    if (!navAgent)
        return;
    navAgent->SetIsStopped(!move);
    Engine::Time::SetTargetFrameRate(fps);
    // A waypoint that yields no path leaves the agent without one, so the next frame comes back
    // here and tries the following waypoint.
    if (!Kestrum::NavMeshAgentUtils::HasPath(*navAgent))
        GoToNextWaypoint();
    if (correctSpeed) {
        const Engine::Vector3 forward = Transform().Forward(), desired = navAgent->DesiredVelocity();
        // A zero vector has no direction to measure an angle from, so a standing agent counts as
        // facing the right way.
        const bool zero = forward == Engine::Vector3::Zero() || desired == Engine::Vector3::Zero();
        curSpeedMulty = SpeedMultiplierAt(zero ? 0 : Engine::Vector3::Angle(forward, desired));
        navAgent->SetSpeed(speed * curSpeedMulty);
        // Acceleration rises as the speed limit falls, so the agent brakes and turns harder in
        // bends. With the defaults a factor of 0.6 gives speed 15 * 0.6 = 9 and acceleration 25 *
        // 1.4 = 35.
        navAgent->SetAcceleration(acceleration * (2 - curSpeedMulty));
    } else {
        navAgent->SetSpeed(speed);
        navAgent->SetAcceleration(acceleration);
    }
    if (customUpdateVelocity) {
        Kestrum::NavMeshAgentUtils::UpdateVelocity(
            *navAgent, curVelocity, curSpeed, Engine::Time::Delta(), navAgent->AngularSpeed(), corneringSlowing, true);
    } else {
        // Mirroring the agent's own motion keeps the fields current, and gives the custom mode a
        // true velocity to start from if it is switched on later.
        curVelocity = navAgent->Velocity();
        curSpeed = curVelocity.Magnitude();
    }
}

void TestAgent::GoToNextWaypoint()
{
    // Without waypoints there is nowhere to go.
    if (waypoints.empty())
        return;
    // The unset value -1 counts as 0 before the step, so a fresh round over three waypoints goes
    // 1, 2, 0, 1. With a single waypoint the remainder is 0 every time.
    const int from = curWaypoint < 0 ? 0 : curWaypoint;
    curWaypoint = (from + 1) % static_cast<int>(waypoints.size());
    const Engine::Ref<Engine::Object>& target = waypoints[static_cast<std::size_t>(curWaypoint)];
    // The index has already moved on, so an empty entry is skipped by the next call.
    if (!target)
        return;
    Engine::NavMeshPath path;
    const Engine::Vector3 point = SampleNear(target->Transform().Position(), 10);
    // The path is handed over only when the calculation succeeds; otherwise the agent keeps what
    // it had.
    if (navAgent->IsOnNavMesh()
        && Engine::NavMesh::CalculatePath(Transform().Position(), point, Engine::NavMesh::AllAreas, path))
        navAgent->SetPath(path);
}

} // namespace Kestrum::Test

void BoundsTest::Describe(Engine::TypeBuilder<BoundsTest>& type)
{
    type.Field("myRect", &BoundsTest::myRect);
    type.Field("fullyVisible", &BoundsTest::fullyVisible);
}

// Replaces any rectangle set in the scene with the one on this object.
void BoundsTest::OnBegin() { myRect = GetComponent<Engine::RectTransform>(); }

int BoundsTest::CountCornersVisibleFrom(const Engine::RectTransform& rect)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no main camera the count is 0, so both IsFullyVisibleFrom and IsVisibleFrom answer
    // false.
    if (!camera)
        return 0;
    const Engine::CameraView view = camera->View();
    const Engine::Rect local = rect.Rect();
    const Engine::Vector2 corners[4]
        = {local.Min(), {local.x, local.y + local.height}, local.Max(), {local.x + local.width, local.y}};
    const Engine::Matrix4x4& toWorld = rect.Transform().LocalToWorld();
    int count = 0;
    for (const Engine::Vector2& corner : corners) {
        // Each corner goes from the rectangle's local plane to world space and then to screen
        // pixels. Only x and y are tested afterwards; depth plays no part.
        const Engine::Vector3 screen = view.WorldToScreen(toWorld.MultiplyPoint3x4({corner.x, corner.y, 0}));
        // The lower edges are inside and the upper ones outside: on a view 1920 pixels wide, x = 0
        // counts and x = 1920 does not.
        if (screen.x >= 0 && screen.x < view.pixelWidth && screen.y >= 0 && screen.y < view.pixelHeight)
            ++count;
    }
    return count;
}

void BoundsTest::OnFrame()
{
    if (!myRect)
        return;
    fullyVisible = IsFullyVisibleFrom(*myRect);
    Engine::Log::Info("{0} fully visible = {1}", Object().Name(), fullyVisible);
}

void GravityTestObject::Describe(Engine::TypeBuilder<GravityTestObject>& type)
{
    type.Field("jumpSpeed", &GravityTestObject::jumpSpeed);
    type.Field("gravity", &GravityTestObject::gravity);
    type.Field("testCorrection", &GravityTestObject::testCorrection);
    type.Field("isJumping", &GravityTestObject::isJumping);
    type.Field("vertSpeed", &GravityTestObject::vertSpeed);
    type.Field("characterController", &GravityTestObject::characterController);
    type.Field("lastJumpTime", &GravityTestObject::lastJumpTime);
}

void GravityTestObject::OnFrame()
{
    if (!characterController)
        return;
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Space) && !isJumping) {
        isJumping = true;
        startJumpTime = Engine::Time::GameTime();
        vertSpeed = jumpSpeed;
        // The first move waits for the next frame, whose delta runs from startJumpTime, so the
        // measured time and the time spent moving begin together.
        return;
    }
    const float frame = Engine::Time::Delta();
    const float g = gravity * frame;
    // Gravity is added in every moving frame, on the ground too, so without this limit the
    // downward speed would keep growing while the object stands. It stays negative, which keeps
    // pressing the controller to the ground.
    if (characterController->IsGrounded() && vertSpeed < -10)
        vertSpeed = -10;
    const float y0 = Transform().Position().y;
    if (testCorrection) {
        // Half the speed change before the move and half after makes the move use the frame's
        // average speed. From 65 with gravity -10 and a 0.1 s frame, the step is 64.5 * 0.1 =
        // 6.45, the exact result for constant gravity; the plain branch gives 6.4.
        vertSpeed += g / 2;
        characterController->Move({0, vertSpeed * frame, 0});
        vertSpeed += g / 2;
    } else {
        vertSpeed += g;
        characterController->Move({0, vertSpeed * frame, 0});
    }
    // Read back after Move because the controller may stop short at the ground; the difference
    // from y0 is the distance really covered.
    const float y1 = Transform().Position().y;
    if (isJumping && characterController->IsGrounded()) {
        isJumping = false;
        // The flight time, less the part of the last frame that was not travelled.
        const float lastStep = (vertSpeed - g / 2) * frame;
        // In the half-step mode, taking g / 2 off again recovers the speed the move used. If the
        // step asked for -0.5 and the object moved -0.2, travelled is 0.4, and a 0.02 s frame
        // takes 0.02 * 0.6 = 0.012 s off the flight time. A zero step counts as fully travelled,
        // which avoids dividing by zero.
        const float travelled = lastStep != 0 ? (y1 - y0) / lastStep : 1;
        lastJumpTime = (Engine::Time::GameTime() - startJumpTime) - frame * (1 - travelled);
        Engine::Log::Info("Jump time = {0}", lastJumpTime);
    }
}

void PathfindingController::Describe(Engine::TypeBuilder<PathfindingController>& type)
{
    type.Field("start", &PathfindingController::start);
    type.Field("goal", &PathfindingController::goal);
    type.Field("pathNames", &PathfindingController::pathNames);
}

void PathfindingController::OnBegin()
{
    pathNames.clear();
    if (!start || !goal)
        return;
    const auto path = Kestrum::Pathfinding::FindPath<PathWaypoint>(*start, *goal);
    // The names were cleared beforehand, so a failed search leaves pathNames empty.
    if (!path) {
        Engine::Log::Info("No path from {0} to {1}", start->Object().Name(), goal->Object().Name());
        return;
    }
    for (const PathWaypoint* waypoint : *path) {
        pathNames.push_back(waypoint->Object().Name());
        Engine::Log::Info(waypoint->Object().Name());
    }
}

void SmoothingExperiment::Describe(Engine::TypeBuilder<SmoothingExperiment>& type)
{
    type.Field("fps", &SmoothingExperiment::fps);
    type.Field("followedObject", &SmoothingExperiment::followedObject);
    type.Field("relativePos", &SmoothingExperiment::relativePos);
    type.Field("targetPos", &SmoothingExperiment::targetPos);
    type.Field("myPos", &SmoothingExperiment::myPos);
}

float SmoothingExperiment::Factor(float deltaTime) { return 1 - std::pow(0.95f, 60 * deltaTime); }

void SmoothingExperiment::OnBegin()
{
    // myPos carries over from one call to the next, so the three logged lines form one sequence
    // and their order affects the numbers.
    for (const float frame : {1.0f / 60, 1.0f / 30, 1.0f / 90})
        Calc(frame, 1);
}

void SmoothingExperiment::Calc(float deltaTime, float targetSpeed)
{
    const float k = Factor(deltaTime);
    // The target is the distance covered in this one frame, not a running total. For the first
    // call, with myPos at 0, it is about 0.0167 and the move is 0.05 of that.
    targetPos = deltaTime * targetSpeed;
    const float difference = targetPos - myPos;
    Engine::Log::Info("lerp {0}, Pos difference {1}, move pos {2}", k, difference, k * difference);
    myPos += k * difference;
}

void SmoothingExperiment::OnLateFrame()
{
    Engine::Time::SetTargetFrameRate(fps);
    if (!followedObject)
        return;
    const Engine::Vector3 target = followedObject->Position() + relativePos;
    Transform().SetPosition(Transform().Position() + (target - Transform().Position()) * Factor(Engine::Time::Delta()));
}

void NavSampleExperiment::Describe(Engine::TypeBuilder<NavSampleExperiment>& type)
{
    type.Field("spawnPosition", &NavSampleExperiment::spawnPosition);
    type.Field("foundPosition", &NavSampleExperiment::foundPosition);
}

void NavSampleExperiment::OnFrame()
{
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::B))
        return;
    Engine::NavMeshHit hit;
    const bool found = Kestrum::NavMeshUtils::SamplePositionIterative(
        Transform().Position(), hit, 5, 100, 10, Engine::NavMesh::AllAreas);
    // A miss stores zero and not the content of hit, so the field never shows a point from a
    // failed search.
    foundPosition = found ? hit.position : Engine::Vector3::Zero();
    Engine::Log::Info("Nav mesh hit = {0}, navMeshHit.position {1}", found, foundPosition);
}

void DumpTimingExperiment::Describe(Engine::TypeBuilder<DumpTimingExperiment>& type)
{
    type.Field("json", &DumpTimingExperiment::json);
}

void DumpTimingExperiment::OnBegin()
{
    Engine::Stopwatch stopwatch = Engine::Stopwatch::StartNew();
    json = Kestrum::DebugUtils::ToJson(Object());
    stopwatch.Stop();
    // Whole milliseconds feed both figures, so they agree: 1534 is logged with 1.534 s.
    const auto milliseconds = static_cast<long long>(stopwatch.ElapsedMilliseconds());
    Engine::Log::Info("Time ms = {0}, s = {1}", milliseconds, static_cast<double>(milliseconds) / 1000);
}

void SpeedMatchExperiment::Describe(Engine::TypeBuilder<SpeedMatchExperiment>& type)
{
    type.Field("navAgent", &SpeedMatchExperiment::navAgent);
    type.Field("destination", &SpeedMatchExperiment::destination);
    type.Field("prevDestination", &SpeedMatchExperiment::prevDestination);
}

void SpeedMatchExperiment::OnBegin()
{
    // It follows the cat's world: without a cat, or without its parts, it stays put.
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    if (!cat || !navAgent || !destination)
        return;
    Transform().SetParent(cat->Transform().Parent());
    const Engine::Vector3 point = SampleNear(destination->Position(), 4);
    // The agent is off while the transform is placed by hand, so the two do not pull against each
    // other; the warp after switching it on sets the agent's own position to the same point.
    navAgent->SetEnabled(false);
    Transform().SetPosition(point);
    navAgent->SetEnabled(true);
    navAgent->Warp(point);
    // Set only after the whole placement. If the early return was taken, OnFrame does nothing for
    // the life of the component.
    started = true;
}

void SpeedMatchExperiment::OnFrame()
{
    if (!started || !navAgent || !destination)
        return;
    navAgent->SetAcceleration(PlayerManager::Instance()->SpeedAcceleration());
    navAgent->SetDestination(SampleNear(destination->Position(), 4));
    const float frame = Engine::Time::Delta();
    // A frame of zero length would divide by zero, so the last speed stays. Otherwise a
    // destination that moved 0.5 in 0.02 s gives a speed of 25.
    if (frame != 0)
        navAgent->SetSpeed(Engine::Vector3::Distance(navAgent->Destination(), prevDestination) / frame);
    // Must follow the speed calculation, which needs the previous frame's value.
    prevDestination = navAgent->Destination();
}

void TestNavAgent::Describe(Engine::TypeBuilder<TestNavAgent>& type)
{
    type.Field("point", &TestNavAgent::point);
    type.Field("agent", &TestNavAgent::agent);
    type.Field("velocity", &TestNavAgent::velocity);
    type.Field("curSpeed", &TestNavAgent::curSpeed);
}

void TestNavAgent::OnBegin()
{
    Engine::NavMeshHit hit;
    // One search of radius 10, without the widening steps used elsewhere; on a miss no destination
    // is set.
    if (agent && point && Engine::NavMesh::SamplePosition(point->Position(), hit, 10, Engine::NavMesh::AllAreas))
        agent->SetDestination(hit.position);
}

void TestNavAgent::OnFrame()
{
    // Same steering call as TestAgent, but with a fixed 20 where that one passes its
    // corneringSlowing field.
    if (agent)
        Kestrum::NavMeshAgentUtils::UpdateVelocity(
            *agent, velocity, curSpeed, Engine::Time::Delta(), agent->AngularSpeed(), 20, true);
}
