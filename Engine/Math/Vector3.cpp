/*
 * Holds the longer vector operations: stepping, angles, projection, turning and damping.
 * RotateTowards and Slerp treat direction and length separately: a partial quaternion turns the
 * direction, and the length is interpolated or stepped on its own. Both fall back to straight-line
 * movement when either vector is too short to have a direction. SmoothDamp carries its state in
 * the caller's velocity, which must be passed back on the next call.
 */
#include "Engine/Math/Vector3.h"

#include "Engine/Math/Quaternion.h"

namespace Engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance)
{
    const Vector3 delta = target - current;
    const float sqr = delta.SqrMagnitude();
    if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance))
        return target;
    return current + delta / std::sqrt(sqr) * maxDistance;
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    const float cosine = Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    const float unsignedAngle = Angle(from, to);
    const Vector3 cross = Cross(from, to);
    // A cross product perpendicular to axis, or zero, counts as positive.
    const float sign = Dot(axis, cross) < 0.0f ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal)
{
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < Epsilon)
        return Zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (0, 2, 0) gives
    // 8 / 4 = 2, hence (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

// With a near-zero normal, Project returns zero and v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength)
{
    const float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength)
        return v / std::sqrt(sqr) * maxLength;
    return v;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLength)
{
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength <= 1e-5f || targetLength <= 1e-5f)
        return MoveTowards(current, target, maxLength);
    // Angle returns degrees, but maxRadians is compared in radians.
    const float angle = Angle(current, target) * Deg2Rad;
    const float newLength = Engine::MoveTowards(currentLength, targetLength, maxLength);
    if (angle <= maxRadians) {
        // Landing: exactly on the target when the length gets there too.
        if (newLength == targetLength)
            return target;
        return target.Normalized() * newLength;
    }
    const Quaternion turn = Quaternion::FromToRotation(current, target);
    // The allowed share of the full turn: a 90 degree angle with a limit of 30 degrees gives a
    // third.
    const Quaternion partial = Quaternion::Slerp(Quaternion::Identity(), turn, maxRadians / angle);
    return (partial * current).Normalized() * newLength;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t)
{
    t = Clamp01(t);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    if (lengthA <= 1e-5f || lengthB <= 1e-5f)
        return Lerp(a, b, t);
    const Quaternion turn = Quaternion::FromToRotation(a, b);
    const Quaternion partial = Quaternion::Slerp(Quaternion::Identity(), turn, t);
    return (partial * a).Normalized() * Engine::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::SmoothDamp(
    Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: for x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    // Limiting the gap limits the speed; the target is then pulled in to match, which is why the
    // original is kept for the overshoot test.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 result = target + (change + temp) * decay;
    // Positive once the result has passed the target: going from 0 to 10, a result of 10.5 gives
    // 10 * 0.5. Snapping there and clearing the velocity prevents oscillation.
    if (Dot(originalTarget - current, result - originalTarget) > 0.0f) {
        result = originalTarget;
        velocity = Zero();
    }
    return result;
}

} // namespace Engine
