/*
 * Turns the physics callbacks for solid contacts into events, so other objects can react to them
 * without being collision handlers themselves. Each callback raises its own event before it
 * returns, passing on the collision reference it was given.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/ICollisionHandler.h"
#include "Engine/Scene/Behaviour.h"

/// Forwards its object's solid contacts to anyone who subscribes.
class ColliderEvents final : public Engine::Behaviour, public Engine::ICollisionHandler {
public:
    using CollisionHandler = void(const Engine::Collision& collision);

    static void Describe(Engine::TypeBuilder<ColliderEvents>& type);

    // The three events are independent: a subscriber to one hears nothing of the other two phases.
    Engine::Event<const Engine::Collision&> collisionEnterEvent;
    Engine::Event<const Engine::Collision&> collisionStayEvent;
    Engine::Event<const Engine::Collision&> collisionExitEvent;

    void OnCollisionEnter(const Engine::Collision& collision) override { collisionEnterEvent.Raise(collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { collisionStayEvent.Raise(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { collisionExitEvent.Raise(collision); }
};
