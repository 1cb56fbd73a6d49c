#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Collider;
class PhysicsBody;

/// Makes the colliders of its object move by the simulation (or, kinematic, only by their transform while
/// pushing what they meet). The flags and the velocity can change at any time, handlers included; a
/// velocity set right after turning dynamic is kept. A pooled object starts from rest where it is placed.
class Rigidbody final : public Behaviour {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value);
    float Mass() const { return mass; }
    void SetMass(float value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);

    /// Units per second; zero before the body exists.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    /// Radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 value);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    /// The body of the first collider of the object.
    PhysicsBody* MainBody() const;
    void Apply();

    float mass = 1; ///< Kilograms, more or less; only ratios matter.
    bool useGravity = true;
    bool isKinematic = false;
    bool gone = false; ///< Being destroyed: its colliders turn static.
};

} // namespace Engine
