#pragma once

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class NavMeshWorld;

enum class NavObstacleShape {
    Capsule,
    Box,
};

/// Something agents steer around: a standing capsule or a box turned about the up axis. A carving
/// obstacle also keeps agents out of its footprint altogether. Its shape and size can be read and set
/// while it is off.
class NavObstacle {
public:
    explicit NavObstacle(NavMeshWorld& world);
    ~NavObstacle();
    NavObstacle(const NavObstacle&) = delete;
    NavObstacle& operator=(const NavObstacle&) = delete;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }
    NavObstacleShape Shape() const { return shape; }
    void SetShape(NavObstacleShape value) { shape = value; }
    /// Offset of the shape's centre from the object, in the object's frame.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { center = value; }
    /// Full size of the box; for a capsule x is the diameter and y the height.
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { size = Vector3::Max(value, Vector3::Zero()); }
    float Radius() const { return size.x * 0.5f; }
    void SetRadius(float value) { size.x = size.z = value > 0 ? value * 2 : 0; }
    float Height() const { return size.y; }
    void SetHeight(float value) { size.y = value > 0 ? value : 0; }
    bool Carving() const { return carving; }
    void SetCarving(bool value) { carving = value; }

    /// Where the object stands, and how fast it moves (units per second), as of this frame.
    void SetPose(Vector3 position, Quaternion rotation);
    void SetVelocity(Vector3 value) { velocity = value; }
    Vector3 Velocity() const { return velocity; }

    /// The shape's centre in the world.
    Vector3 WorldCenter() const { return position + rotation * center; }
    /// The box's horizontal axes in the world, unit length.
    Vector3 AxisX() const;
    Vector3 AxisZ() const;
    /// Whether a standing cylinder (radius, height, base at point) shares height with the shape.
    bool OverlapsHeight(Vector3 base, float height) const;
    /// Moves a cylinder's base out of the footprint grown by its radius; false when it was outside.
    bool PushOut(Vector3& base, float radius, float height) const;

private:
    NavMeshWorld& world;
    bool enabled = true;
    NavObstacleShape shape = NavObstacleShape::Box;
    Vector3 center;
    Vector3 size {1, 1, 1};
    bool carving = false;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    Vector3 velocity;
};

} // namespace Engine
