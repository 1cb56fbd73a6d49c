#pragma once

#include "Engine/Core/ScratchLists.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Subsystem.h"

#include <vector>

namespace Engine {

class Collider;
class Component;
class World;

/// The scene's physics: one PhysicsWorld, the colliders that have bodies in it, and the frame loop's
/// physics steps. Before each step and each query every moved transform is pushed into its body; after a
/// step simulated bodies move their transforms; then trigger and collision callbacks reach every
/// component of the collider's object that handles them (ITriggerHandler, ICollisionHandler), and of its
/// rigid body's object when that is another. One system exists at a time; it must be made after the
/// World and before any collider is enabled, and go before the World does.
class PhysicsSystem final : public Subsystem {
public:
    explicit PhysicsSystem(World& world, Vector3 gravity = {0, -9.81f, 0}, int order = 0);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The present system; throws Error when there is none.
    static PhysicsSystem& Current();
    static PhysicsSystem* TryCurrent() { return current; }

    PhysicsWorld& Bodies() { return bodies; }
    /// Pushes the transforms that moved into their bodies, so that queries see this frame's poses.
    void SyncTransforms();

    void PhysicsStep(float seconds) override;
    void PhysicsContacts() override;

private:
    friend class Collider;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void OnTrigger(const TriggerEvent& event);
    void OnCollision(const CollisionEvent& event);

    static inline PhysicsSystem* current = nullptr;
    World& world;
    PhysicsWorld bodies;
    std::vector<Collider*> colliders; ///< In the order their bodies were made; null where one went.
    bool holes = false;
    /// The components told of a contact; handlers may raise contacts of their own.
    ScratchLists<Component*> receiverLists;
};

} // namespace Engine
