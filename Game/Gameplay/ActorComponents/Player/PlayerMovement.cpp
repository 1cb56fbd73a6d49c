/*
 * Moves and turns the cat and keeps its ground, slide, fall and jump state. CalculateMove and the
 * Rotate overloads turn axis values into horizontal velocity and heading, while OnFrame runs
 * MoveStep, which adds jump and gravity, moves the character controller and then tests the ground.
 * Hits from those moves collect in collisions and collisionSurfaceTags, and the next step's
 * SurfaceStep reads the tags before clearing both. The current speed lives in PlayerManager, so
 * CurMoveSpeed and the code here share one value.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerGraphic.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Other/Tags.h"
#include "Game/Kestrum/Utils/CameraUtils.h"
#include "Game/Kestrum/Utils/EulerUtils.h"
#include "Game/Kestrum/Utils/MovementUtils.h"
#include "Game/Kestrum/Utils/QuaternionUtils.h"
#include "Game/System/Managers/SkinManager.h"

namespace {

const PlayerManager& Tuning() { return *PlayerManager::Instance(); }

/// The unit vector, or zero for a length of 1e-5 or less.
Engine::Vector3 NormalizedOrZero(Engine::Vector3 v)
{
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : Engine::Vector3::Zero();
}

constexpr int bombaySkinId = 3;
constexpr float smoothParameterRate = 3; ///< Per second.

} // namespace

void PlayerMovement::Describe(Engine::TypeBuilder<PlayerMovement>& type)
{
    type.Field("playerCombat", &PlayerMovement::playerCombat);
    type.Field("charController", &PlayerMovement::charController);
    type.Field("jumpBox", &PlayerMovement::jumpBox);
    type.Field("navMeshObstacle", &PlayerMovement::navMeshObstacle);
    type.Property("CurMoveSpeed", &PlayerMovement::CurMoveSpeed, &PlayerMovement::SetCurMoveSpeed);
    type.Property("MaxMoveSpeed", &PlayerMovement::MaxMoveSpeed, nullptr);
    type.Property("IsFalling", &PlayerMovement::IsFalling, nullptr);
    type.Property("IsSlidingAlongGround", &PlayerMovement::IsSlidingAlongGround, nullptr);
    type.Property("IsMovingOnWater", &PlayerMovement::IsMovingOnWater, nullptr);
    type.Property("AlignGroundNormal", &PlayerMovement::AlignGroundNormal, nullptr);
    type.Property("groundNormalAngle", &PlayerMovement::GroundNormalAngle, nullptr);
    type.Property("moveDirection", &PlayerMovement::MoveDirection, nullptr);
}

void PlayerMovement::Initialize()
{
    Engine::Transform& body = Transform();
    // The shortest turn that stands the body upright; it is measured in world axes and therefore
    // goes on the left of the old rotation.
    body.SetRotation(Engine::Quaternion::FromToRotation(body.Up(), Engine::Vector3::Up()) * body.Rotation());
    // Taken before SurfaceStep first changes the limit, as it is the value restored on ground that
    // does not slide.
    startSlopeLimit = charController->SlopeLimit();
    // Starts the cooldown as already served, so the first jump need not wait.
    jumpCooldown = Tuning().JumpFrequency();
    playerCombat->changeLifeStateEvent.Add(this, &PlayerMovement::OnChangeLiveState);
    playerCombat->attackEvent.Add(this, &PlayerMovement::OnAttack);
}

float PlayerMovement::CurMoveSpeed() const { return Tuning().curSpeed; }

void PlayerMovement::SetCurMoveSpeed(float value) { PlayerManager::Instance()->curSpeed = value; }

float PlayerMovement::MaxMoveSpeed() const
{
    const PlayerManager& tuning = Tuning();
    float speed = tuning.SpeedMedium();
    if (playerCombat && playerCombat->InCombat()) {
        // Combat takes precedence over invisibility. With medium 4, maximum 6 and an influence of
        // 0.5 the speed is 5.
        speed = tuning.SpeedMedium()
            + (tuning.SpeedMaximum() - tuning.SpeedMedium()) * Engine::Clamp01(playerCombat->LargerZoneInfluencePart());
    } else if (playerCombat && playerCombat->IsInvisibilityActive()) {
        speed = tuning.SpeedMinimum();
        Engine::Ref<SkinManager> skins = SkinManager::Instance();
        // The bonus is a percentage of the minimum speed: 2 with a bonus of 25 gives 2.5.
        if (skins && static_cast<int>(skins->CurrentSkin().id) == bombaySkinId)
            speed += tuning.SpeedMinimum() * skins->BombayStealthMoveSpeedBonus() / 100.0f;
    }
    const bool anySlowing = std::any_of(collisionSurfaceTags.begin(), collisionSurfaceTags.end(),
        [](const PlayerManager::SurfaceTag* tag) { return tag->slowing; });
    if (anySlowing) {
        // One slowing surface is enough to start this, but the smallest part among all touched
        // tags applies: parts of 0.5 and 0.2 leave 0.8 of the speed.
        float smallest = std::numeric_limits<float>::max();
        for (const PlayerManager::SurfaceTag* tag : collisionSurfaceTags)
            smallest = std::min(smallest, tag->SlowingPart());
        speed *= 1 - smallest;
    }
    // Near a pursued enemy the cat slows to the enemy's own speed, so it does not overrun it.
    if (Engine::Ref<EnemyController> pursued = playerCombat ? playerCombat->PursuitedEnemy() : nullptr) {
        const float distance = (pursued->ModelPosition() - Transform().Position()).Magnitude();
        if (distance <= tuning.SpeedLimitStartingDistance()) {
            Engine::Ref<Engine::NavMeshAgent> agent = pursued->NavAgent();
            const float enemySpeed = agent ? agent->Velocity().Magnitude() : 0.0f;
            // Blends from the enemy's speed at the final distance to the cat's own at the starting
            // distance, which must be the larger of the two. With 1 and 5, a distance of 3 gives
            // 0.5, so an enemy at 2 and a cat at 6 yield 4. An enemy without an agent counts as
            // standing.
            const float part = Engine::Clamp01((distance - tuning.SpeedLimitFinalDistance())
                / (tuning.SpeedLimitStartingDistance() - tuning.SpeedLimitFinalDistance()));
            speed = enemySpeed + part * (speed - enemySpeed);
        }
    }
    return Engine::Clamp(speed, -tuning.MovementLimit(), tuning.MovementLimit());
}

// Returns the square of the tuned distance, 25 for 5, because callers compare it with
// SqrMagnitude. Do not compare it with a plain length.
float PlayerMovement::MaxDistanceToObserving() const
{
    const float distance = Tuning().MaxDistanceToObserving();
    return distance * distance;
}

Engine::Animator* PlayerMovement::Animator() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->Model())
        return nullptr;
    return player->Model()->Animator().Get();
}

bool PlayerMovement::IsWalkingAnimationPlaying() const
{
    const Engine::Animator* animator = Animator();
    // The next state counts too, so this is already true during the transition into walking.
    return animator
        && (animator->GetCurrentStateInfo(0).IsName("Walking") || animator->GetNextStateInfo(0).IsName("Walking"));
}

bool PlayerMovement::IsRunningAnimationPlaying() const
{
    const Engine::Animator* animator = Animator();
    return animator
        && (animator->GetCurrentStateInfo(0).IsName("Running") || animator->GetNextStateInfo(0).IsName("Running"));
}

void PlayerMovement::SetFloat(const char* name, float value) const
{
    if (Engine::Animator* animator = Animator())
        animator->SetFloat(name, value);
}

void PlayerMovement::SetBool(const char* name, bool value) const
{
    if (Engine::Animator* animator = Animator())
        animator->SetBool(name, value);
}

// Moves the animator's value toward the target by at most 3 per second, starting from what the
// animator holds now: going from 0 to 1 takes a third of a second.
void PlayerMovement::MoveSmoothParameter(const char* name, float target) const
{
    if (Engine::Animator* animator = Animator())
        animator->SetFloat(
            name, Engine::MoveTowards(animator->GetFloat(name), target, smoothParameterRate * Engine::Time::Delta()));
}

void PlayerMovement::CalculateMove(float vertAxis)
{
    const PlayerManager& tuning = Tuning();
    const float dt = Engine::Time::Delta();
    // The vertical speed belongs to MoveStep and ApplyJumpImpulse; it is put back below even when
    // the direction is zeroed in between.
    const float y0 = moveDirection.y;
    const float maxSpeed = MaxMoveSpeed();
    float target = 0;
    if (vertAxis > 0)
        target = maxSpeed * vertAxis;
    else if (vertAxis < 0)
        target = -tuning.SpeedBackward() * vertAxis;
    // Half of the frame's fading is taken before the boost is used and half after it, so the
    // target gets the frame's middle value. With an acceleration of 10 and a 0.02 s frame, each
    // half takes off 0.1.
    const float decay = -0.5f * tuning.SpeedAcceleration() * dt;
    jumpMoveSpeedBoost = Engine::Clamp(jumpMoveSpeedBoost + decay, 0.0f, tuning.JumpSpeedBoost());
    if (vertAxis > 0)
        target = Engine::Clamp(target + jumpMoveSpeedBoost, -tuning.MovementLimit(), tuning.MovementLimit());
    jumpMoveSpeedBoost = Engine::Clamp(jumpMoveSpeedBoost + decay, 0.0f, tuning.JumpSpeedBoost());
    // HitSlowSpeed is a percentage taken off: a target of 5 with 40 becomes 3.
    if (hitSlowTimer > 0)
        target = target / 100.0f * (100.0f - tuning.HitSlowSpeed());

    float& speed = PlayerManager::Instance()->curSpeed;
    // A change of direction starts again from standstill instead of braking through zero.
    if ((target > 0 && speed < 0) || (target < 0 && speed > 0)) {
        speed = 0;
        moveDirection = Engine::Vector3::Zero();
    }
    float frameSpeed = target;
    // Only gaining speed takes time. When the target is no larger than the current speed it is
    // taken at once, so with a target of 0 a cat running at 5 stops within the frame.
    if (std::fabs(speed) < std::fabs(target)) {
        const float acceleration = target - speed >= 0 ? tuning.SpeedAcceleration() : -tuning.SpeedAcceleration();
        Kestrum::MovementUtils::CalculateSpeed(
            speed, frameSpeed, dt, acceleration, std::min(speed, target), std::max(speed, target));
    } else {
        speed = target;
    }
    const Engine::Vector3 forward = Transform().Forward();
    moveDirection = {forward.x * frameSpeed, y0, forward.z * frameSpeed};

    UpdateMovementSpeedParameter();
    float normalized = 0;
    if (speed > 0)
        // Near a standing pursued enemy the top speed may be 0 while a jump boost keeps the cat going.
        normalized = maxSpeed > 0 ? speed / maxSpeed : 1.0f;
    else
        normalized = -speed / tuning.SpeedBackward();
    SetFloat("NormalizedMovementSpeed", normalized);
    MoveSmoothParameter("SmoothNormalizedMovementSpeed", normalized);
}

// Gives the animator a walking speed when the cat turns on the spot, so turning does not look like
// standing still; PlayerIdleController also reads a MovementSpeed of 0 as standing. A rotation
// speed of 90 makes turnWalk 3: standing at full turn gives 3, speed 1 at half turn gives 2.5, and
// a speed above 3 is passed on as it is.
void PlayerMovement::UpdateMovementSpeedParameter()
{
    Engine::Animator* animator = Animator();
    if (!animator)
        return;
    const float turnWalk = Tuning().RotationSpeed() / 30.0f;
    const float speed = std::fabs(CurMoveSpeed());
    if (speed > turnWalk)
        animator->SetFloat("MovementSpeed", speed);
    else
        animator->SetFloat("MovementSpeed",
            std::min(turnWalk, speed + turnWalk * std::fabs(animator->GetFloat("NormalizedRotationSpeed"))));
}

void PlayerMovement::Rotate(float horAxis)
{
    // Cleared first, because when the navigation help takes over this method returns without
    // writing the parameter, and the last turn would otherwise linger in it.
    SetFloat("NormalizedRotationSpeed", 0);
    TryHelpInNavigation();
    // The help has the heading for this frame, so the axis value is not applied on top of it.
    if (isHelpInNavigationEnabled) {
        MoveSmoothParameter("SmoothNormalizedRotationSpeed", 0);
        return;
    }
    Rotate(Tuning().RotationSpeed() * horAxis * Engine::Time::Delta(), horAxis);
}

void PlayerMovement::Rotate(float angle, float normalizedRotationSpeed)
{
    Engine::Transform& body = charController->Transform();
    body.RotateAround(body.Position(), body.Up(), angle);
    // Must be set before UpdateMovementSpeedParameter, which reads it back from the animator.
    SetFloat("NormalizedRotationSpeed", normalizedRotationSpeed);
    MoveSmoothParameter("SmoothNormalizedRotationSpeed", normalizedRotationSpeed);
    UpdateMovementSpeedParameter();
}

// Returns false once no further turn is needed and true while turning. A zero deltaTime also
// returns true, since nothing has been settled in such a frame.
bool PlayerMovement::Rotate(Engine::Vector3 targetForward, float deltaTime, float speed)
{
    if (deltaTime == 0) {
        Rotate(0.0f, 0.0f);
        return true;
    }
    Engine::Vector3 start = Transform().Forward();
    start.y = 0;
    const Engine::Quaternion turn
        = Kestrum::QuaternionUtils::GetRotation(start, targetForward, Engine::Time::Delta() * speed);
    // The dot product is the cosine of half the angle, so a step of less than about 0.16 degrees
    // counts as having arrived.
    if (Engine::Quaternion::Dot(turn, Engine::Quaternion::Identity()) > 0.999999f) {
        Rotate(0.0f, 0.0f);
        return false;
    }
    const float yaw = Kestrum::EulerUtils::ToLowestAngle(turn.EulerAngles().y);
    // The animator gets a full turn to one side or the other, however small the step is.
    Rotate(yaw, yaw >= 0 ? 1.0f : -1.0f);
    return true;
}

// Turns the cat toward an enemy in two cases: with the stick released it watches a nearby one, and
// with the stick pushed it helps when the push already points roughly at the pursued one.
// isHelpInNavigationEnabled carries the outcome to Rotate, which skips the manual turn while it is
// set.
void PlayerMovement::TryHelpInNavigation()
{
    if (!playerCombat || !charController)
        return;
    const PlayerManager& tuning = Tuning();
    Engine::Transform& body = charController->Transform();
    const Engine::Vector3 catPosition = playerCombat->Transform().Position();
    const Engine::Ref<EnemyController> pursued = playerCombat->PursuitedEnemy();
    // The stick's own reading, whatever the caller passed.
    const Engine::Vector3 input
        = body.Rotation() * Engine::Vector3 {Kestrum::Input::HorAxis(), 0, Kestrum::Input::VertAxis()};
    if (input.SqrMagnitude() < 1e-10f) {
        if (!observedEnemy) {
            // A released stick near a pursued enemy starts watching it; the turning begins next frame.
            if (pursued && (pursued->ModelPosition() - catPosition).SqrMagnitude() <= MaxDistanceToObserving()) {
                observedEnemy = pursued;
                isHelpInNavigationEnabled = true;
            }
            return;
        }
        // Watching ends when the enemy is too far away or when the view to the pursued one, not
        // necessarily the one watched, is blocked.
        if ((observedEnemy->ModelPosition() - catPosition).SqrMagnitude() > MaxDistanceToObserving()
            || (pursued && HaveObstaclesOnView())) {
            observedEnemy = {};
            isHelpInNavigationEnabled = false;
            return;
        }
        // Skips the turn for this frame but leaves the flag set, so the manual turn stays off as
        // well.
        if (playerCombat->AttackTargetChanged())
            return;
        TurnToward(observedEnemy->ModelPosition());
        return;
    }
    // Any push of the stick ends the watching; the checks below may still switch the help on again
    // within the same frame.
    if (observedEnemy) {
        observedEnemy = {};
        isHelpInNavigationEnabled = false;
    }
    if (!pursued) {
        isHelpInNavigationEnabled = false;
        return;
    }
    Engine::Vector3 toEnemy = pursued->ModelPosition() - catPosition;
    const float distance = toEnemy.Magnitude();
    toEnemy.y = 0;
    const float lengths = input.Magnitude() * toEnemy.Magnitude();
    // A vector of almost no length counts as aligned. The clamp keeps rounding from handing acos a
    // value outside its range, which would give NaN.
    const float angle = lengths < 1e-15f
        ? 0.0f
        : std::acos(Engine::Clamp(Engine::Vector3::Dot(input, toEnemy) / lengths, -1.0f, 1.0f)) * Engine::Rad2Deg;
    const float near = tuning.MinDistancePursuitAssistance();
    const float far = tuning.MaxDistancePursuitAssistance();
    // The two distances must differ, as their gap is the divisor.
    const float t = Engine::Clamp01((distance - near) / (far - near));
    // The tuned angles span the whole cone, while angle is measured to one side, hence the half.
    // With angles of 90 at distance 2 and 30 at distance 10, a distance of 6 gives 60, so 30
    // degrees to either side.
    const float allowed = (tuning.MinDistAnglePursuitAssistance()
                              + t * (tuning.MaxDistAnglePursuitAssistance() - tuning.MinDistAnglePursuitAssistance()))
        * 0.5f;
    // The view check comes last, so its ray is cast only when the other conditions hold.
    if (angle <= allowed && !playerCombat->AttackTargetChanged() && playerCombat->PursuitedEnemy()
        && !HaveObstaclesOnView()) {
        TurnToward(pursued->ModelPosition());
        return;
    }
    isHelpInNavigationEnabled = false;
}

void PlayerMovement::TurnToward(Engine::Vector3 enemyPosition)
{
    Engine::Transform& body = charController->Transform();
    Engine::Vector3 direction = enemyPosition - playerCombat->Transform().Position();
    // Flattened so that an enemy above or below does not pitch the cat.
    direction.y = 0;
    const Engine::Quaternion turn = Kestrum::QuaternionUtils::GetRotation(
        body.Forward(), direction, Tuning().RotationSpeed() * Engine::Time::Delta());
    body.SetRotation(body.Rotation() * turn);
    isHelpInNavigationEnabled = true;
}

// Looks from the camera, not from the cat, to the middle of the pursued enemy's height; an agent 2
// high is aimed at 1 above its position. The ray ends there, so things behind the enemy do not
// count. With the check switched off, or without an enemy or a camera, the view counts as free.
bool PlayerMovement::HaveObstaclesOnView() const
{
    if (!Tuning().UseRaycastToCheckObstacles())
        return false;
    const Engine::Ref<EnemyController> pursued = playerCombat ? playerCombat->PursuitedEnemy() : nullptr;
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    if (!pursued || !camera)
        return false;
    const Engine::Ref<Engine::NavMeshAgent> agent = pursued->NavAgent();
    const Engine::Vector3 target
        = pursued->ModelPosition() + Engine::Vector3::Up() * ((agent ? agent->Height() : 0.0f) * 0.5f);
    const Engine::Vector3 from = camera->Object().Transform().Position();
    const Engine::Vector3 toTarget = target - from;
    return Engine::Physics::Raycast(
        from, toTarget, toTarget.Magnitude(), Engine::PhysicsLayers::MaskOf(Kestrum::Layers::ColliderLayer()));
}

// Checks that a jump is allowed and announces it; the upward speed comes from ApplyJumpImpulse in
// the following frame. Something other than the cat must overlap the jump box, and a sliding cat
// cannot jump.
void PlayerMovement::Jump()
{
    if (jumpCooldown < Tuning().JumpFrequency() || isSlidingAlongGround || !jumpBox)
        return;
    const Engine::Transform& box = jumpBox->Transform();
    std::array<Engine::Ref<Engine::Collider>, 4> found;
    const int count
        = Engine::Physics::OverlapBoxNonAlloc(box.Position(), box.LossyScale() * 0.5f, found, box.Rotation(),
            Engine::PhysicsLayers::MaskOf(Kestrum::Layers::ColliderLayer()), Engine::QueryTriggers::Collide);
    const std::string& ownName = charController->Object().Name();
    const bool ground = std::any_of(
        found.begin(), found.begin() + std::min(count, 4), [&](const Engine::Ref<Engine::Collider>& collider) {
            return collider && collider->Object().Name() != ownName;
        });
    if (!ground)
        return;
    jumpCooldown = 0;
    jumpFrame = static_cast<int>(Engine::Time::FrameCount());
    jumpEvent.Raise();
}

void PlayerMovement::ApplyJumpImpulse()
{
    // Lets the impulse through in exactly one frame, the one after Jump; INT_MIN stands for no
    // jump so far.
    if (jumpFrame == INT_MIN || static_cast<int>(Engine::Time::FrameCount()) != jumpFrame + 1)
        return;
    const PlayerManager& tuning = Tuning();
    moveDirection.y = tuning.JumpPower();
    float& speed = PlayerManager::Instance()->curSpeed;
    if (speed > 0) {
        const float maxSpeed = MaxMoveSpeed();
        // Only a cat moving forward gains speed. With a top speed of 6 and a boost of 2, a speed
        // of 5 becomes 7 and leaves a boost of 1, the part above the top. A speed of 3 becomes 5,
        // and the whole 2 is kept. CalculateMove adds this remainder to its target and lets it
        // fade.
        speed = Engine::Clamp(speed + tuning.JumpSpeedBoost(), -tuning.SpeedBackward(),
            Engine::Clamp(maxSpeed + tuning.JumpSpeedBoost(), 0.0f, tuning.MovementLimit()));
        jumpMoveSpeedBoost = speed > maxSpeed ? speed - maxSpeed : tuning.JumpSpeedBoost();
    }
}

void PlayerMovement::OnFrame()
{
    const Engine::Vector3 p0 = Transform().Position();
    MoveStep();
    // Reports the whole displacement of the step, slide included, and is raised with a zero move
    // too when MoveStep returns early.
    moveEvent.Raise(Transform().Position() - p0);
    const float dt = Engine::Time::Delta();
    // Counts until it has just passed the required pause, then stops growing.
    if (jumpCooldown <= Tuning().JumpFrequency())
        jumpCooldown += dt;
    if (hitSlowTimer > 0)
        hitSlowTimer -= dt;
}

void PlayerMovement::MoveStep()
{
    const float dt = Engine::Time::Delta();
    if (dt == 0 || !charController)
        return;
    ApplyJumpImpulse();
    SurfaceStep();
    // Half of gravity is added before the move and half after, which gives the exact distance for
    // a steady pull: from rest with gravity 10 and a 0.1 s frame, the move is 0.05 down and the
    // speed afterwards is 1.
    const float halfGravity = -Tuning().Gravity() * dt * 0.5f;
    moveDirection.y += halfGravity;
    const float y1 = Transform().Position().y;
    charController->Move(moveDirection * dt);
    if (!collisions.empty()) {
        const float dy = Transform().Position().y - y1;
        // After contact the vertical speed is cut to what the controller really moved, so falling
        // speed does not pile up on the ground. At -5 with a 0.1 s frame, a drop of only 0.1
        // instead of 0.5 leaves -1, and a lift over a step leaves 0. The other branch does the
        // same for a rise stopped from above.
        if (moveDirection.y <= 0 && dy - moveDirection.y * dt > 0.001f)
            moveDirection.y = Engine::Clamp(dy / dt, moveDirection.y, 0.0f);
        else if (moveDirection.y > 0 && moveDirection.y * dt - dy > 0.001f)
            moveDirection.y = std::min(dy / dt, moveDirection.y);
    }
    moveDirection.y += halfGravity;
    // Must run before isJumpHeight is overwritten, because it reads the previous step's answer
    // there.
    UpdateGroundNormals();
    const bool grounded = GroundTest();
    isJumpHeight = grounded;
    // A cat that is not alive is still moved and pulled down, but its falling state and events
    // stop here.
    if (!playerCombat || playerCombat->CurLifeState() != ActorCombat::LifeState::Alive)
        return;
    UpdateFalling(grounded);
}

void PlayerMovement::UpdateFalling(bool grounded)
{
    const bool was = isFalling;
    isFalling = !grounded;
    SetBool("isFalling", isFalling);
    if (isFalling)
        SetFloat("vertSpeed", moveDirection.y);
    // The events mark changes only, so a long fall raises each of them once.
    if (isFalling && !was)
        flyingStartEvent.Raise();
    else if (!isFalling && was)
        flyingEndEvent.Raise();
}

void PlayerMovement::SurfaceStep()
{
    // This is also true for an empty list, which is why the slide test checks for emptiness
    // separately.
    const bool allSlide = std::all_of(collisionSurfaceTags.begin(), collisionSurfaceTags.end(),
        [](const PlayerManager::SurfaceTag* tag) { return tag->slide; });
    float largestMinimum = -std::numeric_limits<float>::max();
    float smallestMinimum = std::numeric_limits<float>::max();
    float slideSpeed = std::numeric_limits<float>::max();
    bool anySlide = false;
    for (const PlayerManager::SurfaceTag* tag : collisionSurfaceTags) {
        largestMinimum = std::max(largestMinimum, tag->SlideAngleMinimum());
        if (tag->slide) {
            anySlide = true;
            smallestMinimum = std::min(smallestMinimum, tag->SlideAngleMinimum());
            slideSpeed = std::min(slideSpeed, tag->SlideSpeed());
        }
    }
    // The strictest surface decides: sliding tags with minimum angles of 20 and 35 start the slide
    // at 35, while the slope limit below uses 20. A touched surface that does not slide, or a
    // rising cat, prevents it. The angle is the one found by the previous step.
    isSlidingAlongGround
        = moveDirection.y <= 0 && !collisionSurfaceTags.empty() && allSlide && groundNormalAngle >= largestMinimum;
    const float slopeLimit = anySlide ? smallestMinimum : startSlopeLimit;
    if (charController->SlopeLimit() != slopeLimit)
        charController->SetSlopeLimit(slopeLimit);
    // Cleared after the last step's contacts have been used and before this step's moves collect
    // new ones; anywhere else contacts would be lost or counted twice.
    collisions.clear();
    collisionSurfaceTags.clear();
    if (isSlidingAlongGround)
        SlideMove(slideSpeed);
}

void PlayerMovement::SlideMove(float slideSpeed)
{
    const Engine::Vector3 axis = Engine::Vector3::Cross(groundNormal, Engine::Vector3::Up());
    Engine::Vector3 direction = Transform().Forward();
    float factor = 1;
    if (axis.SqrMagnitude() >= 1e-10f) {
        // Tilting up by the slope's angle plus 90 degrees, toward the normal, gives the downhill
        // direction along the surface. On a 30 degree slope that is 120 degrees from up, and the
        // factor is a third of the slide speed.
        direction = Engine::Quaternion::AngleAxis(groundNormalAngle + 90, -axis) * Engine::Vector3::Up();
        factor = Engine::Clamp(groundNormalAngle / 90.0f, 0.1f, 1.0f);
    }
    charController->Move(NormalizedOrZero(direction) * slideSpeed * factor * Engine::Time::Delta());
}

float PlayerMovement::AngleFromUp(Engine::Vector3 normal)
{
    const float lengths = normal.Magnitude();
    if (lengths < 1e-15f)
        return 0;
    return Engine::Rad2Deg * std::acos(Engine::Clamp(normal.y / lengths, -1.0f, 1.0f));
}

void PlayerMovement::UpdateGroundNormals()
{
    if (!charController->IsGrounded() || collisions.empty()) {
        // The normals are kept while the last ground test held, so a brief loss of contact does
        // not snap the cat level.
        if (isJumpHeight)
            return;
        alignGroundNormal = Engine::Vector3::Up();
        alignGroundNormalAngle = 0;
        groundNormal = Engine::Vector3::Up();
        groundNormalAngle = 0;
        return;
    }
    alignGroundNormals.clear();
    for (const Engine::ControllerColliderHit& hit : collisions) {
        if (!hit.collider)
            continue;
        const Engine::Object& other = hit.collider->Object();
        const bool aligning = std::any_of(collisionSurfaceTags.begin(), collisionSurfaceTags.end(),
            [&](const PlayerManager::SurfaceTag* tag) { return tag->align && other.CompareTag(tag->tag); });
        // Equal normals count once, so several hits on one plane do not outweigh another plane.
        if (aligning
            && std::find(alignGroundNormals.begin(), alignGroundNormals.end(), hit.normal) == alignGroundNormals.end())
            alignGroundNormals.push_back(hit.normal);
    }
    if (alignGroundNormals.empty()) {
        alignGroundNormal = Engine::Vector3::Up();
    } else {
        Engine::Vector3 sum;
        for (Engine::Vector3 normal : alignGroundNormals)
            sum = sum + normal;
        alignGroundNormal = NormalizedOrZero(sum);
    }
    alignGroundNormalAngle = AngleFromUp(alignGroundNormal);
    // The smallest allowed angle among the touched tags applies. A normal at 50 degrees with a
    // limit of 30 is turned back 20 degrees toward up, so the model leans no further than that.
    float limit = 0;
    if (!collisionSurfaceTags.empty()) {
        limit = std::numeric_limits<float>::max();
        for (const PlayerManager::SurfaceTag* tag : collisionSurfaceTags)
            limit = std::min(limit, tag->AlignMaxAngle());
    }
    if (alignGroundNormalAngle > limit) {
        alignGroundNormal = NormalizedOrZero(Engine::Vector3::RotateTowards(
            alignGroundNormal, Engine::Vector3::Up(), (alignGroundNormalAngle - limit) * Engine::Deg2Rad, 0));
        alignGroundNormalAngle = limit;
    }
    // Unlike the align normal, this one takes in every hit, repeats included, and has no limit. It
    // decides about sliding, while PlayerGraphic tilts by the align normal.
    Engine::Vector3 sum;
    for (const Engine::ControllerColliderHit& hit : collisions)
        sum = sum + hit.normal;
    groundNormal = NormalizedOrZero(sum);
    groundNormalAngle = AngleFromUp(groundNormal);
}

bool PlayerMovement::GroundTest()
{
    // Emptied first, since the query may fill fewer slots and colliders left from an earlier step
    // would pass for ground.
    jumpPlatformCols.fill({});
    if (jumpBox && charController->IsGrounded()) {
        // Standing answers the test without the box, whose overlap is the dearest query of the cat's
        // step. The colliders that query would have brought up to date are brought up to date all the
        // same, so that what the cat's next move sweeps against is what it was.
        Engine::PhysicsSystem::Current().SyncTransforms();
        return true;
    }
    if (jumpBox) {
        const Engine::Transform& box = jumpBox->Transform();
        Engine::Physics::OverlapBoxNonAlloc(box.Position(), box.LossyScale() * 0.5f, jumpPlatformCols, box.Rotation(),
            Engine::PhysicsLayers::MaskOf(Kestrum::Layers::ColliderLayer()), Engine::QueryTriggers::Collide);
    }
    const Engine::Object& own = charController->Object();
    // The box can still find ground when the controller reports none, for instance just above a
    // surface; the cat's own object is left out.
    for (const Engine::Ref<Engine::Collider>& collider : jumpPlatformCols)
        if (collider && &collider->Object() != &own)
            return true;
    return charController->IsGrounded();
}

void PlayerMovement::OnControllerColliderHit(const Engine::ControllerColliderHit& hit)
{
    // Recorded even without a collider, as the normal still counts toward groundNormal.
    collisions.push_back(hit);
    if (!hit.collider)
        return;
    const Engine::Object& other = hit.collider->Object();
    for (const PlayerManager::SurfaceTag& tag : Tuning().SurfaceTags()) {
        if (!other.CompareTag(tag.tag))
            continue;
        // Pointers into PlayerManager's tag list are kept until the next SurfaceStep, so its
        // entries must not move in between. Only the first matching tag in the list's order is
        // taken for an object.
        if (std::find(collisionSurfaceTags.begin(), collisionSurfaceTags.end(), &tag) == collisionSurfaceTags.end())
            collisionSurfaceTags.push_back(&tag);
        return;
    }
}

bool PlayerMovement::IsWater(const Engine::Collider& other) const
{
    return (other.Object().Layer() & Kestrum::Layers::TriggerLayer()) != 0
        && other.Object().CompareTag(Kestrum::Tags::Water);
}

void PlayerMovement::OnTriggerEnter(Engine::Collider& other)
{
    if (IsWater(other))
        isMovingOnWater = true;
}

void PlayerMovement::OnTriggerExit(Engine::Collider& other)
{
    if (IsWater(other))
        isMovingOnWater = false;
}

void PlayerMovement::Teleport(Engine::Vector3 position, Engine::Quaternion rotation, bool, bool, bool)
{
    // The new place is written straight to the transform while the controller is off, so this is a
    // jump and not a swept move.
    charController->SetEnabled(false);
    charController->Transform().SetPositionAndRotation(position, rotation);
    charController->SetEnabled(true);
    isMovingOnWater = false;
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // The model takes the new position at once, but its heading and tilt still catch up over the
    // next frames.
    if (player && player->PlayerGraphic())
        player->PlayerGraphic()->UpdateGraphicTransform();
    if (player && player->PlayerCamera())
        player->PlayerCamera()->UpdateCamInstant();
    ResetVelocity();
    // The call toggles, so it is made only while invisibility is on; otherwise the teleport would
    // hide the cat.
    if (playerCombat && playerCombat->IsInvisibilityActive())
        playerCombat->SwitchInvisibility();
    // The family comes along: every member is placed again beside the cat.
    if (player && player->PlayerFamilyController()) {
        const auto members = player->PlayerFamilyController()->FamilyMembersControllers();
        for (const Engine::Ref<FamilyMemberController>& member : members)
            if (member)
                member->HandlePlayerOutOfBounds();
    }
}

// Speed is held in three places, the manager's value, the fading jump boost and the direction; one
// left standing would carry old motion into the next step.
void PlayerMovement::ResetVelocity()
{
    SetCurMoveSpeed(0);
    jumpMoveSpeedBoost = 0;
    moveDirection = Engine::Vector3::Zero();
    SetFloat("MovementSpeed", 0);
}

void PlayerMovement::OnChangeLiveState(ActorCombat::LifeState state)
{
    if (state == ActorCombat::LifeState::Alive)
        return;
    // The vertical part is kept, so a cat that dies in the air still comes down.
    moveDirection.x = 0;
    moveDirection.z = 0;
    // Cleared by hand, because MoveStep no longer reaches UpdateFalling for a cat that is not
    // alive.
    SetBool("isFalling", false);
}

// Each attack restarts the full slow time and does not add to what is left; OnFrame runs it down.
void PlayerMovement::OnAttack() { hitSlowTimer = Tuning().HitSlowTime(); }
