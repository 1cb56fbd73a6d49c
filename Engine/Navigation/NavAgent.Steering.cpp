#include <algorithm>
#include <cmath>

#include "Engine/Navigation/Detail/NavAgentNative.h"
#include "Engine/Navigation/Detail/NavMeshWorldNative.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavMeshWorld.h"
#include "Engine/Navigation/NavObstacle.h"

namespace Engine {

namespace {

constexpr int maxNeighbours = 6;

Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

float HorizontalLength(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

} // namespace

void NavAgent::PlanVelocity(float deltaTime)
{
    if (!Active())
        return;
    if (linkState != LinkState::None) {
        desiredVelocity = Vector3::Zero();
        return;
    }
    desiredVelocity = hasPath && !stopped ? PathWish() : Vector3::Zero();
    const float change = std::max(acceleration, 0.0f) * deltaTime;
    if (stopped) {
        // Braking wins over a written velocity, which is only where the braking starts from.
        velocity = Vector3::MoveTowards(velocity, Vector3::Zero(), change);
        return;
    }
    if (velocityWritten)
        return;
    const Vector3 wish = desiredVelocity == Vector3::Zero() ? desiredVelocity : Avoid(desiredVelocity);
    // Acceleration limits the speed; the heading follows the wish at once, so that an agent never
    // circles a corner it is too fast to turn into. The object itself turns at the angular speed.
    const float wishSpeed = wish.Magnitude();
    const float newSpeed = MoveTowards(velocity.Magnitude(), wishSpeed, change);
    const Vector3 heading = wishSpeed > 1e-5f ? wish / wishSpeed : velocity.Normalized();
    velocity = heading * newSpeed;
}

/// Toward the steering target at full speed, less near the end when braking.
Vector3 NavAgent::PathWish() const
{
    const float topSpeed = std::max(speed, 0.0f);
    if (stoppingDistance > 0 && remaining <= stoppingDistance)
        return Vector3::Zero();
    const Vector3 direction = Horizontal(steeringTarget - surfacePosition).Normalized();
    float wishSpeed = topSpeed;
    if (autoBraking) {
        // The speed from which braking at the agent's acceleration stops right at the end.
        const float brakingRoom = std::max(remaining - stoppingDistance, 0.0f);
        wishSpeed = std::min(wishSpeed, std::sqrt(2.0f * std::max(acceleration, 0.0f) * brakingRoom));
    }
    return direction * wishSpeed;
}

/// Whether the other agent comes near this one within the prediction time, if this one follows its
/// wish and the other keeps its velocity. Agents that pass wide apart need no avoiding.
bool NavAgent::OnCollisionCourse(Vector3 offset, Vector3 otherVelocity, float otherRadius, Vector3 wish) const
{
    const Vector3 closing = Horizontal(otherVelocity - wish);
    const float closingSq = closing.SqrMagnitude();
    float t = closingSq > 1e-8f ? -Vector3::Dot(offset, closing) / closingSq : 0.0f;
    t = Clamp(t, 0.0f, world.AvoidancePredictionTime());
    const float clearance = (radius + otherRadius) * 1.5f;
    return (offset + closing * t).SqrMagnitude() < clearance * clearance;
}

/// The wish bent to pass the nearest agents and the obstacles around this one.
Vector3 NavAgent::Avoid(Vector3 wish) const
{
    const NavMeshWorld::Native& shared = world.GetNative();
    dtObstacleAvoidanceQuery& query = *shared.avoidance;
    query.reset();
    const float range = radius * 12.0f + std::max(speed, 0.0f) * world.AvoidancePredictionTime() * 0.5f;

    // The nearest few agents that this one could run into, nearest first.
    std::array<const NavMeshWorld::Native::AgentSnapshot*, maxNeighbours> near {};
    std::array<float, maxNeighbours> nearDistance {};
    int nearCount = 0;
    for (const NavMeshWorld::Native::AgentSnapshot& other : shared.snapshots) {
        if (other.agent == this)
            continue;
        const Vector3 offset = Horizontal(other.position - surfacePosition);
        const float reach = range + other.radius;
        const float distanceSq = offset.SqrMagnitude();
        if (distanceSq > reach * reach || std::fabs(other.position.y - surfacePosition.y) > height
            || !OnCollisionCourse(offset, other.velocity, other.radius, wish))
            continue;
        int at = nearCount < maxNeighbours ? nearCount++ : maxNeighbours;
        while (at > 0 && nearDistance[at - 1] > distanceSq) {
            if (at < maxNeighbours) {
                near[at] = near[at - 1];
                nearDistance[at] = nearDistance[at - 1];
            }
            --at;
        }
        if (at < maxNeighbours) {
            near[at] = &other;
            nearDistance[at] = distanceSq;
        }
    }
    for (int i = 0; i < nearCount; ++i)
        query.addCircle(&near[i]->position.x, near[i]->radius, &near[i]->velocity.x, &near[i]->desiredVelocity.x);

    for (const NavObstacle* obstacle : world.Obstacles()) {
        if (!obstacle->Enabled() || !obstacle->OverlapsHeight(surfacePosition, height))
            continue;
        // A carving obstacle with the path's end inside is walked up to, not around.
        Vector3 end = pathEnd;
        if (obstacle->Carving() && obstacle->PushOut(end, radius, height))
            continue;
        const Vector3 c = obstacle->WorldCenter();
        if (HorizontalLength(c - surfacePosition) - obstacle->Size().x - obstacle->Size().z > range)
            continue;
        if (obstacle->Shape() == NavObstacleShape::Capsule) {
            const Vector3 at {c.x, surfacePosition.y, c.z};
            const Vector3 moving = obstacle->Velocity();
            query.addCircle(&at.x, obstacle->Radius(), &moving.x, &moving.x);
            continue;
        }
        const Vector3 ax = obstacle->AxisX() * (obstacle->Size().x * 0.5f);
        const Vector3 az = obstacle->AxisZ() * (obstacle->Size().z * 0.5f);
        const Vector3 base {c.x, surfacePosition.y, c.z};
        const Vector3 corners[4] = {base - ax - az, base + ax - az, base + ax + az, base - ax + az};
        for (int i = 0; i < 4; ++i)
            query.addSegment(&corners[i].x, &corners[(i + 1) % 4].x);
        // The sides alone let agents graze the corners; the inscribed circle makes them keep wide.
        const Vector3 still;
        const float inner = std::min(obstacle->Size().x, obstacle->Size().z) * 0.5f;
        query.addCircle(&base.x, inner, &still.x, &still.x);
    }
    if (query.getObstacleCircleCount() == 0 && query.getObstacleSegmentCount() == 0)
        return wish;

    dtObstacleAvoidanceParams params {};
    params.velBias = 0.4f;
    params.weightDesVel = 2.0f;
    params.weightCurVel = 0.75f;
    params.weightSide = 0.75f;
    params.weightToi = 2.5f;
    params.horizTime = world.AvoidancePredictionTime();
    params.gridSize = 33;
    params.adaptiveDivs = 7;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    Vector3 chosen;
    query.sampleVelocityAdaptive(
        &surfacePosition.x, radius, std::max(speed, 0.0f), &velocity.x, &wish.x, &chosen.x, &params, nullptr);
    chosen.y = 0;
    return chosen;
}

void NavAgent::Move(float deltaTime)
{
    const bool handMoved = adopted;
    adopted = false;
    const bool written = velocityWritten;
    velocityWritten = false;
    if (!Active())
        return;
    if (linkState == LinkState::Crossing) {
        Cross(deltaTime);
        return;
    }
    if (linkState == LinkState::Waiting) {
        velocity = Vector3::Zero();
        return;
    }
    if (handMoved)
        return; // the object is where it was put this frame; the agent moves on from there next frame
    const Vector3 step = Horizontal(velocity) * deltaTime;
    if (hasPath && TryArrive(step))
        return;
    if (hasPath && steeringAtLink && TryEnterLink(step))
        return;
    Walk(step);
    if (written || velocity != Vector3::Zero())
        Turn(deltaTime);
}

/// Lands exactly on the end when this frame's step reaches it.
bool NavAgent::TryArrive(Vector3 step)
{
    if (!steeringAtEnd)
        return false;
    const Vector3 toEnd = Horizontal(pathEnd - surfacePosition);
    const float distance = toEnd.Magnitude();
    const bool reaches = distance <= 1e-4f || (HorizontalLength(step) >= distance && Vector3::Dot(step, toEnd) > 0);
    if (!reaches)
        return false;
    Vector3 end = pathEnd;
    PushOutOfCarving(end);
    if (!end.ExactlyEquals(pathEnd))
        return false; // the end lies inside a carving obstacle; it cannot be reached
    native->corridor.movePosition(&pathEnd.x, world.GetNative().query, &native->Filter(areaMask));
    native->corridor.reset(native->corridor.getFirstPoly(), &pathEnd.x);
    surfacePosition = pathEnd;
    velocity = Vector3::Zero();
    ClearPath();
    poseChanged = true;
    return true;
}

/// Steps onto the start of the off-mesh link ahead when this frame's step reaches it.
bool NavAgent::TryEnterLink(Vector3 step)
{
    const Vector3 start = native->Corner(0);
    const float distance = HorizontalLength(start - surfacePosition);
    if (distance > std::max(HorizontalLength(step), 0.01f))
        return false;
    const NavMeshWorld::Native& shared = world.GetNative();
    dtPathCorridor& corridor = native->corridor;
    corridor.movePosition(&start.x, shared.query, &native->Filter(areaMask));
    surfacePosition = Detail::ToVector(corridor.getPos());
    poseChanged = true;
    dtPolyRef ends[2] = {0, 0};
    Vector3 linkStart, linkEnd;
    if (!corridor.moveOverOffmeshConnection(native->cornerPolys[0], ends, &linkStart.x, &linkEnd.x, shared.query)) {
        Replan(destination);
        return true;
    }
    const dtOffMeshConnection* connection = shared.mesh->getOffMeshConnectionByRef(native->cornerPolys[0]);
    link = {linkStart, linkEnd, connection ? static_cast<int>(connection->userId) : 0, true};
    linkState = autoTraverse ? LinkState::Crossing : LinkState::Waiting;
    linkProgress = 0;
    if (linkState == LinkState::Waiting)
        velocity = Vector3::Zero();
    RefreshCorners();
    return true;
}

/// An automatic crossing: straight from one end to the other at the agent's speed.
void NavAgent::Cross(float deltaTime)
{
    const float length = Vector3::Distance(link.startPos, link.endPos);
    const float topSpeed = std::max(speed, 0.0f);
    linkProgress = length > 1e-5f ? std::min(linkProgress + topSpeed * deltaTime / length, 1.0f) : 1.0f;
    surfacePosition = Vector3::LerpUnclamped(link.startPos, link.endPos, linkProgress);
    velocity = (link.endPos - link.startPos).Normalized() * topSpeed;
    poseChanged = true;
    Turn(deltaTime);
    if (linkProgress >= 1.0f) {
        FinishLink();
    } else {
        RefreshCorners();
    }
}

/// Moves by the step, held to the surface and out of carving obstacles. An agent whose path ends
/// inside a carving obstacle stops where it meets it, with a partial path, since it can come no nearer.
void NavAgent::Walk(Vector3 step)
{
    Vector3 target = surfacePosition + step;
    const NavObstacle* blocker = PushOutOfCarving(target);
    const bool moves = !target.ExactlyEquals(surfacePosition);
    if (moves) {
        dtPathCorridor& corridor = native->corridor;
        corridor.movePosition(&target.x, world.GetNative().query, &native->Filter(areaMask));
        const Vector3 reached = Detail::ToVector(corridor.getPos());
        if (!reached.ExactlyEquals(surfacePosition))
            poseChanged = true;
        surfacePosition = reached;
    }
    Vector3 end = pathEnd;
    if (hasPath && blocker && blocker->PushOut(end, radius, height)) {
        velocity = Vector3::Zero();
        ClearPath();
        status = NavMeshPathStatus::PathPartial;
        pathEnd = surfacePosition;
        return;
    }
    // An agent that stands keeps the corners it has: whatever changes its place or its path
    // refreshes them at once, and the walk over a long path is the dearest part of a frame's step.
    if (moves)
        RefreshCorners();
}

/// Moves a point out of every carving obstacle; the last one that moved it, or null.
const NavObstacle* NavAgent::PushOutOfCarving(Vector3& point) const
{
    const NavObstacle* moved = nullptr;
    for (const NavObstacle* obstacle : world.Obstacles())
        if (obstacle->Enabled() && obstacle->Carving() && obstacle->PushOut(point, radius, height))
            moved = obstacle;
    return moved;
}

/// Turns the object toward its motion; a standing agent keeps its rotation.
void NavAgent::Turn(float deltaTime)
{
    const Vector3 heading = Horizontal(velocity);
    if (heading.SqrMagnitude() < 1e-8f)
        return;
    const Quaternion toward = Quaternion::LookRotation(heading);
    const Quaternion turned = Quaternion::RotateTowards(rotation, toward, std::max(angularSpeed, 0.0f) * deltaTime);
    if (turned.x != rotation.x || turned.y != rotation.y || turned.z != rotation.z || turned.w != rotation.w)
        poseChanged = true;
    rotation = turned;
}

} // namespace Engine
