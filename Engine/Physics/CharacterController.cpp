/*
 * Runs a character's capsule as a collider whose body belongs to a CapsuleMover instead of
 * Collider's own field. Move first brings the mover up to date with the transform, lets it sweep,
 * writes the resulting position back and then tells the handlers. MarkSynced follows each
 * exchange, so TransformMoved does not take the controller's own motion for an outside change.
 * Settings are kept here unscaled and reach the mover through ApplySettings, which needs the mover
 * that the first enable creates.
 */
#include "Engine/Physics/CharacterController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/CapsuleMover.h"
#include "Engine/Physics/ControllerColliderHit.h"
#include "Engine/Physics/IControllerHitHandler.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

#include <cmath>

namespace Engine {

void CharacterController::Describe(TypeBuilder<CharacterController>& type)
{
    type.Base<Collider>();
    type.Field("radius", &CharacterController::radius);
    type.Field("height", &CharacterController::height);
    type.Field("center", &CharacterController::center);
    type.Field("slopeLimit", &CharacterController::slopeLimit);
    type.Field("stepOffset", &CharacterController::stepOffset);
    type.Field("skinWidth", &CharacterController::skinWidth);
}

CharacterController::CharacterController() = default;

// The release has to happen here: once ~Collider runs, its call reaches only Collider::ReleaseBody
// and the mover is already gone.
CharacterController::~CharacterController() { ReleaseBody(); }

PhysicsBody* CharacterController::Body() const { return mover ? &mover->Body() : nullptr; }

// Axis 1 is y. Sizes are left unscaled because ScaledShape adds the scale.
ColliderShape CharacterController::BuildShape() const { return ColliderShape::Capsule(radius, height, 1, center); }

void CharacterController::CreateBody(PhysicsSystem& system)
{
    mover = std::make_unique<CapsuleMover>(system.Bodies(), Transform().Position(), Object().Layer());
    // Lets Collider::FromBody lead from a hit body back to this controller.
    mover->Body().SetUser(this);
    // Kept out of the world until OnEnable has synced the pose and switches the body on.
    mover->SetEnabled(false);
    Enlist(system);
    ApplySettings();
}

void CharacterController::ReleaseBody()
{
    // The base unregisters the collider first, while the mover's body still exists.
    Collider::ReleaseBody();
    mover.reset();
}

void CharacterController::ApplySettings()
{
    if (!mover)
        return;
    const Vector3 scale = Transform().LossyScale();
    // Absolute values keep a mirrored object's sizes positive. With radius 0.5 and scale (2, 1,
    // -3) the capsule's radius becomes 0.5 * 3 = 1.5.
    const Vector3 size {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    mover->SetRadius(radius * std::fmax(size.x, size.z));
    mover->SetHeight(height * size.y);
    // The signed scale is used here, so mirroring also flips the offset.
    mover->SetCenter(Vector3::Scale(center, scale));
    mover->SetSlopeLimit(slopeLimit);
    mover->stepOffset = stepOffset;
    mover->skinWidth = skinWidth;
    mover->worldBounds = worldBounds;
}

void CharacterController::SyncFromTransform(bool force)
{
    if (!mover)
        return;
    // Tested before the early return, since a layer change leaves the transform's matrix as it
    // was.
    if (mover->Body().Layer() != Object().Layer())
        mover->Body().SetLayer(Object().Layer());
    if (!force && !TransformMoved())
        return;
    // The transform's scale may have changed along with its pose, and the mover's sizes depend on
    // it.
    ApplySettings();
    mover->SetPose(Transform().Position(), Transform().Rotation());
    MarkSynced();
}

std::uint32_t CharacterController::Move(Vector3 displacement)
{
    if (!mover || !IsActiveAndEnabled())
        return CollisionFlags::None;
    SyncFromTransform(false);
    lastFlags = mover->Move(displacement);
    Transform().SetPosition(mover->Position());
    MarkSynced();
    // Handlers may move the controller again, which starts a new list.
    const auto hits = hitLists.Borrow();
    hits->assign(mover->Hits().begin(), mover->Hits().end());
    const auto receivers = receiverLists.Borrow();
    Object().ListComponents(*receivers);
    const Ref<CharacterController> self(this);
    for (const ControllerHit& hit : *hits) {
        const ControllerColliderHit info {self, Ref<Collider>(Collider::FromBody(hit.body)), hit.point, hit.normal,
            hit.moveDirection, hit.moveLength};
        for (Component* component : *receivers) {
            auto* handler = dynamic_cast<IControllerHitHandler*>(component);
            // An earlier handler may have begun destroying a component that is still in the list.
            if (!handler || component->IsDestroying())
                continue;
            try {
                handler->OnControllerColliderHit(info);
            } catch (...) {
                // One handler's exception is logged here, so the remaining handlers and contacts
                // are still served.
                Log::CurrentException();
            }
        }
    }
    return lastFlags;
}

bool CharacterController::IsGrounded() const { return mover && mover->IsGrounded(); }

Vector3 CharacterController::Velocity() const
{
    const float delta = Time::Delta();
    // A motion of 0.1 units in a frame of 0.02 seconds gives 5 units per second. The test on delta
    // avoids dividing by zero.
    return mover && delta > 0 ? mover->LastMotion() / delta : Vector3::Zero();
}

void CharacterController::SetRadius(float value)
{
    // Stored before ApplySettings, which reads the field. Without a mover the value simply waits
    // for CreateBody to apply it, as with the other setters.
    radius = value;
    ApplySettings();
}

void CharacterController::SetHeight(float value)
{
    height = value;
    ApplySettings();
}

void CharacterController::SetCenter(Vector3 value)
{
    center = value;
    ApplySettings();
}

void CharacterController::SetSlopeLimit(float degrees)
{
    slopeLimit = degrees;
    ApplySettings();
}

void CharacterController::SetStepOffset(float value)
{
    stepOffset = value;
    ApplySettings();
}

void CharacterController::SetSkinWidth(float value)
{
    skinWidth = value;
    ApplySettings();
}

void CharacterController::SetWorldBounds(const Bounds& value)
{
    worldBounds = value;
    ApplySettings();
}

} // namespace Engine
