/*
 * Runs one coin from spawn to hand-back: it turns and bobs in place, can be thrown and land, and
 * flies to the cat when picked. Each motion is a routine with its own handle, and a throw or pick
 * first stops the routines that would fight it over the position. Spawn must come first, because
 * it records the scale and physics rotation that later steps build on. During a throw a separate
 * physics body leads and the coin follows it until a ground contact ends the fall. Unspawn ends
 * whatever is running and gives the coin back through the callback.
 */
#include "Game/Gameplay/Spawners/Coin/Coin.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Other/ColliderEvents.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

// Limits the fall only; after landing, the glide and the growth run to their own end.
constexpr float maxThrowSeconds = 5;
constexpr float groundCastLength = 100;

/// The spawner's flight numbers, or their defaults while there is no spawner.
struct FlightTuning {
    float acceleration = CoinSpawner::defaultPickAcceleration;
    float startSpeed = CoinSpawner::defaultPickStartSpeed;
    float startPickDistance = CoinSpawner::defaultStartPickDistance;
    float completePickDistance = CoinSpawner::defaultCompletePickDistance;
    bool scaleOnPick = false;
    float pickEndScale = CoinSpawner::defaultPickEndScale;
    float dropHeightOffset = CoinSpawner::defaultDropHeightOffset;
};

// Reads the spawner anew on each call. The flight to the cat calls it once at its start, so it
// keeps one set of numbers even if the spawner's values change on the way.
FlightTuning Tuning()
{
    FlightTuning tuning;
    if (Engine::Ref<CoinSpawner> spawner = CoinSpawner::Instance()) {
        tuning.acceleration = spawner->CoinPickAcceleration();
        tuning.startSpeed = spawner->CoinPickStartSpeed();
        tuning.startPickDistance = spawner->CoinStartPickDistance();
        tuning.completePickDistance = spawner->CoinCompletePickDistance();
        tuning.scaleOnPick = spawner->ScaleOnPick();
        tuning.pickEndScale = spawner->PickEndScale();
        tuning.dropHeightOffset = spawner->DropHeightOffset();
    }
    return tuning;
}

// Physics queries take a bit mask, while CheckCollision compares the plain layer number.
std::uint32_t ColliderMask() { return Engine::PhysicsLayers::MaskOf(Kestrum::Layers::ColliderLayer()); }

} // namespace

void Coin::Describe(Engine::TypeBuilder<Coin>& type)
{
    type.Field("useRotating", &Coin::useRotating);
    type.Field("timeToFullScale", &Coin::timeToFullScale, PostfixAttribute(PostfixAttribute::Id::Seconds));
    type.Field("rotationSpeed", &Coin::rotationSpeed);
    type.Field("useFloating", &Coin::useFloating);
    type.Field("floatingCurve", &Coin::floatingCurve);
    type.Field("graphicLerp", &Coin::graphicLerp);
    type.Field("physicGO", &Coin::physicGO);
    type.Field("processingSwitch", &Coin::processingSwitch);
    type.Field("colliderEventsBeh", &Coin::colliderEventsBeh);
    type.Field("collider", &Coin::collider);
    type.Field("rigidbody", &Coin::rigidbody);
    type.Property("IsSpawnedCoin", &Coin::IsSpawnedCoin, nullptr);
    type.Property("IsPicking", &Coin::IsPicking, nullptr);
    type.Property("ApplyingForce", &Coin::ApplyingForce, nullptr);
    type.Property("Value", &Coin::Value, nullptr);
}

// Takes the present scale and physics rotation as the resting ones, so the coin must arrive here
// at full size. It runs again for each reuse of a pooled coin.
void Coin::Spawn(Callback unspawnCallback_, int coinValue, bool isSpawnedCoin_)
{
    startPhysicParent = Engine::Ref<Engine::Transform>(&Transform());
    startScale = Transform().LocalScale();
    if (physicGO)
        physicLocalRot = physicGO->Transform().LocalRotation();
    unspawnCallback = std::move(unspawnCallback_);
    isSpawnedCoin = isSpawnedCoin_;
    value = coinValue;
    if (processingSwitch) {
        // Pick disables the switch, so a reused coin needs it enabled again. The distance is
        // measured at once, for the place the coin has just been given.
        processingSwitch->SetEnabled(true);
        processingSwitch->MeasureDistance();
        if (!processingSwitch->OnProcessingDistance())
            processingSwitch->Switch(false, true, true, true);
    }
    StartRotating();
    StartFloating(true, 0);
}

