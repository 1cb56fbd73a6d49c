#pragma once

#include <array>
#include <climits>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/ControllerColliderHit.h"
#include "Engine/Physics/IControllerHitHandler.h"
#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"
#include "Game/System/Managers/PlayerManager.h"

namespace Engine {
class Animator;
class CharacterController;
class Collider;
class NavMeshObstacle;
class Object;
} // namespace Engine

class EnemyController;
class PlayerCombat;

/// Moves the cat's character controller tank-style: the vertical axis sets the forward speed, the
/// horizontal axis the turn. Speeding up is gradual, slowing down immediate; a jump is applied in
/// the frame after it was accepted; gravity is integrated in two half steps around each move. It
/// also keeps the ground contact, slopes and sliding, the falling state and the water flag.
class PlayerMovement final : public Engine::Behaviour,
                             public IInitializablePlayerComponent,
                             public Engine::IControllerHitHandler,
                             public Engine::ITriggerHandler {
public:
    using MoveHandler = void(Engine::Vector3 delta);

    static void Describe(Engine::TypeBuilder<PlayerMovement>& type);

    Engine::Event<> jumpEvent;
    Engine::Event<> flyingStartEvent;
    Engine::Event<> flyingEndEvent;
    /// Every frame, with the position change of the frame's step.
    Engine::Event<Engine::Vector3> moveEvent;

    void Initialize() override;

    /// This frame's horizontal velocity from the vertical axis, -1..1.
    void CalculateMove(float vertAxis);
    /// Turns from the horizontal axis, -1..1, unless the steering help turns the cat.
    void Rotate(float horAxis);
    /// Turns the body by angle degrees about its up axis and sets the rotation parameters.
    void Rotate(float angle, float normalizedRotationSpeed);
    /// Turns toward targetForward at speed degrees a second; false once the cat faces it.
    bool Rotate(Engine::Vector3 targetForward, float deltaTime, float speed);
    /// Asks for a jump; it is applied in the next frame.
    void Jump();
    /// Moves the cat at once, snapping its graphic and camera and stopping it. The flags are
    /// accepted for the callers' sake; every step runs in any case.
    void Teleport(Engine::Vector3 position, Engine::Quaternion rotation, bool updateCamInstant = true,
        bool resetVelocity = true, bool teleportFamily = true);
    void ResetVelocity();

    float CurMoveSpeed() const;
    void SetCurMoveSpeed(float value);
    float MaxMoveSpeed() const;
    float MaxDistanceToObserving() const;
    Engine::Animator* Animator() const;
    bool IsWalkingAnimationPlaying() const;
    bool IsRunningAnimationPlaying() const;
    Engine::Ref<Engine::NavMeshObstacle> NavMeshObstacle() const { return navMeshObstacle; }
    bool IsFalling() const { return isFalling; }
    bool IsSlidingAlongGround() const { return isSlidingAlongGround; }
    bool IsMovingOnWater() const { return isMovingOnWater; }
    bool IsHelpInNavigationEnabled() const { return isHelpInNavigationEnabled; }
    Engine::Vector3 AlignGroundNormal() const { return alignGroundNormal; }
    Engine::Vector3 GroundNormal() const { return groundNormal; }
    float GroundNormalAngle() const { return groundNormalAngle; }
    Engine::Vector3 MoveDirection() const { return moveDirection; }
    const std::vector<const PlayerManager::SurfaceTag*>& CollisionSurfaceTags() const { return collisionSurfaceTags; }

    void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void OnFrame() override;
    void MoveStep();
    void ApplyJumpImpulse();
    void SurfaceStep();
    void SlideMove(float slideSpeed);
    void UpdateGroundNormals();
    bool GroundTest();
    void UpdateFalling(bool grounded);
    /// One frame of the pursuit steering help: keeps facing a pursued enemy while the stick is
    /// released near it, and locks on while the stick points roughly at it.
    void TryHelpInNavigation();
    void TurnToward(Engine::Vector3 enemyPosition);
    /// The camera's view of the pursued enemy is blocked by solid ground or scenery.
    bool HaveObstaclesOnView() const;
    void UpdateMovementSpeedParameter();
    void MoveSmoothParameter(const char* name, float target) const;
    void SetFloat(const char* name, float value) const;
    void SetBool(const char* name, bool value) const;
    bool IsWater(const Engine::Collider& other) const;
    void OnChangeLiveState(ActorCombat::LifeState state);
    void OnAttack();
    static float AngleFromUp(Engine::Vector3 normal);

    Engine::Ref<::PlayerCombat> playerCombat;
    Engine::Ref<Engine::CharacterController> charController;
    Engine::Ref<Engine::Object> jumpBox; ///< Its pose and scale are the box that tests for ground underfoot.
    Engine::Ref<Engine::NavMeshObstacle> navMeshObstacle;

    std::vector<Engine::ControllerColliderHit> collisions;
    std::vector<const PlayerManager::SurfaceTag*> collisionSurfaceTags;
    Engine::Vector3 alignGroundNormal = Engine::Vector3::Up();
    std::vector<Engine::Vector3> alignGroundNormals;
    float alignGroundNormalAngle = 0; ///< Degrees.
    Engine::Vector3 groundNormal = Engine::Vector3::Up();
    float groundNormalAngle = 0; ///< Degrees.
    bool isFalling = false;
    float jumpCooldown = 0; ///< Seconds since the last accepted jump.
    bool isJumpHeight = false;
    int jumpFrame = INT_MIN;
    std::array<Engine::Ref<Engine::Collider>, 4> jumpPlatformCols;
    bool isSlidingAlongGround = false;
    float startSlopeLimit = 0;     ///< Degrees.
    Engine::Vector3 moveDirection; ///< Units per second.
    float jumpMoveSpeedBoost = 0;
    float hitSlowTimer = 0;                     ///< Seconds.
    Engine::Ref<EnemyController> observedEnemy; ///< Watched while the stick is released.
    bool isHelpInNavigationEnabled = false;
    bool isMovingOnWater = false;
};
