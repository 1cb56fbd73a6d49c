#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Physics/ColliderShape.h"
#include "Engine/Scene/Behaviour.h"

#include <memory>

namespace Engine {

class PhysicsBody;
class PhysicsSystem;
class Rigidbody;

/// Base of the collider components. A collider's body is made at its first enable and lives until the
/// component goes; disabling takes it out of the world without losing its size. The body follows the
/// object's transform (scale included) whenever the physics looks; a Rigidbody on the same object makes
/// the body move by itself and the transform follow it.
class Collider : public Behaviour {
public:
    static void Describe(TypeBuilder<Collider>& type);
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    Ref<Engine::Rigidbody> AttachedRigidbody() const;
    /// World bounding box; empty at the object's position before the first enable.
    Bounds GetBounds() const;
    /// The point of the collider nearest to point; point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;

    /// The simulation's body, or null before the first enable.
    virtual PhysicsBody* Body() const { return body.get(); }
    /// The collider a body belongs to, or null.
    static Collider* FromBody(const PhysicsBody* body);

protected:
    Collider();

    /// The shape before the transform's scale.
    virtual ColliderShape BuildShape() const = 0;
    /// Call after a size changed, so the body takes it.
    void RefreshShape();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Makes the body; the character controller makes its own.
    virtual void CreateBody(PhysicsSystem& system);
    /// Follows the transform when it moved since the last look, or always when forced.
    virtual void SyncFromTransform(bool force);
    /// Writes a simulated body's pose back to the transform.
    virtual void SyncToTransform();
    virtual void ReleaseBody();
    ColliderShape ScaledShape() const;
    /// Joins the system's list of colliders, for a body made by a subclass.
    void Enlist(PhysicsSystem& owner);
    bool TransformMoved() const;
    void MarkSynced();

    bool isTrigger = false;

private:
    friend class PhysicsSystem;
    friend class Rigidbody;

    void ApplyRigidbody();

    std::unique_ptr<PhysicsBody> body;
    PhysicsSystem* system = nullptr;
    Matrix4x4 synced;
    bool everSynced = false;
};

} // namespace Engine