bool Coin::OnProcessingDistance() const { return processingSwitch && processingSwitch->OnProcessingDistance(); }

// A thrown coin reports no reach until StopApplyForce has cleared applyingForce.
float Coin::StartPickDistance() const { return applyingForce ? 0 : Tuning().startPickDistance; }

void Coin::StartRotating()
{
    // A second routine beside the first would double the turning speed.
    if (!rotatingCor.IsRunning())
        rotatingCor = StartRoutine(Rotating());
}

void Coin::StopRotating()
{
    StopRoutine(rotatingCor);
    rotatingCor = {};
}

Engine::Routine Coin::Rotating()
{
    // The random start angle keeps coins spawned together from turning in step. After that the
    // speed is in degrees per second: 90 gives 1.8 degrees in a frame of 0.02 s.
    Transform().Rotate({0, Engine::Random::Range(0.0f, 360.0f), 0}, false);
    while (useRotating) {
        co_await Engine::NextFrame();
        Transform().Rotate({0, rotationSpeed * Engine::Time::Delta(), 0}, false);
    }
}

void Coin::StartFloating(bool randomizeStartY, float offset)
{
    if (!floatingCor.IsRunning())
        floatingCor = StartRoutine(Floating(randomizeStartY, offset));
}

void Coin::StopFloating()
{
    StopRoutine(floatingCor);
    floatingCor = {};
}

// Bobs by adding the curve's height to wherever the coin stands. A random time offset keeps
// neighbours from bobbing together, and a nonzero offset stretches the first rise so that the coin
// ends up floating higher than where it landed.
Engine::Routine Coin::Floating(bool randomizeStartY, float offset)
{
    const float startTime = Engine::Time::GameTime();
    float curHeight = 0;
    const float timeOffset = randomizeStartY ? Engine::Random::Range(0.0f, 100.0f) : 0.0f;
    float heightFactor = 1;
    const auto& keys = floatingCurve.Keys();
    if (offset != 0 && !keys.empty()) {
        auto lowest = keys.begin();
        auto highest = keys.begin();
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            if (it->value < lowest->value)
                lowest = it;
            if (it->value > highest->value)
                highest = it;
        }
        // The stretch makes the curve's full swing larger by the offset: a span of 0.25 and an
        // offset of 0.5 give a factor of 0.75 / 0.25 = 3.
        const float span = std::abs(highest->value - lowest->value);
        // A flat curve has no swing to raise.
        if (span > 0)
            heightFactor = (offset + span) / span;
    }
    while (useFloating) {
        const float previous = curHeight;
        Engine::Transform& own = Transform();
        // Last frame's height is taken off before the new one is added, so heights do not pile up
        // and a move made by other code between frames is kept.
        own.SetPosition(own.Position() - Engine::Vector3::Up() * curHeight);
        curHeight = floatingCurve.Evaluate(timeOffset + (Engine::Time::GameTime() - startTime)) * heightFactor;
        own.SetPosition(own.Position() + Engine::Vector3::Up() * curHeight);
        // At the first drop the stretch ends, but its gain stays. With a factor of 3 and a height
        // of 0.75, curHeight becomes 0.25, so the next frame takes off only 0.25 and the coin's
        // base remains 0.5 higher.
        if (curHeight < previous && heightFactor != 1) {
            curHeight /= heightFactor;
            heightFactor = 1;
        }
        co_await Engine::NextFrame();
    }
}

// Replaces a running throw instead of adding a second one; the earlier end callback is overwritten
// without being called.
void Coin::ApplyForce(Engine::Vector3 force, Callback endCallback)
{
    StopRoutine(applyForceCor);
    applyForceCor = {};
    applyForceEndCallback = std::move(endCallback);
    applyForceCor = StartRoutine(Throwing(force));
}

// Sets the world rotation from the coin's, because during a throw the body is not the coin's child
// and would not turn with it.
void Coin::FollowPhysicRotation()
{
    if (physicGO)
        physicGO->Transform().SetRotation(Transform().Rotation() * physicLocalRot);
}

