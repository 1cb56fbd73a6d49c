/*
 * Builds rotations from angles, axes and directions, reads them back, measures them and blends
 * them. Angles go in and come out in degrees, with radians used inside. A quaternion holds the
 * axis times the sine of half the angle in x, y, z and the cosine of that half in w. Since q and
 * -q are the same rotation, the blends and Angle take the sign of the dot product into account.
 * LookRotation rests on TryLookRotation, and RotateTowards on Angle and SlerpUnclamped.
 */
#include "Engine/Math/Quaternion.h"

namespace Engine {

Quaternion Quaternion::Euler(float pitch, float yaw, float roll)
{
    const Quaternion qx = AngleAxis(pitch, Vector3::Right());
    const Quaternion qy = AngleAxis(yaw, Vector3::Up());
    const Quaternion qz = AngleAxis(roll, Vector3::Forward());
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // EulerAngles assumes this order, so the two must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const
{
    // Rows of the rotation matrix that R = Ry * Rx * Rz gives.
    const double dx = x, dy = y, dz = z, dw = w;
    const double m02 = 2 * (dx * dz + dw * dy);
    const double m10 = 2 * (dx * dy + dw * dz);
    const double m11 = 1 - 2 * (dx * dx + dz * dz);
    const double m12 = 2 * (dy * dz - dw * dx);
    const double m20 = 2 * (dx * dz - dw * dy);
    const double m22 = 1 - 2 * (dx * dx + dy * dy);
    const double m00 = 1 - 2 * (dy * dy + dz * dz);
    double pitch, yaw, roll;
    // With this order m12 is -sin(pitch); m02 and m22 hold the sine and cosine of yaw, m10 and m11
    // those of roll, each scaled by cos(pitch).
    const double sinPitch = -m12;
    // Near a pitch of 90 or -90 that common factor vanishes and yaw and roll turn about the same
    // axis. Roll is set to 0 and yaw takes the combined turn: pitch 90, yaw 50, roll 20 reads back
    // as yaw 30.
    if (sinPitch >= 0.999999) {
        pitch = Pi / 2;
        yaw = std::atan2(-m20, m00);
        roll = 0;
    } else if (sinPitch <= -0.999999) {
        pitch = -Pi / 2;
        yaw = std::atan2(-m20, m00);
        roll = 0;
    } else {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    }
    auto wrap = [](double radians) {
        float degrees = static_cast<float>(radians * 180.0 / 3.14159265358979323846);
        degrees = Repeat(degrees, 360.0f);
        // Repeat can return exactly 360 when a tiny negative angle is rounded; this keeps the
        // range at [0, 360). A pitch of -30 reads as 330.
        return degrees >= 360.0f ? 0.0f : degrees;
    };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const Vector3 unit = axis.Normalized();
    // A zero axis names no direction, so it gives no rotation.
    if (unit.SqrMagnitude() == 0.0f)
        return Identity();
    const float half = angle * Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    // Choosing the sign with w >= 0 keeps the angle at 180 or less: w = -0.5, a turn of 240, reads
    // as 120 about the opposite axis.
    const Quaternion q = w < 0 ? Quaternion {-x, -y, -z, -w} : *this;
    const float clampedW = Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * std::acos(clampedW) * Rad2Deg;
    const float s = std::sqrt(std::fmax(0.0f, 1.0f - clampedW * clampedW));
    // With almost no rotation the axis is undefined, and dividing by s would blow up rounding
    // errors, so right is returned.
    axis = s < 1e-6f ? Vector3::Right() : Vector3 {q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f)
        return Identity();
    const float cosine = Vector3::Dot(a, b);
    if (cosine >= 0.999999f)
        return Identity();
    if (cosine <= -0.999999f) {
        // Opposite: any perpendicular axis serves; a horizontal direction turns about up.
        Vector3 axis = Vector3::Cross(a, Vector3::Up());
        // When a itself points along up, the first cross product vanishes and right is used in
        // place of up.
        if (axis.SqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(a, Vector3::Right());
        if (std::fabs(a.y) < 1e-6f)
            axis = Vector3::Up();
        return AngleAxis(180.0f, axis);
    }
    const Vector3 axis = Vector3::Cross(a, b);
    // s is twice the cosine of half the angle, and the cross product's length is the sine of the
    // whole angle, so their quotient is the sine of the half. At 90 degrees s is 1.414 and w is
    // 0.707. Opposite vectors would bring s near 0, hence the branch above.
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    const float inverse = 1.0f / s;
    return Quaternion {axis.x * inverse, axis.y * inverse, axis.z * inverse, s * 0.5f}.Normalized();
}

bool Quaternion::TryLookRotation(Vector3 forward, Vector3 up, Quaternion& result)
{
    const Vector3 f = forward.Normalized();
    // On failure result is left untouched, which LookRotation relies on.
    if (f.SqrMagnitude() == 0.0f)
        return false;
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // Looking straight along up: turn about x from forward instead.
        result = FromToRotation(Vector3::Forward(), f);
        return true;
    }
    // up need not be perpendicular to forward; this recomputed one is, so the three columns form a
    // proper rotation.
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for one component and divides by four times it, so the choice
    // must keep that component well away from 0. A half turn about y has the diagonal -1, 1, -1:
    // the trace is -1, m11 is largest, s is 4 and y is 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    result = q.Normalized();
    return true;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    // This identity is what a zero forward returns.
    Quaternion result = Identity();
    TryLookRotation(forward, up, result);
    return result;
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // The absolute value makes q and -q count as equal, and the cap keeps rounding from pushing
    // acos out of its domain. A dot of 0.707 gives 90 degrees.
    const float dot = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 0.999999f)
        return 0.0f;
    return std::acos(dot) * 2.0f * Rad2Deg;
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-10f)
        return Identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    t = Clamp01(t);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (Dot(a, b) < 0.0f)
        b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // For nearly equal rotations sinTheta is close to 0, so a straight blend replaces the
    // division.
    if (cosine > 0.9995f) {
        return Quaternion {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(cosine);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Also handles an angle of 0, which must not reach the division below. A limit of 10 on a 40
    // degree gap gives t = 0.25.
    if (angle == 0.0f || angle <= maxDegrees)
        return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

} // namespace Engine
