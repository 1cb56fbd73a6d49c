/*
 * Stores a box as centre and half size and derives its corners on demand for containment, growth
 * and nearest-point queries.
 */
#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

/// An axis-aligned box by centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the half: a size of 4 is stored as an extent of 2.
    constexpr Bounds(Vector3 center_, Vector3 size)
        : center(center_)
        , extents(size * 0.5f)
    {
    }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr bool Contains(Vector3 p) const
    {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Grows the box just enough to hold p. On an axis that spans 0..2, p = 6 gives 0..6, stored as
    // centre 3 and extent 3.
    void Encapsulate(Vector3 p)
    {
        const Vector3 lo = Vector3::Min(Min(), p), hi = Vector3::Max(Max(), p);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    Vector3 ClosestPoint(Vector3 p) const
    {
        const Vector3 lo = Min(), hi = Max();
        return {Clamp(p.x, lo.x, hi.x), Clamp(p.y, lo.y, hi.y), Clamp(p.z, lo.z, hi.z)};
    }
};

} // namespace Engine
