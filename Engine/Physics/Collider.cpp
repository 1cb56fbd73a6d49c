/*
 * Keeps a collider component and its simulation body in step. OnEnable makes the body if there is
 * none, syncs it and only then switches it on, while OnDisable keeps it for the next enable.
 * SyncFromTransform pushes layer, scale and pose to the body, and SyncToTransform brings a dynamic
 * body's pose back. A subclass may supply its own body through Body and CreateBody, in which case
 * the private field stays null.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& type) { type.Field("isTrigger", &Collider::isTrigger); }

Collider::Collider() = default;

Collider::~Collider() { ReleaseBody(); }

Collider* Collider::FromBody(const PhysicsBody* body) { return body ? static_cast<Collider*>(body->User()) : nullptr; }

Ref<Rigidbody> Collider::AttachedRigidbody() const { return GetComponent<Rigidbody>(); }

void Collider::SetIsTrigger(bool value)
{
    isTrigger = value;
    if (body)
        body->SetTrigger(value);
}

ColliderShape Collider::ScaledShape() const
{
    ColliderShape shape = BuildShape();
    shape.scale = Transform().LossyScale();
    return shape;
}

void Collider::RefreshShape()
{
    if (body)
        body->SetShape(ScaledShape());
}

Bounds Collider::GetBounds() const
{
    const PhysicsBody* own = Body();
    return own ? own->WorldBounds() : Bounds(Transform().Position(), Vector3::Zero());
}

Vector3 Collider::ClosestPoint(Vector3 point) const
{
    if (PhysicsSystem* current = PhysicsSystem::TryCurrent())
        current->SyncTransforms();
    const PhysicsBody* own = Body();
    return own ? own->ClosestPoint(point) : point;
}

void Collider::OnEnable()
{
    // Asks Body() and not the field, so a body owned by a subclass is found too.
    if (!Body())
        CreateBody(PhysicsSystem::Current());
    // Forced, so the body stands at the object's present pose before it enters the world.
    SyncFromTransform(true);
    Body()->SetEnabled(true);
}

void Collider::OnDisable()
{
    if (PhysicsBody* own = Body())
        own->SetEnabled(false);
}

void Collider::OnDestroy() { ReleaseBody(); }

void Collider::CreateBody(PhysicsSystem& owner)
{
    BodyDesc desc;
    desc.shape = ScaledShape();
    desc.position = Transform().Position();
    desc.rotation = Transform().Rotation();
    desc.layer = Object().Layer();
    desc.trigger = isTrigger;
    // OnEnable switches the body on after the sync.
    desc.enabled = false;
    desc.user = this;
    body = owner.Bodies().CreateBody(desc);
    Enlist(owner);
    ApplyRigidbody();
}

void Collider::Enlist(PhysicsSystem& owner)
{
    system = &owner;
    owner.Register(*this);
}

void Collider::ReleaseBody()
{
    // The system is null before Enlist and after a release, so a second call, such as the
    // destructor's after OnDestroy, does nothing.
    if (system)
        system->Unregister(*this);
    system = nullptr;
    body.reset();
}

void Collider::ApplyRigidbody()
{
    if (!body)
        return;
    const Ref<Rigidbody> rigidbody = AttachedRigidbody();
    if (!rigidbody) {
        // Without a Rigidbody nothing moves the body but its transform.
        body->SetMotion(BodyMotion::Static);
        return;
    }
    body->SetMass(rigidbody->Mass());
    body->SetUseGravity(rigidbody->UseGravity());
    body->SetMotion(rigidbody->IsKinematic() ? BodyMotion::Kinematic : BodyMotion::Dynamic);
}

bool Collider::TransformMoved() const
{
    // Until the first MarkSynced there is no stored matrix to compare with.
    if (!everSynced)
        return true;
    const Matrix4x4& now = Transform().LocalToWorld();
    // Compares the world matrix exactly, so the smallest change counts, and so does a parent's
    // move.
    return !std::equal(std::begin(now.m), std::end(now.m), std::begin(synced.m));
}

void Collider::MarkSynced()
{
    synced = Transform().LocalToWorld();
    everSynced = true;
}

void Collider::SyncFromTransform(bool force)
{
    if (!body)
        return;
    if (body->Layer() != Object().Layer())
        body->SetLayer(Object().Layer());
    if (!force && !TransformMoved())
        return;
    const Vector3 scale = Transform().LossyScale();
    // The shape is set again only when the scale differs; a plain move needs just the new pose.
    if (!body->Shape().scale.ExactlyEquals(scale))
        body->SetShape(ScaledShape());
    body->SetPose(Transform().Position(), Transform().Rotation());
    MarkSynced();
}

void Collider::SyncToTransform()
{
    // Static and kinematic bodies follow the transform, so only an enabled dynamic one may write
    // to it.
    if (!body || !body->Enabled() || body->Motion() != BodyMotion::Dynamic)
        return;
    Transform().SetPositionAndRotation(body->Position(), body->Rotation());
    // Otherwise the next SyncFromTransform would see a moved transform and push the same pose back
    // to the body.
    MarkSynced();
}

} // namespace Engine
