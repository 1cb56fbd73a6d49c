/*
 * Keeps an object's mass, gravity and kinematic settings and passes changes on to its colliders.
 * The setters store a value and then call Apply, which has each collider run ApplyRigidbody.
 * Velocities skip that path: a write goes to the body of each collider that has one, while a read
 * comes from the first body found.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Scene/Object.h"

#include <algorithm>

namespace Engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type)
{
    type.Field("mass", &Rigidbody::mass);
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::SetIsKinematic(bool value)
{
    isKinematic = value;
    Apply();
}

void Rigidbody::SetMass(float value)
{
    // The floor keeps the mass above zero: 0 and -5 are both stored as 0.0001.
    mass = std::max(value, 1e-4f);
    Apply();
}

void Rigidbody::SetUseGravity(bool value)
{
    useGravity = value;
    Apply();
}

PhysicsBody* Rigidbody::MainBody() const
{
    for (const Ref<Collider>& collider : GetComponents<Collider>()) {
        // A collider without a body is passed over, so the result can belong to a later collider
        // than the first.
        if (PhysicsBody* body = collider->Body())
            return body;
    }
    return nullptr;
}

Vector3 Rigidbody::Velocity() const
{
    const PhysicsBody* body = MainBody();
    return body ? body->Velocity() : Vector3::Zero();
}

void Rigidbody::SetVelocity(Vector3 value)
{
    for (const Ref<Collider>& collider : GetComponents<Collider>()) {
        if (PhysicsBody* body = collider->Body())
            body->SetVelocity(value);
    }
}

Vector3 Rigidbody::AngularVelocity() const
{
    const PhysicsBody* body = MainBody();
    return body ? body->AngularVelocity() : Vector3::Zero();
}

void Rigidbody::SetAngularVelocity(Vector3 value)
{
    for (const Ref<Collider>& collider : GetComponents<Collider>()) {
        if (PhysicsBody* body = collider->Body())
            body->SetAngularVelocity(value);
    }
}

void Rigidbody::OnEnable() { Apply(); }

void Rigidbody::OnDestroy()
{
    // Set before the bodies turn static, because Apply returns early from then on and a later
    // setter call can't undo the change.
    gone = true;
    for (const Ref<Collider>& collider : GetComponents<Collider>()) {
        if (PhysicsBody* body = collider->Body())
            body->SetMotion(BodyMotion::Static);
    }
}

void Rigidbody::Apply()
{
    if (gone)
        return;
    for (const Ref<Collider>& collider : GetComponents<Collider>())
        collider->ApplyRigidbody();
}

} // namespace Engine
