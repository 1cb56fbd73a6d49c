#pragma once

#include "Engine/Math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine {

class PhysicsBody;

/// Whether a query sees trigger colliders.
enum class QueryTriggers {
    Collide,
    Ignore
};

/// How a body moves: not at all (moved only by hand), by hand with pushing power, or by the simulation.
enum class BodyMotion {
    Static,
    Kinematic,
    Dynamic
};

/// One hit of a ray or a sweep. A miss leaves every field zero and no body.
struct BodyHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    PhysicsBody* body = nullptr;
};

/// A point where two bodies touch; the normal points at the body that receives it.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0; ///< Negative while the bodies overlap.
};

enum class ContactPhase {
    Enter,
    Stay,
    Exit
};

/// A trigger event for one side of a pair: `self` is the body being told, `other` the one it met.
struct TriggerEvent {
    ContactPhase phase = ContactPhase::Enter;
    PhysicsBody* self = nullptr;
    PhysicsBody* other = nullptr;
};

/// A collision event for one side of a pair, with every contact point of the step (empty on exit).
struct CollisionEvent {
    ContactPhase phase = ContactPhase::Enter;
    PhysicsBody* self = nullptr;
    PhysicsBody* other = nullptr;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity; ///< Velocity of `other` seen from `self`.
};

/// A contact of a character move.
struct ControllerHit {
    PhysicsBody* body = nullptr;
    Vector3 point;
    Vector3 normal;        ///< Surface normal at the point, facing the character.
    Vector3 moveDirection; ///< Unit direction of the move that met it.
    float moveLength = 0;  ///< Length of that move.
};

/// Which sides of the capsule met something during a move.
struct CollisionFlags {
    static constexpr std::uint32_t None = 0;
    static constexpr std::uint32_t Sides = 1;
    static constexpr std::uint32_t Above = 2;
    static constexpr std::uint32_t Below = 4;
};

} // namespace Engine