// Returns the grown part from 0 to 1: with 0.5 s to full scale, 0.2 s of flight gives 0.4. A time
// of zero or less means full size at once.
float Coin::GrowByFlyTime(float flyTime)
{
    const float part = timeToFullScale > 0 ? Engine::Clamp01(flyTime / timeToFullScale) : 1.0f;
    // Once the full scale is reached, the scale is no longer written.
    if (!(Transform().LocalScale() == startScale))
        Transform().SetLocalScale(startScale * part);
    return part;
}

// Goes through three stages: following the falling body, gliding to where it came to rest, and
// finishing the growth. StopApplyForce then puts the body back under the coin.
Engine::Routine Coin::Throwing(Engine::Vector3 force)
{
    if (!physicGO || !collider || !rigidbody || !colliderEventsBeh)
        co_return;
    if (processingSwitch)
        processingSwitch->Switch(true, true, true, true);
    // Floating also writes the coin's position and would pull against the follow below.
    StopFloating();

    Engine::Transform& physic = physicGO->Transform();
    // The body becomes the coin's sibling. As a child it would be dragged along by the very coin
    // that is chasing it.
    physic.SetParent(Transform().Parent(), true);
    // A throw that replaces another finds the handlers still attached; removing them first keeps
    // each one single.
    Unsubscribe();
    colliderEventsBeh->collisionEnterEvent.Add(this, &Coin::CheckCollision);
    colliderEventsBeh->collisionStayEvent.Add(this, &Coin::CheckCollision);
    collider->SetEnabled(true);
    rigidbody->SetIsKinematic(false);
    applyingForce = true;
    rigidbody->SetVelocity(rigidbody->Velocity() + force);

    // The scale must differ from startScale here, since GrowByFlyTime takes equality to mean that
    // the growth is over.
    Transform().SetLocalScale(Engine::Vector3::Zero());
    float flyTime = 0;
    float scalePart = 0;
    Engine::Vector3 lastDisplacement;
    float lastDelta = 0;
    // CheckCollision disables the collider on landing, and that is the signal that ends this loop.
    while (collider->Enabled()) {
        const float delta = Engine::Time::Delta();
        const Engine::Vector3 before = Transform().Position();
        Transform().SetPosition(Engine::Vector3::Lerp(before, physic.Position(), graphicLerp * delta));
        FollowPhysicRotation();
        lastDisplacement = Transform().Position() - before;
        lastDelta = delta;
        co_await Engine::NextFrame();
        flyTime += Engine::Time::Delta();
        scalePart = GrowByFlyTime(flyTime);
        if (flyTime >= maxThrowSeconds) {
            // It never landed: the coin is lost.
            Unspawn();
            co_return;
        }
    }

    // Landed. A frame of no time (a pause) gives no speed: the coin jumps to its place.
    const float speed = lastDelta > 0 ? lastDisplacement.Magnitude() / lastDelta : 0.0f;
    if (speed == 0) {
        Transform().SetPosition(physic.Position());
    } else {
        // The glide goes on at the speed of the last follow step, so landing does not change the
        // pace: 0.1 units in a frame of 0.02 s gives 5 units per second. The constant speed also
        // lets it arrive, whereas the follow only ever closes a part of the gap.
        while (true) {
            const float step = speed * Engine::Time::Delta();
            const Engine::Vector3 target = physic.Position();
            if ((target - Transform().Position()).Magnitude() <= step) {
                Transform().SetPosition(target);
                FollowPhysicRotation();
                break;
            }
            Transform().SetPosition(Engine::Vector3::MoveTowards(Transform().Position(), target, step));
            FollowPhysicRotation();
            co_await Engine::NextFrame();
        }
    }
    // A short fall can end before timeToFullScale has passed, so the rest of the growth is waited
    // out here.
    while (scalePart < 1) {
        co_await Engine::NextFrame();
        flyTime += Engine::Time::Delta();
        scalePart = GrowByFlyTime(flyTime);
    }
    StopApplyForce();
}

// Decides when a thrown coin has landed. It handles both the enter and the stay event, because a
// contact that is refused at first may count a few frames later.
void Coin::CheckCollision(const Engine::Collision& collision)
{
    if (!collision.collider || collision.collider->Object().Layer() != Kestrum::Layers::ColliderLayer())
        return;
    // A rising coin has not landed; without this test, touching the ground at the launch would end
    // the throw at once.
    if (!rigidbody || !collider || rigidbody->Velocity().Normalized().y > 0)
        return;
    for (const Engine::ContactPoint& contact : collision.contacts) {
        const Engine::Vector3 normal = contact.normal;
        // Floors and slopes count as ground, walls and ceilings do not: a normal 60 degrees from
        // up lands the coin, one at exactly 90 does not. A zero normal has no direction to test
        // and is taken as ground.
        if (normal.SqrMagnitude() == 0 || Engine::Vector3::Angle(normal, Engine::Vector3::Up()) < 90) {
            // With its collider off the body would fall through the ground, so it is made
            // kinematic in the same step.
            collider->SetEnabled(false);
            rigidbody->SetIsKinematic(true);
            return;
        }
    }
}

