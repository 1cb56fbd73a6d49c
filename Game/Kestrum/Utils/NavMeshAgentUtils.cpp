/*
 * Steers a navigation agent by setting its velocity, and tells whether it still has a way to go.
 * UpdateVelocity works on a velocity and speed that the caller keeps between frames: it turns the
 * heading toward the agent's desired velocity, ramps the speed through MovementUtils and slows it
 * in turns. The agent gets the frame's mean speed, while the caller keeps the speed at the frame's
 * end for the next call. HasPath only reads the agent.
 */
#include "Game/Kestrum/Utils/NavMeshAgentUtils.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Kestrum/Utils/MovementUtils.h"

using Engine::Vector3;

namespace Kestrum {

namespace {

// Compares the squared length, so vectors shorter than 1e-5 count as zero.
bool IsZero(Vector3 vector) { return vector.SqrMagnitude() < 1e-10f; }

/// The horizontal angle in degrees between two vectors; 0 when either is too short to tell.
float FlatAngle(Vector3 a, Vector3 b)
{
    const float ax = a.x;
    const float az = a.z;
    const float bx = b.x;
    const float bz = b.z;
    const float product = std::sqrt(ax * ax + az * az) * std::sqrt(bx * bx + bz * bz);
    if (product < 1e-15f)
        return 0;
    // Rounding can push the quotient slightly past 1, where acos would give NaN, hence the clamp.
    return std::acos(Engine::Clamp((ax * bx + az * bz) / product, -1.0f, 1.0f)) * 57.29578f;
}

} // namespace

void NavMeshAgentUtils::UpdateVelocity(Engine::NavMeshAgent& navAgent, Vector3& curVelocity, float& curSpeed,
    float deltaTime, float rotationSpeed, float corneringSlowingPerc, bool clampSpeedOnCloseDistance)
{
    if (deltaTime == 0)
        return;
    const float acceleration = navAgent.Acceleration();
    // Acceleration is a divisor in CalculateSpeed, so 0 must be stopped here.
    if (rotationSpeed == 0 || acceleration == 0) {
        Engine::Log::Error("CalculateVelocity невалидные аргументы");
        return;
    }
    // If the agent reports no motion, the kept speed is dropped and the ramp starts again from
    // rest.
    if (IsZero(navAgent.Velocity()) && curSpeed > 0) {
        curSpeed = 0;
        curVelocity = Vector3::Zero();
    }
    const Vector3 desired = navAgent.DesiredVelocity();
    if (IsZero(curVelocity - desired)) {
        navAgent.SetVelocity(curVelocity);
        return;
    }
    const float desiredSpeed = desired.Magnitude();
    // The current and desired speeds become the ramp's limits, so it ends at the desired speed
    // without overshoot, whether speeding up or braking.
    const float lo = std::fmin(desiredSpeed, curSpeed);
    const float hi = std::fmax(desiredSpeed, curSpeed);
    // At a standstill there is no direction of travel, so the turn starts from where the object
    // faces.
    Vector3 heading = IsZero(curVelocity) ? navAgent.Object().Transform().Forward().Normalized() : curVelocity;
    bool aligned = false;
    // With no desired velocity the heading stays, and the agent brakes along its current line.
    if (!IsZero(desired)) {
        heading = Vector3::RotateTowards(heading, desired, rotationSpeed * Engine::Deg2Rad * deltaTime, 0);
        // Exact on purpose: only a heading already on the desired line skips the close-range clamp.
        aligned = Vector3::Dot(heading.Normalized(), desired.Normalized()) == 1;
    }
    const float frameStep = Engine::Time::Delta();
    const float remaining = navAgent.RemainingDistance();
    if (clampSpeedOnCloseDistance && !aligned && !IsZero(heading) && navAgent.Enabled() && std::isfinite(remaining)
        && remaining < navAgent.Radius()) {
        const Vector3 toward = (desired - curVelocity).Normalized();
        const Vector3 v = curVelocity + toward * acceleration * frameStep;
        curSpeed = std::fmin(v.Magnitude(), desiredSpeed);
        return;
    }
    float frameSpeed = 0;
    MovementUtils::CalculateSpeed(
        curSpeed, frameSpeed, deltaTime, desiredSpeed - curSpeed >= 0 ? acceleration : -acceleration, lo, hi);
    const float angle = FlatAngle(desired, heading);
    // A 0.02 s frame, 50 percent and a 90-degree angle give 0.02 * 0.5 * 0.5 * 22.222, about 0.11,
    // so both speeds lose some 11 percent.
    const float slowing
        = Engine::Clamp01(frameStep * (corneringSlowingPerc / 100) * Engine::Clamp01(angle / 180) * 22.222f);
    curSpeed *= 1 - slowing;
    frameSpeed *= 1 - slowing;
    const Vector3 direction = heading.Normalized();
    navAgent.SetVelocity(direction * frameSpeed);
    curVelocity = direction * curSpeed;
}

bool NavMeshAgentUtils::HasPath(const Engine::NavMeshAgent& navAgent)
{
    if (!navAgent.IsOnNavMesh() && !navAgent.IsOnOffMeshLink())
        return false;
    // A path still being computed counts as a path.
    if (navAgent.PathPending())
        return true;
    const bool invalid = navAgent.PathStatus() == Engine::NavMeshPathStatus::PathInvalid;
    // Without a path and already at the destination, only an invalid status gives true.
    if (!navAgent.HasPath()
        && (navAgent.Object().Transform().Position() - navAgent.Destination()).SqrMagnitude() < 1e-10f)
        return invalid;
    return navAgent.RemainingDistance() > navAgent.StoppingDistance() || invalid;
}

} // namespace Kestrum
