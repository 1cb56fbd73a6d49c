/*
 * Measures signed distance from a point to a chain of tapered capsules and finds a box for it.
 * Distance folds the results of SegmentDistance together with SmoothMin, and SegmentDistance
 * undoes the squash before calling RoundConeDistance. A shape needs at least one point, a radius
 * per point and no zero in squash.
 */
#include "Tools/Bake/Shape.h"

#include <algorithm>
#include <cmath>

namespace Bake {

using Engine::Vector3;

float SmoothMin(float a, float b, float k)
{
    if (k <= 0)
        return std::min(a, b);
    // h runs from 0 where the inputs differ by k or more to 1 where they are equal. With a = b = 1
    // and k = 0.4 the result is 1 - 0.1 = 0.9, the deepest dip.
    const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

float RoundConeDistance(Vector3 p, Vector3 a, Vector3 b, float ra, float rb)
{
    const Vector3 ba = b - a;
    const float l2 = Vector3::Dot(ba, ba);
    // Nearly coincident ends leave no axis to divide by, so the larger sphere stands in.
    if (l2 < 1e-10f)
        return (p - a).Magnitude() - std::max(ra, rb);
    const float rr = ra - rb;
    const float a2 = l2 - rr * rr;
    const float il2 = 1.0f / l2;
    const Vector3 pa = p - a;
    const float y = Vector3::Dot(pa, ba);
    const float z = y - l2;
    const float x2 = (pa * l2 - ba * y).SqrMagnitude();
    const float y2 = y * y * l2;
    const float z2 = z * z * l2;
    const float k = (rr > 0 ? 1.0f : (rr < 0 ? -1.0f : 0.0f)) * rr * rr * x2;
    // Signed squares pick the nearest part without a root: first the cap at b, then the cap at a,
    // else the slanted side.
    if ((z > 0 ? 1.0f : -1.0f) * a2 * z2 > k)
        return std::sqrt(x2 + z2) * il2 - rb;
    if ((y > 0 ? 1.0f : -1.0f) * a2 * y2 < k)
        return std::sqrt(x2 + y2) * il2 - ra;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - ra;
}

const std::string& Shape::BoneOfSegment(int segment) const
{
    // Needs at least one bone name.
    return bones[std::min<size_t>(static_cast<size_t>(segment), bones.size() - 1)];
}

float Shape::SegmentDistance(int segment, Vector3 p) const
{
    // Squashing scales space about the first point; the smallest factor keeps the result a bound.
    const Vector3 origin = points[0];
    const Vector3 q
        = origin + Vector3((p.x - origin.x) / squash.x, (p.y - origin.y) / squash.y, (p.z - origin.z) / squash.z);
    const float scale = std::min({squash.x, squash.y, squash.z});
    if (points.size() < 2)
        return ((q - origin).Magnitude() - radii[0]) * scale;
    const size_t i = static_cast<size_t>(segment);
    return RoundConeDistance(q, points[i], points[i + 1], radii[i], radii[i + 1]) * scale;
}

float Shape::Distance(Vector3 p) const
{
    float d = SegmentDistance(0, p);
    for (int s = 1; s < Segments(); ++s)
        d = SmoothMin(d, SegmentDistance(s, p), jointBlend);
    return d;
}

void Shape::Extend(Vector3& low, Vector3& high) const
{
    const Vector3 origin = points[0];
    for (size_t i = 0; i < points.size(); ++i) {
        // Applies the squash forwards, where SegmentDistance divides by it. The box only grows, so
        // several shapes can share one low and high.
        const Vector3 p = origin + Vector3::Scale(points[i] - origin, squash);
        const float r = radii[i] * std::max({squash.x, squash.y, squash.z}) + blend;
        low = Vector3::Min(low, p - Vector3(r, r, r));
        high = Vector3::Max(high, p + Vector3(r, r, r));
    }
}

} // namespace Bake
