/*
 * Ties a scene object's transform to a NavAgent in the shared world. PullPose carries outside
 * changes from the transform to the agent, and PushPose carries the agent's own changes back. Both
 * record the pose in lastPosition and lastRotation, which is how a move by hand is told from one
 * the agent made. Pull before pushing, or a pending agent pose overwrites the hand move.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <algorithm>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

// Compares components exactly, so q and -q count as different although they are the same rotation.
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

} // namespace

NavMeshAgent::NavMeshAgent()
    : agent(std::make_unique<NavAgent>(NavMesh::World()))
{
}

// Does nothing if OnDisable has already removed it; otherwise it keeps a dangling pointer out of
// the list.
NavMeshAgent::~NavMeshAgent() { std::erase(live, this); }

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type)
{
    type.Property("speed", &NavMeshAgent::Speed, &NavMeshAgent::SetSpeed);
    type.Property("angularSpeed", &NavMeshAgent::AngularSpeed, &NavMeshAgent::SetAngularSpeed);
    type.Property("acceleration", &NavMeshAgent::Acceleration, &NavMeshAgent::SetAcceleration);
    type.Property("stoppingDistance", &NavMeshAgent::StoppingDistance, &NavMeshAgent::SetStoppingDistance);
    type.Property("autoBraking", &NavMeshAgent::AutoBraking, &NavMeshAgent::SetAutoBraking);
    type.Property(
        "autoTraverseOffMeshLink", &NavMeshAgent::AutoTraverseOffMeshLink, &NavMeshAgent::SetAutoTraverseOffMeshLink);
    type.Property("radius", &NavMeshAgent::Radius, &NavMeshAgent::SetRadius);
    type.Property("height", &NavMeshAgent::Height, &NavMeshAgent::SetHeight);
    type.Property("baseOffset", &NavMeshAgent::BaseOffset, &NavMeshAgent::SetBaseOffset);
    type.Property("areaMask", &NavMeshAgent::AreaMask, &NavMeshAgent::SetAreaMask);
    type.Property("isStopped", &NavMeshAgent::IsStopped, &NavMeshAgent::SetIsStopped);
    type.Property("destination", &NavMeshAgent::Destination, nullptr);
    type.Property("velocity", &NavMeshAgent::Velocity, nullptr);
    type.Property("remainingDistance", &NavMeshAgent::RemainingDistance, nullptr);
}

void NavMeshAgent::OnEnable()
{
    Engine::Transform& transform = Transform();
    // The pose goes in before enabling, because enabling searches the mesh around it.
    agent->SetPose(transform.Position(), transform.Rotation());
    agent->SetEnabled(true);
    live.push_back(this);
    PushPose(); // onto the mesh where it stands
    // Recorded even if PushPose wrote nothing, so the next PullPose does not take the starting
    // pose for a move.
    lastPosition = transform.Position();
    lastRotation = transform.Rotation();
}

void NavMeshAgent::OnDisable()
{
    agent->SetEnabled(false);
    std::erase(live, this);
}

bool NavMeshAgent::Warp(Vector3 position)
{
    if (!agent->Warp(position))
        return false;
    PushPose();
    return true;
}

void NavMeshAgent::PullPose()
{
    Engine::Transform& transform = Transform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    // An exact comparison, so even the smallest outside move is handed on.
    if (!position.ExactlyEquals(lastPosition))
        agent->AdoptPosition(position);
    if (!Same(rotation, lastRotation))
        agent->AdoptRotation(rotation);
    lastPosition = position;
    lastRotation = rotation;
}

void NavMeshAgent::PushPose()
{
    if (!agent->PoseChanged())
        return;
    agent->ClearPoseChanged();
    Engine::Transform& transform = Transform();
    transform.SetPositionAndRotation(agent->Position(), agent->Rotation());
    // Read back from the transform, so that any rounding there is not later mistaken for a move by
    // hand.
    lastPosition = transform.Position();
    lastRotation = transform.Rotation();
}

} // namespace Engine
