/*
 * Ties the scene's colliders to the physics simulation. A step pushes transforms into bodies,
 * simulates, then copies the results back; contacts are delivered in a separate call. They return
 * through the two callbacks set in the constructor, are turned from bodies into colliders, and end
 * at the components that implement the matching handler. The collider list is shared by all of
 * this, so a departing collider leaves a null slot that the next transform sync removes.
 */
#include "Engine/Physics/PhysicsSystem.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/ICollisionHandler.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

/// The components a contact of this collider is told to: its object's, then those of its rigid body's
/// object, or of a character controller's root, when that is another object.
void ListReceivers(const Collider& collider, std::vector<Component*>& receivers)
{
    collider.Object().ListComponents(receivers);
    const Object* more = nullptr;
    // The controller case comes first, so a controller reports to its root even when a rigid body
    // sits above it.
    if (dynamic_cast<const CharacterController*>(&collider))
        more = &collider.Transform().Root().Object();
    else if (const Ref<Rigidbody> rigidbody = collider.GetComponentInParent<Rigidbody>(true))
        more = &rigidbody->Object();
    // A rigid body often sits on the collider's own object; listing that object twice would call
    // its handlers twice.
    if (more && more != &collider.Object())
        more->ListComponents(receivers);
}

/// Calls one handler; an exception leaving it is logged and ends only that call.
template<class Handler, class F> void Tell(const std::vector<Component*>& receivers, const F& call)
{
    for (const Component* component : receivers) {
        const Ref<Component> alive(const_cast<Component*>(component));
        Component* target = alive.Get();
        if (!target || target->IsDestroying())
            continue;
        // Components that do not implement this handler type are passed over.
        if (auto* handler = dynamic_cast<Handler*>(target)) {
            try {
                call(*handler);
            } catch (...) {
                Log::CurrentException();
            }
        }
    }
}

} // namespace

PhysicsSystem::PhysicsSystem(World& world_, Vector3 gravity, int order)
    : world(world_)
    , bodies(gravity)
{
    // Thrown before `current` is touched. A constructor that throws runs no destructor, so the
    // existing system stays current.
    if (current)
        throw Error("a physics system exists already");
    current = this;
    // Both callbacks capture `this`, so the system has to stay at one address.
    bodies.onTrigger = [this](const TriggerEvent& event) { OnTrigger(event); };
    bodies.onCollision = [this](const CollisionEvent& event) { OnCollision(event); };
    world.AddSubsystem(*this, order);
}

PhysicsSystem::~PhysicsSystem()
{
    world.RemoveSubsystem(*this);
    // Colliders that outlive the system let go of their bodies while the simulation still exists.
    const std::vector<Collider*> left = colliders;
    // Walks a copy, so that releasing a body may change `colliders` without disturbing the loop.
    for (Collider* collider : left) {
        if (collider)
            collider->ReleaseBody();
    }
    // Cleared last, so that Current() still answers while the colliders let go.
    current = nullptr;
}

PhysicsSystem& PhysicsSystem::Current()
{
    if (!current)
        throw Error("no physics system: make one before enabling colliders");
    return *current;
}

void PhysicsSystem::Register(Collider& collider) { colliders.push_back(&collider); }

// Blanks the slot instead of erasing it, which keeps the indices of a running loop valid. An
// unknown collider changes nothing.
void PhysicsSystem::Unregister(Collider& collider)
{
    const auto found = std::find(colliders.begin(), colliders.end(), &collider);
    if (found != colliders.end()) {
        *found = nullptr;
        holes = true;
    }
}

void PhysicsSystem::SyncTransforms()
{
    if (holes) {
        // Keeps the order of the rest: {A, null, C} becomes {A, C}.
        std::erase(colliders, nullptr);
        holes = false;
    }
    for (Collider* collider : colliders) {
        if (collider && collider->IsActiveAndEnabled())
            collider->SyncFromTransform(false);
    }
}

void PhysicsSystem::PhysicsStep(float seconds)
{
    static_cast<void>(seconds); // Always the fixed step, which the simulation knows.
    // Must precede the simulation, or it would start from poses the scene has already left.
    SyncTransforms();
    bodies.Simulate();
    // Goes by index and rereads the size, because a collider registered during the loop may
    // reallocate the vector.
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (Collider* collider = colliders[i])
            collider->SyncToTransform();
    }
}

// Handlers run inside this call, before it returns.
void PhysicsSystem::PhysicsContacts() { bodies.DeliverEvents(); }

void PhysicsSystem::OnTrigger(const TriggerEvent& event)
{
    Collider* self = Collider::FromBody(event.self);
    Collider* other = Collider::FromBody(event.other);
    if (!self || !other)
        return;
    const Ref<Collider> otherRef(other);
    const auto receivers = receiverLists.Borrow();
    ListReceivers(*self, *receivers);
    Tell<ITriggerHandler>(*receivers, [&](ITriggerHandler& handler) {
        // Looked up anew for each handler: once an earlier one has destroyed the other collider,
        // the rest are not told.
        Collider* met = otherRef.Get();
        if (!met)
            return;
        switch (event.phase) {
        case ContactPhase::Enter:
            handler.OnTriggerEnter(*met);
            break;
        case ContactPhase::Stay:
            handler.OnTriggerStay(*met);
            break;
        case ContactPhase::Exit:
            handler.OnTriggerExit(*met);
            break;
        }
    });
}

void PhysicsSystem::OnCollision(const CollisionEvent& event)
{
    Collider* self = Collider::FromBody(event.self);
    Collider* other = Collider::FromBody(event.other);
    if (!self || !other)
        return;
    // Built once and shared by all receivers. Its normals and velocity already suit `self`, since
    // the world prepares each side's event separately.
    const Collision collision {other, other->AttachedRigidbody(), event.contacts, event.relativeVelocity};
    const auto receivers = receiverLists.Borrow();
    ListReceivers(*self, *receivers);
    Tell<ICollisionHandler>(*receivers, [&](ICollisionHandler& handler) {
        switch (event.phase) {
        case ContactPhase::Enter:
            handler.OnCollisionEnter(collision);
            break;
        case ContactPhase::Stay:
            handler.OnCollisionStay(collision);
            break;
        case ContactPhase::Exit:
            handler.OnCollisionExit(collision);
            break;
        }
    });
}

} // namespace Engine
