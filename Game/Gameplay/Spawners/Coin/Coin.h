#pragma once

#include <functional>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Behaviour.h"

class ColliderEvents;
class ProcessingSwitch;

/// A pooled coin. It lies on a spawn point or is thrown out of a body; it spins and bobs while it
/// lies, and once picked it flies to the cat's centre and credits its value.
///
/// A thrown coin is moved by its physics part (a rigid body with a sphere collider), which leaves
/// the coin while it flies; the visible coin follows it and takes it back when it has landed.
class Coin final : public Engine::Behaviour {
public:
    using PickCoinHandler = void(bool isSpawnedCoin);
    using Callback = std::function<void()>;

    static void Describe(Engine::TypeBuilder<Coin>& type);

    /// Raised after a picked coin was credited and returned to its pool.
    static inline Engine::Event<bool> pickEvent;

    /// Sets up a coin that the spawner has just placed and activated.
    void Spawn(Callback unspawnCallback, int coinValue, bool isSpawnedCoin);
    /// Starts the flight to the cat; nothing while one runs.
    void Pick();
    /// Credits the coin and unspawns it; nothing unless a flight runs.
    void CompletePick();
    /// Ends everything and hands the coin back through its unspawn callback. A coin in flight is
    /// credited first.
    void Unspawn();
    /// Throws the coin with force as an instant change of velocity; ends a throw that runs.
    void ApplyForce(Engine::Vector3 force, Callback endCallback);
    void StopApplyForce();
    void StartRotating();
    void StopRotating();
    /// Bobs along the curve. A non-zero offset raises the first swing by that much.
    void StartFloating(bool randomizeStartY, float offset);
    void StopFloating();
    /// Puts the coin just above the ground below (or above) it.
    void AttachToGround();
    /// The ground height under or over sourcePos, at its horizontal place.
    Engine::Vector3 GetGroundedPosition(Engine::Vector3 sourcePos, Engine::Quaternion rotation) const;
    /// The landing test of the physics part while a throw runs.
    void CheckCollision(const Engine::Collision& collision);

    /// The flight to the cat runs; true from its first step on.
    bool IsPicking() const { return isPicking; }
    bool OnProcessingDistance() const;
    /// 0 while a throw runs, so a thrown coin is picked only once it has landed.
    float StartPickDistance() const;
    Engine::Vector3 Position() const { return Transform().Position(); }
    void SetPosition(Engine::Vector3 value) { Transform().SetPosition(value); }
    int Value() const { return value; }
    bool IsSpawnedCoin() const { return isSpawnedCoin; }
    bool ApplyingForce() const { return applyingForce; }
    /// The physics part; it leaves the coin while a throw runs.
    Engine::Ref<Engine::Object> PhysicGO() const { return physicGO; }

private:
    void OnDestroy() override;

    Engine::Routine Rotating();
    Engine::Routine Floating(bool randomizeStartY, float offset);
    Engine::Routine Throwing(Engine::Vector3 force);
    Engine::Routine MovingToPlayer();
    void Unsubscribe();
    void FollowPhysicRotation();
    /// Grows the coin toward its full size by fly time; the reached fraction.
    float GrowByFlyTime(float flyTime);

    bool useRotating = true;
    float timeToFullScale = 1;
    float rotationSpeed = 180; ///< Degrees a second.
    bool useFloating = true;
    Engine::AnimationCurve floatingCurve;
    float graphicLerp = 10; ///< Per second.
    Engine::Ref<Engine::Object> physicGO;
    Engine::Ref<::ProcessingSwitch> processingSwitch;
    Engine::Ref<::ColliderEvents> colliderEventsBeh;
    Engine::Ref<Engine::SphereCollider> collider;
    Engine::Ref<Engine::Rigidbody> rigidbody;

    Callback unspawnCallback;
    Callback applyForceEndCallback;
    Engine::RoutineHandle moveCor;
    Engine::RoutineHandle rotatingCor;
    Engine::RoutineHandle floatingCor;
    Engine::RoutineHandle applyForceCor;
    int value = 0;
    bool isSpawnedCoin = false;
    bool applyingForce = false;
    bool isPicking = false;
    Engine::Ref<Engine::Transform> startPhysicParent;
    Engine::Vector3 startScale = Engine::Vector3::One();
    Engine::Quaternion physicLocalRot = Engine::Quaternion::Identity();
};
