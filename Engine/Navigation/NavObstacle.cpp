/*
 * Registers an obstacle with its world for its whole lifetime, enabled or not, and works out its
 * footprint for agents. PushOut first compares heights, then moves a point sideways out of the
 * circle or turned box; it looks at neither Enabled nor Carving, which is left to the caller.
 */
#include "Engine/Navigation/NavObstacle.h"

#include <cmath>

#include "Engine/Navigation/NavMeshWorld.h"

namespace Engine {

NavObstacle::NavObstacle(NavMeshWorld& world_)
    : world(world_)
{
    world.Add(this);
}

NavObstacle::~NavObstacle() { world.Remove(this); }

void NavObstacle::SetPose(Vector3 position_, Quaternion rotation_)
{
    position = position_;
    rotation = rotation_;
}

Vector3 NavObstacle::AxisX() const
{
    Vector3 axis = rotation * Vector3::Right();
    axis.y = 0;
    axis = axis.Normalized();
    // An x axis pointing straight up or down flattens to zero, so world right stands in.
    return axis == Vector3::Zero() ? Vector3::Right() : axis;
}

Vector3 NavObstacle::AxisZ() const
{
    // A quarter turn of AxisX keeps the pair perpendicular even when the object is tilted: (1, 0,
    // 0) gives (0, 0, 1).
    const Vector3 x = AxisX();
    return {-x.z, 0, x.x};
}

bool NavObstacle::OverlapsHeight(Vector3 base, float height) const
{
    const Vector3 c = WorldCenter();
    return base.y < c.y + size.y * 0.5f && base.y + height > c.y - size.y * 0.5f;
}

bool NavObstacle::PushOut(Vector3& base, float radius, float height) const
{
    if (!OverlapsHeight(base, height))
        return false;
    const Vector3 c = WorldCenter();
    const Vector3 offset {base.x - c.x, 0, base.z - c.z};
    if (shape == NavObstacleShape::Capsule) {
        const float reach = Radius() + radius;
        const float distance = offset.Magnitude();
        if (distance >= reach)
            return false;
        // Near the centre there is no usable direction to divide out, so the x axis is taken.
        const Vector3 away = distance > 1e-5f ? offset / distance : AxisX();
        base.x = c.x + away.x * reach;
        base.z = c.z + away.z * reach;
        return true;
    }
    const Vector3 ax = AxisX(), az = AxisZ();
    const float u = Vector3::Dot(offset, ax), w = Vector3::Dot(offset, az);
    // For a box of size 1 and radius 0.5 both limits are 1; at u = 0.8, w = 0.1 the x side is
    // nearer and the push is 0.2.
    const float hu = size.x * 0.5f + radius, hw = size.z * 0.5f + radius;
    if (std::fabs(u) >= hu || std::fabs(w) >= hw)
        return false;
    // Leave by the nearest side.
    const Vector3 out = hu - std::fabs(u) < hw - std::fabs(w) ? ax * (Sign(u) * hu - u) : az * (Sign(w) * hw - w);
    base.x += out.x;
    base.z += out.z;
    return true;
}

} // namespace Engine
