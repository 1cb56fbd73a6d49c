#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

/// What a collision callback is told: the collider met, its rigid body if any, and every contact of the
/// step with its normal pointing at the receiving body.
struct Collision {
    Ref<Collider> collider;
    Ref<Engine::Rigidbody> rigidbody;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity; ///< Velocity of the other body seen from this one.
};

} // namespace Engine