void Coin::Unsubscribe()
{
    if (colliderEventsBeh) {
        colliderEventsBeh->collisionEnterEvent.Remove(this, &Coin::CheckCollision);
        colliderEventsBeh->collisionStayEvent.Remove(this, &Coin::CheckCollision);
    }
}

// Ends a throw whether it landed or was cut short, and does nothing when none is running, so
// callers need not check.
void Coin::StopApplyForce()
{
    if (!applyingForce)
        return;
    if (physicGO) {
        // The body is brought to the coin and not the other way round, so a throw cut short in
        // mid-air leaves the coin where it is seen.
        Engine::Transform& physic = physicGO->Transform();
        physic.SetParent(startPhysicParent.Get(), true);
        physic.SetPosition(Transform().Position());
        FollowPhysicRotation();
    }
    StopRoutine(applyForceCor);
    applyForceCor = {};
    Unsubscribe();
    if (collider)
        collider->SetEnabled(false);
    if (rigidbody)
        rigidbody->SetIsKinematic(true);
    applyingForce = false;
    if (applyForceEndCallback) {
        // The callback is moved out and the field cleared before the call, so a new throw started
        // from inside it can store its own callback without losing it.
        Callback callback = std::move(applyForceEndCallback);
        applyForceEndCallback = nullptr;
        callback();
    }
    // Pick and Unspawn also get here with isPicking still or already false, so floating may start
    // even for them; both stop it right afterwards.
    if (!isPicking && Object().ActiveInHierarchy())
        StartFloating(false, Tuning().dropHeightOffset);
}

// Keeps x and z and replaces only the height. When nothing is found, the source height stays.
Engine::Vector3 Coin::GetGroundedPosition(Engine::Vector3 sourcePos, Engine::Quaternion rotation) const
{
    static_cast<void>(rotation);
    if (!collider)
        return sourcePos;
    const Engine::Vector3 scale = collider->Transform().LossyScale();
    // The radius is scaled by the largest axis: a radius of 0.2 under a scale of (1, 2, 1) is
    // tested as 0.4.
    const float radius = collider->Radius() * std::max({scale.x, scale.y, scale.z});
    const std::uint32_t mask = ColliderMask();
    Engine::Vector3 ground = sourcePos;
    // If the sphere already touches something at the start, only a short ray down, one radius
    // long, looks for the ground. Otherwise the sphere is swept down and, if that finds nothing,
    // up, which covers a source below the ground.
    if (!Engine::Physics::OverlapSphere(sourcePos, radius, mask, Engine::QueryTriggers::Ignore).empty()) {
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(
                sourcePos, Engine::Vector3::Down(), hit, radius, mask, Engine::QueryTriggers::Ignore))
            ground = hit.point;
    } else {
        auto hits = Engine::Physics::SphereCastAll(
            sourcePos, radius, Engine::Vector3::Down(), groundCastLength, mask, Engine::QueryTriggers::Ignore);
        if (hits.empty())
            hits = Engine::Physics::SphereCastAll(
                sourcePos, radius, Engine::Vector3::Up(), groundCastLength, mask, Engine::QueryTriggers::Ignore);
        if (!hits.empty())
            ground = hits.front().point;
    }
    return {sourcePos.x, ground.y, sourcePos.z};
}

void Coin::AttachToGround()
{
    if (!collider)
        return;
    const Engine::Vector3 grounded = GetGroundedPosition(Position(), collider->Transform().Rotation());
    // Lifts the coin by its diameter and a small gap: a scale of 1 and a radius of 0.2 put it 0.5
    // above the ground, so a throw does not begin inside it.
    const float lift = collider->Transform().LossyScale().y * collider->Radius() * 2 + 0.1f;
    SetPosition(grounded + Engine::Vector3::Up() * lift);
}

