/*
 * Describes collider shapes, works out their sizes after scale and reads heights from a terrain
 * grid. The factories fill in the fields their kind uses and leave the scale at one for the caller
 * to set. The Scaled functions take absolute values, so a mirrored object still has positive
 * sizes.
 */
#include "Engine/Physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float HeightField::Sample(int x, int z) const
{
    x = std::clamp(x, 0, columns - 1);
    z = std::clamp(z, 0, rows - 1);
    // Rows follow one another: with 4 columns, x = 1 and z = 2 read index 2 * 4 + 1 = 9.
    return heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)]
        * cellSize.y;
}

float HeightField::HeightAt(float x, float z) const
{
    // Also guarantees at least one whole cell, which the clamps below rely on.
    if (columns < 2 || rows < 2 || heights.size() < static_cast<std::size_t>(columns) * rows)
        return 0;
    const float gx = std::clamp(x / cellSize.x, 0.0f, static_cast<float>(columns - 1));
    const float gz = std::clamp(z / cellSize.z, 0.0f, static_cast<float>(rows - 1));
    // The far edge belongs to the last cell: with 5 columns, gx = 4 gives ix = 3 and a fraction of
    // 1, so ix + 1 stays in the grid.
    const int ix = std::min(static_cast<int>(gx), columns - 2);
    const int iz = std::min(static_cast<int>(gz), rows - 2);
    const float fx = gx - static_cast<float>(ix);
    const float fz = gz - static_cast<float>(iz);
    const float h00 = Sample(ix, iz), h10 = Sample(ix + 1, iz);
    const float h01 = Sample(ix, iz + 1), h11 = Sample(ix + 1, iz + 1);
    // Each cell is split along its (0,0)-(1,1) diagonal, as the collision grid is.
    if (fx >= fz)
        return h00 + (h10 - h00) * fx + (h11 - h10) * fz;
    // With h00 = 0, h01 = 2, h11 = 3, fx = 0.25 and fz = 0.75 this gives 1.5 + 0.25 = 1.75. Where
    // fx equals fz both formulas agree, so the triangles meet without a gap.
    return h00 + (h01 - h00) * fz + (h11 - h01) * fx;
}

ColliderShape ColliderShape::Box(Vector3 size, Vector3 center)
{
    ColliderShape shape;
    shape.kind = Kind::Box;
    shape.size = size;
    shape.center = center;
    return shape;
}

ColliderShape ColliderShape::Sphere(float radius, Vector3 center)
{
    ColliderShape shape;
    shape.kind = Kind::Sphere;
    shape.radius = radius;
    shape.center = center;
    return shape;
}

ColliderShape ColliderShape::Capsule(float radius, float height, int direction, Vector3 center)
{
    ColliderShape shape;
    shape.kind = Kind::Capsule;
    shape.radius = radius;
    shape.height = height;
    shape.direction = std::clamp(direction, 0, 2);
    shape.center = center;
    return shape;
}

ColliderShape ColliderShape::Mesh(std::shared_ptr<const TriangleMesh> mesh)
{
    ColliderShape shape;
    shape.kind = Kind::Mesh;
    shape.mesh = std::move(mesh);
    return shape;
}

ColliderShape ColliderShape::Terrain(std::shared_ptr<const HeightField> terrain)
{
    ColliderShape shape;
    shape.kind = Kind::Terrain;
    shape.terrain = std::move(terrain);
    return shape;
}

Vector3 ColliderShape::ScaledHalfExtents() const
{
    return {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f, std::fabs(size.z * scale.z) * 0.5f};
}

float ColliderShape::ScaledRadius() const
{
    const Vector3 s {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 2, 3) becomes 1.5.
    if (kind == Kind::Sphere)
        return std::fabs(radius) * std::max({s.x, s.y, s.z});
    const float across = direction == 0 ? std::max(s.y, s.z) : direction == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    return std::fabs(radius) * across;
}

float ColliderShape::ScaledHeight() const
{
    // The field is public and may bypass the factory's clamp, so the index is limited again.
    const float along = std::fabs(scale[std::clamp(direction, 0, 2)]);
    // A y capsule of height 2 and radius 0.5 at scale (3, 1, 1) has a scaled radius of 1.5, so its
    // height rises from 2 to 3.
    return std::max(std::fabs(height) * along, ScaledRadius() * 2);
}

} // namespace Engine
