/*
 * Takes six planes from a view-projection matrix and tests boxes and points against them. The
 * constructor scales each plane to a unit normal, so Distance gives true distances. Both tests
 * stop at the first plane that has the box or point wholly outside.
 */
#include "Engine/Rendering/Frustum.h"

namespace Engine {

namespace {

Vector4 Row(const Matrix4x4& m, int row) { return {m(row, 0), m(row, 1), m(row, 2), m(row, 3)}; }

Vector4 Normalise(Vector4 plane)
{
    const float length = std::sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
    // A plane with no direction is returned unscaled to avoid dividing by zero.
    return length > 0.0f ? Vector4 {plane.x / length, plane.y / length, plane.z / length, plane.w / length} : plane;
}

float Distance(const Vector4& plane, Vector3 p) { return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w; }

} // namespace

Frustum::Frustum(const Matrix4x4& m)
{
    const Vector4 x = Row(m, 0), y = Row(m, 1), z = Row(m, 2), w = Row(m, 3);
    // A point is inside when -w <= x <= w, which gives the planes w + x >= 0 and w - x >= 0; y and
    // z work alike.
    planes
        = {Normalise(w + x), Normalise(w - x), Normalise(w + y), Normalise(w - y), Normalise(w + z), Normalise(w - z)};
}

bool Frustum::Intersects(const Bounds& box) const
{
    for (const Vector4& plane : planes) {
        // The box's corner farthest along the plane's normal decides.
        const float reach = std::fabs(plane.x) * box.extents.x + std::fabs(plane.y) * box.extents.y
            + std::fabs(plane.z) * box.extents.z;
        // A centre 3 outside with a reach of 2 gives -1 and is rejected; a reach of 3 gives 0 and
        // is kept.
        if (Distance(plane, box.center) + reach < 0.0f)
            return false;
    }
    // A box near an edge of the volume can pass all six tests and still lie outside.
    return true;
}

bool Frustum::Contains(Vector3 point) const
{
    for (const Vector4& plane : planes)
        if (Distance(plane, point) < 0.0f)
            return false;
    return true;
}

} // namespace Engine
