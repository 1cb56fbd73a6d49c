/*
 * Builds rotations from one direction toward another, capped at an angle in degrees. Both
 * GetRotation overloads deal with the cases that need no turn, normalise the directions and leave
 * the capped turn to LimitedTurn; the second also takes an axis for opposite directions.
 */
#include "Game/Kestrum/Utils/QuaternionUtils.h"

#include "Engine/Math/MathUtils.h"
#include "Game/Kestrum/Extentions/Vector3Ext.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace Kestrum {

Quaternion QuaternionUtils::LimitedTurn(Vector3 start, Vector3 end, float rotAngle)
{
    // Moves the target to within rotAngle of start and then takes the full rotation to it: with
    // end 90 degrees away and a limit of 30, the result turns 30 degrees. Two directions are at
    // most 180 degrees apart, so a larger limit changes nothing.
    if (rotAngle < 180)
        end = Vector3::RotateTowards(start, end, rotAngle * Engine::Deg2Rad, 0);
    return Quaternion::FromToRotation(start, end);
}

Quaternion QuaternionUtils::GetRotation(Vector3 startDir, Vector3 endDir, float rotAngle)
{
    if (rotAngle <= 0)
        return Quaternion::Identity();
    const Vector3 start = startDir.Normalized();
    const Vector3 end = endDir.Normalized();
    // The exact test is intended: a nearly aligned pair still gets its small turn.
    if (Vector3::Dot(start, end) == 1)
        return Quaternion::Identity();
    return LimitedTurn(start, end, rotAngle);
}

Quaternion QuaternionUtils::GetRotation(
    Vector3 startDir, Vector3 endDir, float rotAngle, Vector3 collinearVectorsRotAxis)
{
    if (rotAngle <= 0)
        return Quaternion::Identity();
    if (rotAngle >= 180)
        return Quaternion::FromToRotation(startDir, endDir);
    const Vector3 start = startDir.Normalized();
    const Vector3 end = endDir.Normalized();
    const float dot = Vector3::Dot(start, end);
    if (dot == 1)
        return Quaternion::Identity();
    // Exactly opposite directions share no single plane of rotation, so the caller's axis decides
    // which way the turn goes.
    if (dot == -1) {
        const Vector3 turned
            = Vector3Ext::Rotate(start, Engine::Clamp(rotAngle, 0.0f, 180.0f), collinearVectorsRotAxis);
        return Quaternion::FromToRotation(start, turned);
    }
    return LimitedTurn(start, end, rotAngle);
}

} // namespace Kestrum
