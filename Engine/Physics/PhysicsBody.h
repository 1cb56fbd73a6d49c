#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>

namespace Engine {

class PhysicsWorld;
namespace Detail {
struct BodyImpl;
}

/// What a new body is: its shape, pose, layer and how it moves.
struct BodyDesc {
    ColliderShape shape;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    int layer = 0;
    bool trigger = false;
    bool enabled = true;
    BodyMotion motion = BodyMotion::Static;
    float mass = 1;         ///< Dynamic bodies only.
    bool useGravity = true; ///< Dynamic bodies only.
    bool continuous = true; ///< Dynamic bodies sweep their fast steps so they do not pass through thin walls.
    void* user = nullptr;   ///< Whatever the owner wants to find again from the body.
};

/// One collider in a physics world, and the rigid body that carries it. The world's queries and steps see
/// every change at once. Destroying the body takes it out of the world; events never mention it again.
class PhysicsBody {
public:
    PhysicsBody(PhysicsWorld& world, const BodyDesc& desc);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    /// A serial number, unique within the world and never reused; events are ordered by it.
    std::uint32_t Id() const { return id; }
    PhysicsWorld& World() const { return *world; }
    void* User() const { return user; }
    void SetUser(void* value) { user = value; }

    /// The shape as configured; readable and writable at any time, also while disabled.
    const ColliderShape& Shape() const { return shape; }
    void SetShape(const ColliderShape& value);

    Vector3 Position() const { return position; }
    Quaternion Rotation() const { return rotation; }
    /// Places the body at once; the next step sees it there, and so does every query before then.
    void SetPose(Vector3 newPosition, Quaternion newRotation);

    /// A disabled body is out of the world. Disabling ends its trigger and collision pairs, so the next step
    /// reports their exits and enabling again inside a trigger enters it anew. Enabling a dynamic body
    /// starts it from rest at its present pose.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    int Layer() const { return layer; }
    void SetLayer(int value);

    BodyMotion Motion() const { return motion; }
    /// Switches between static, kinematic and dynamic at run time, keeping the velocity.
    void SetMotion(BodyMotion value);
    bool IsKinematic() const { return motion == BodyMotion::Kinematic; }
    void SetKinematic(bool value) { SetMotion(value ? BodyMotion::Kinematic : BodyMotion::Dynamic); }

    float Mass() const { return mass; }
    void SetMass(float value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);

    /// Units per second; zero for static bodies.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    /// Radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 value);
    /// Adds a velocity change at the centre, in units per second.
    void AddVelocity(Vector3 change);

    /// The world bounding box of the shape.
    Bounds WorldBounds() const;
    /// The point of the shape nearest to `point`; the point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;

    Detail::BodyImpl& Impl() const { return *impl; }

private:
    friend class PhysicsWorld;

    void Rebuild();
    void Readd();
    void SyncFromSimulation();
    void ApplyMotion();
    void PushTransform(bool teleport);

    PhysicsWorld* world;
    std::uint32_t id;
    ColliderShape shape;
    Vector3 position;
    Quaternion rotation;
    int layer;
    bool trigger;
    bool enabled;
    BodyMotion motion;
    float mass;
    bool useGravity;
    bool continuous;
    void* user;
    std::unique_ptr<Detail::BodyImpl> impl;
};

} // namespace Engine