// Starts the flight to the cat. An inactive coin, such as one in the pool, and a coin already in
// flight are refused; a throw still running is ended first.
void Coin::Pick()
{
    if (isPicking || !Object().ActiveInHierarchy())
        return;
    // StopApplyForce must come before StopFloating, because it can start the floating again.
    StopApplyForce();
    StopFloating();
    StopRotating();
    if (processingSwitch)
        processingSwitch->SetEnabled(false);
    // The flight counts as running from its first step, which may already end it.
    isPicking = true;
    Engine::RoutineHandle started = StartRoutine(MovingToPlayer());
    // If the flight ended within its first step, CompletePick has already cleared moveCor, and
    // storing the handle would bring a finished routine back.
    if (isPicking)
        moveCor = started;
}

// Chases the cat's centre, looked up again each frame because the cat moves or may be gone.
// Without a cat the coin waits in place while its speed goes on growing.
Engine::Routine Coin::MovingToPlayer()
{
    const FlightTuning tuning = Tuning();
    float speed = tuning.startSpeed;
    const Engine::Vector3 flightStartScale = Transform().LocalScale();
    const float startLength = flightStartScale.Magnitude();
    const float endLength = startLength * tuning.pickEndScale;
    while (true) {
        const float delta = Engine::Time::Delta();
        // With a start speed of 2, an acceleration of 10 and a frame of 0.1 s, the first step is 3
        // * 0.1 = 0.3 units.
        speed += tuning.acceleration * delta;
        const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
        Engine::Ref<Engine::Transform> centre = cat ? cat->PlayerCenter() : Engine::Ref<Engine::Transform>();
        if (!centre && cat)
            centre = Engine::Ref<Engine::Transform>(&cat->Transform());
        if (centre) {
            const Engine::Vector3 target = centre->Position();
            const float step = speed * delta;
            const float distance = Engine::Vector3::Distance(Position(), target);
            // A step that would reach the centre also completes the pick, so a fast coin or a long
            // frame needs no extra pass.
            if (distance <= std::max(tuning.completePickDistance, step)) {
                CompletePick();
                co_return;
            }
            SetPosition(Engine::Vector3::MoveTowards(Position(), target, step));
            if (tuning.scaleOnPick) {
                // The shrinking follows the distance, not the time: with a start distance of 4 and
                // a complete distance of 1, a coin 2.5 away has t = 1 - 1.5 / 3 = 0.5.
                const float range = tuning.startPickDistance - tuning.completePickDistance;
                const float t
                    = range != 0 ? Engine::Clamp01(1 - (distance - tuning.completePickDistance) / range) : 1.0f;
                float length = startLength + (endLength - startLength) * t;
                // The present length is the upper bound, so a coin does not swell again when the
                // cat runs away from it.
                length = std::min(std::max(length, tuning.pickEndScale), Transform().LocalScale().Magnitude());
                Transform().SetLocalScale(flightStartScale.Normalized() * length);
            }
        }
        co_await Engine::NextFrame();
    }
}

// Credits the coin, hands it back and then tells the listeners, who therefore run when the coin
// has already been given back.
void Coin::CompletePick()
{
    if (!isPicking)
        return;
    // Cleared first, because Unspawn calls CompletePick again; the second call returns at once and
    // the coin is paid only once.
    isPicking = false;
    moveCor = {};
    if (Engine::Ref<PlayerManager> manager = PlayerManager::Instance())
        manager->ChangeCoins(value, false);
    Unspawn();
    pickEvent.Raise(isSpawnedCoin);
}

// Ends the coin's stay in the world from whatever state it is in. A coin already flying to the cat
// is still credited, and the nested Unspawn in CompletePick then does the hand-back.
void Coin::Unspawn()
{
    CompletePick();
    StopApplyForce();
    StopFloating();
    StopRotating();
    StopAllRoutines();
    moveCor = {};
    // The next Spawn reads the scale as the resting one, so a coin shrunk by a throw or a pick
    // must not go back to the pool that way.
    Transform().SetLocalScale(startScale);
    // A credit inside CompletePick has already handed the coin back.
    if (unspawnCallback) {
        // Cleared before the call, so the coin is handed back once, and a callback stored by a new
        // Spawn during the call is not wiped.
        Callback callback = std::move(unspawnCallback);
        unspawnCallback = nullptr;
        callback();
    }
}

// The events belong to another component and must not keep a handler to a destroyed coin.
void Coin::OnDestroy() { Unsubscribe(); }
