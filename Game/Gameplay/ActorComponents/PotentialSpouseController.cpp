/*
 * Moves a candidate that sits at its spawn point, walks up to the player's cat when that cat comes
 * near the point, and goes home when it leaves. Spawn sets up the components and starts the
 * Walking routine, at once or when the player spawns. Walking decides between meeting and home and
 * gives the agent its destinations, while OnFrame reports the real speed to the animator, keeps
 * the nearness flag and starts jumps over off-mesh links. Both flags raise their events only on a
 * change. A spawned candidate stays in the shared instances list until OnDestroy.
 */
#include "Game/Gameplay/ActorComponents/PotentialSpouseController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/PotentialSpouseSkinner.h"
#include "Game/Gameplay/AnimationHashes.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Kestrum/Extentions/AnimatorExt.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/Kestrum/Utils/NavMeshAgentUtils.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/Kestrum/Utils/QuaternionUtils.h"
#include "Game/System/Managers/FamilyManager.h"

namespace {

/// How often, at most, the way to the cat is asked for again.
constexpr float pathRenewInterval = 0.3f;

// With next set, the question is about the state a transition is leading to instead of the current
// one.
bool InExtraIdle(const Engine::Animator& animator, bool next)
{
    const int tag = Kestrum::AnimationHashes::extraIdle.Value();
    return next ? AnimatorExt::IsPlayingNextByTag(animator, tag) : AnimatorExt::IsPlayingByTag(animator, tag);
}

// Compares each axis with a small tolerance, since an agent coming to rest may keep a tiny
// remainder of speed.
bool IsZero(Engine::Vector3 velocity)
{
    return std::abs(velocity.x) <= 1e-5f && std::abs(velocity.y) <= 1e-5f && std::abs(velocity.z) <= 1e-5f;
}

} // namespace

void PotentialSpouseController::Describe(Engine::TypeBuilder<PotentialSpouseController>& type)
{
    type.Field("meetingSpeed", &PotentialSpouseController::meetingSpeed);
    type.Field("meetingDistance", &PotentialSpouseController::meetingDistance);
    type.Field("meetingStopMoveDistance", &PotentialSpouseController::meetingStopMoveDistance);
    type.Field("distanceToEnableSpouseButton", &PotentialSpouseController::distanceToEnableSpouseButton);
    type.Field("rotationSpeed", &PotentialSpouseController::rotationSpeed);
    type.Field("worldPanelOffset", &PotentialSpouseController::worldPanelOffset);
    type.Field("navAgent", &PotentialSpouseController::navAgent);
    type.Field("animator", &PotentialSpouseController::animator);
    type.Field("catSkinner", &PotentialSpouseController::catSkinner);
    // Writing either flag as a property goes through its setter, so it raises the change event as
    // well.
    type.Property(
        "IsMeetingPlayer", &PotentialSpouseController::IsMeetingPlayer, &PotentialSpouseController::SetIsMeetingPlayer);
    type.Property(
        "IsPlayerNear", &PotentialSpouseController::IsPlayerNear, &PotentialSpouseController::SetIsPlayerNear);
    type.Property("SpawnPoint", &PotentialSpouseController::SpawnPoint, nullptr);
    type.Operation("Unspawn", &PotentialSpouseController::Unspawn);
}

Engine::Ref<PlayerBrain> PotentialSpouseController::Player() { return PlayerSpawner::PlayerInstance(); }

Engine::Ref<::ProcessingSwitch> PotentialSpouseController::ProcessingSwitch()
{
    // Looked up on first use and kept; while nothing is found, each call looks again.
    if (!_processingSwitch)
        _processingSwitch = GetComponent<::ProcessingSwitch>();
    return _processingSwitch;
}

// Walking calls this on every round, so an unchanged value must not raise the event. The new value
// is stored first, and listeners that read the flag already see it.
void PotentialSpouseController::SetIsMeetingPlayer(bool value)
{
    if (_isMeetingPlayer == value)
        return;
    _isMeetingPlayer = value;
    switchMeetPlayerStateEvent.Raise(value);
}

void PotentialSpouseController::SetIsPlayerNear(bool value)
{
    // OnFrame sets this each frame; listeners hear only of the changes.
    if (_isPlayerNear == value)
        return;
    _isPlayerNear = value;
    switchPlayerNearEvent.Raise(value);
}

void PotentialSpouseController::Spawn(Engine::Vector3 spawnPoint_)
{
    spawnPoint = spawnPoint_;
    // Starts the speed measurement from where the candidate stands, so the first frame does not
    // report a leap from an older position.
    prevPos = Transform().Position();
    if (Engine::Ref<::ProcessingSwitch> processing = ProcessingSwitch()) {
        const Engine::Ref<SpouseSpawner> spawner = SpouseSpawner::Instance();
        processing->maxProcessingDistance = spawner ? spawner->ProcessingDistance() : 200.0f;
        processing->UpdateProcessingState();
    }
    if (animator)
        animator->SetInteger("IdleType", sittingAnimationNumber);
    if (navAgent) {
        navAgent->SetAngularSpeed(rotationSpeed);
        navAgent->SetSpeed(meetingSpeed);
        // The candidate jumps the links itself.
        navAgent->SetAutoTraverseOffMeshLink(false);
    }
    if (catSkinner)
        catSkinner->Initialize();
    // OnFrame does nothing before this is set.
    spawned = true;
    if (PlayerSpawner::IsPlayerSpawned())
        StartWalking();
    else
        PlayerSpawner::spawnPlayerEvent.Add(this, &PotentialSpouseController::OnSpawnPlayer);
    const Engine::Ref<PotentialSpouseController> self(this);
    // A repeated Spawn must not list the same candidate twice.
    if (std::find(instances.begin(), instances.end(), self) == instances.end())
        instances.push_back(self);
}

void PotentialSpouseController::OnSpawnPlayer()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this, &PotentialSpouseController::OnSpawnPlayer);
    StartWalking();
}

void PotentialSpouseController::StartWalking()
{
    // An older loop is stopped first, so two of them never steer the same agent.
    if (walkingCor)
        StopRoutine(walkingCor);
    walkingCor = StartRoutine(Walking());
}

void PotentialSpouseController::Unspawn()
{
    if (walkingCor)
        StopRoutine(walkingCor);
    walkingCor = {};
    // Raised before the object is destroyed, so listeners are told while it still exists.
    unspawnEvent.Raise();
    Engine::Destroy(&Object());
}

void PotentialSpouseController::OnDestroy()
{
    // Matters when the candidate is destroyed before any player has spawned: its handler would
    // otherwise stay on the shared event.
    PlayerSpawner::spawnPlayerEvent.Remove(this, &PotentialSpouseController::OnSpawnPlayer);
    std::erase(instances, Engine::Ref<PotentialSpouseController>(this));
}

bool PotentialSpouseController::HasPath() const { return navAgent && Kestrum::NavMeshAgentUtils::HasPath(*navAgent); }

// Clears the speed along with the path, because Walking turns the candidate towards the cat only
// once its velocity is zero. The agent then stays stopped until SetDestination releases it.
void PotentialSpouseController::ResetPath()
{
    if (!navAgent)
        return;
    navAgent->SetVelocity(Engine::Vector3::Zero());
    navAgent->ResetPath();
    navAgent->SetIsStopped(true);
}

void PotentialSpouseController::SetDestination(Engine::Vector3 destination)
{
    if (!navAgent)
        return;
    navAgent->SetDestination(destination);
    navAgent->SetIsStopped(false);
}

// Looks for a point on the mesh near source. On failure, or when the hit has a coordinate that is
// not finite, it returns false and leaves found unwritten, so callers must check the result first.
bool PotentialSpouseController::SampleOnNavMesh(Engine::Vector3 source, Engine::Vector3& found)
{
    Engine::NavMeshHit hit;
    if (!Kestrum::NavMeshUtils::SamplePositionIterative(source, hit, 5, 100, 5, Engine::NavMesh::AllAreas))
        return false;
    if (!std::isfinite(hit.position.x) || !std::isfinite(hit.position.y) || !std::isfinite(hit.position.z))
        return false;
    found = hit.position;
    return true;
}

void PotentialSpouseController::OnFrame()
{
    const float delta = Engine::Time::Delta();
    // A frame without elapsed time would divide by zero in the speed below.
    if (delta == 0 || !spawned)
        return;
    const Engine::Vector3 position = Transform().Position();
    // Speed comes from the distance really covered, so movement through a link counts too: 0.1
    // units in 0.02 s is reported as 5.
    if (animator)
        animator->SetFloat("MovementSpeed", Engine::Vector3::Distance(position, prevPos) / delta);
    prevPos = position;

    const Engine::Ref<PlayerBrain> player = Player();
    // Starts as false each frame, so the flag also drops when the meeting ends or the player is
    // gone. A distance equal to the limit still counts as near.
    bool near = false;
    if (IsMeetingPlayer() && player && player->PlayerCenter()) {
        const float reach = distanceToEnableSpouseButton;
        near = (player->PlayerCenter()->Position() - position).SqrMagnitude() <= reach * reach;
    }
    SetIsPlayerNear(near);

    // The stored handle keeps a second jump from starting while one is running; the routine clears
    // it when it is done.
    if (navAgent && navAgent->IsOnOffMeshLink() && !traverseNavLinkCor) {
        const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
        traverseNavLinkCor = StartRoutine(TraverseNavLinkParabola(navAgent, 2, family ? family->JumpTime() : 0.5f));
        if (navAgent && navAgent->IsOnNavMesh())
            navAgent->CompleteOffMeshLink();
    }
}

// Runs until it is stopped, and each round waits at least once. During a meeting it goes round
// every frame, at home only once per pathRenewInterval.
Engine::Routine PotentialSpouseController::Walking()
{
    // False means the candidate has been sent after the cat and still has to be sent home.
    bool isIdle = true;
    // The last renewal counts as an interval ago, so the first comes on the first later frame;
    // the frame count keeps float rounding from bringing it into this one.
    float lastPathRenewTime = Engine::Time::GameTime() - pathRenewInterval;
    const std::int64_t startFrame = Engine::Time::FrameCount();
    while (true) {
        const Engine::Ref<PlayerBrain> player = Player();
        if (!player || !player->PlayerCenter() || !player->PlayerHead()) {
            co_await Engine::NextFrame();
            continue;
        }
        const float meetSqr = meetingDistance * meetingDistance;
        // Measured from the spawn point and not from the candidate, so its own walking cannot
        // begin or end a meeting.
        SetIsMeetingPlayer((player->PlayerCenter()->Position() - spawnPoint).SqrMagnitude() < meetSqr);
        if (IsMeetingPlayer()) {
            if (animator && animator->GetInteger("IdleType") != standingAnimationNumber)
                animator->SetInteger("IdleType", standingAnimationNumber);
            if (navAgent && navAgent->Speed() != meetingSpeed)
                navAgent->SetSpeed(meetingSpeed);
            const Engine::Vector3 head = player->PlayerHead()->Position();
            const float stopSqr = meetingStopMoveDistance * meetingStopMoveDistance;
            const bool onLink = navAgent && navAgent->IsOnOffMeshLink();
            // On a link the candidate counts as still under way even when it is close enough, so
            // its path is not reset in the middle of a jump.
            if ((head - Transform().Position()).SqrMagnitude() >= stopSqr || onLink) {
                if (Engine::Time::FrameCount() != startFrame
                    && Engine::Time::GameTime() - lastPathRenewTime > pathRenewInterval) {
                    // Noted before the wait, so time spent leaving an extra idle counts towards
                    // the interval.
                    lastPathRenewTime = Engine::Time::GameTime();
                    co_await WaitForExitExtraIdleAnimation();
                    // Where the cat stands off the mesh, the candidate keeps the way it has.
                    Engine::Vector3 target;
                    // The wait may have lasted many frames, so the player is fetched and checked
                    // again.
                    const Engine::Ref<PlayerBrain> cat = Player();
                    if (cat && cat->PlayerHead() && SampleOnNavMesh(cat->PlayerHead()->Position(), target))
                        SetDestination(target);
                    isIdle = false;
                }
            } else {
                if (HasPath())
                    ResetPath();
                if (navAgent && IsZero(navAgent->Velocity())) {
                    Engine::Vector3 toCat = player->PlayerCenter()->Position() - Transform().Position();
                    // Height is ignored, so the candidate turns on the spot without tilting
                    // towards a cat that stands higher or lower.
                    toCat.y = 0;
                    const Engine::Quaternion turn = Kestrum::QuaternionUtils::GetRotation(
                        Transform().Forward(), toCat, rotationSpeed * Engine::Time::Delta());
                    Transform().SetRotation(turn * Transform().Rotation());
                }
            }
            co_await Engine::NextFrame();
        } else {
            if (animator && animator->GetInteger("IdleType") != sittingAnimationNumber)
                animator->SetInteger("IdleType", sittingAnimationNumber);
            // Only the first round after a meeting orders the way home; later rounds leave the
            // agent alone.
            if (!isIdle) {
                Engine::Vector3 home;
                if (SampleOnNavMesh(spawnPoint, home))
                    SetDestination(home);
                isIdle = true;
            }
            // The cat's approach may therefore be noticed up to about 0.3 s late.
            co_await Engine::WaitSeconds(pathRenewInterval);
        }
    }
}

// Lets an extra idle animation end before the candidate walks off. If one is playing, it is
// triggered to exit and waited out. If one is only being blended in, the routine first waits until
// it is the current state and then does the same. In other cases it finishes without waiting.
Engine::Routine PotentialSpouseController::WaitForExitExtraIdleAnimation()
{
    if (!animator)
        co_return;
    Engine::Animator* anim = animator.Get();
    if (InExtraIdle(*anim, false)) {
        anim->SetTrigger("ExitExtraAnimation");
        co_await Engine::WaitWhile([anim] { return InExtraIdle(*anim, false); });
    } else if (InExtraIdle(*anim, true)) {
        co_await Engine::WaitUntil([anim] { return InExtraIdle(*anim, false); });
        anim->SetTrigger("ExitExtraAnimation");
        co_await Engine::WaitWhile([anim] { return InExtraIdle(*anim, false); });
    }
}

// Carries the agent along a straight line from its position to the link's end, with a parabola
// added on top. The extra height 4 * height * (t - t * t) is 0 at both ends: for a height of 2 it
// is 1.5 at t = 0.25 and 2 at t = 0.5.
Engine::Routine PotentialSpouseController::TraverseNavLinkParabola(
    Engine::Ref<Engine::NavMeshAgent> agent, float height, float duration)
{
    const Engine::OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    const Engine::Vector3 startPos = agent->Transform().Position();
    const Engine::Vector3 endPos = link.endPos + Engine::Vector3::Up() * agent->BaseOffset();
    // The heading is flattened to the ground plane. For a straight vertical link it is zero, and
    // the rotation below is then left as it was.
    const Engine::Vector3 endForward = Engine::Vector3 {endPos.x - startPos.x, 0, endPos.z - startPos.z}.Normalized();
    float t = 0;
    while (t < 1) {
        agent->Transform().SetPosition(startPos + (endPos - startPos) * std::clamp(t, 0.0f, 1.0f)
            + Engine::Vector3::Up() * (4 * height * (t - t * t)));
        if (!(endForward == Engine::Vector3::Zero()))
            agent->Transform().SetRotation(Engine::Quaternion::LookRotation(endForward));
        // With a duration of 0.5 and frames of 0.1 s, t grows by 0.2, so the jump takes about five
        // frames.
        t += Engine::Time::Delta() / duration;
        co_await Engine::NextFrame();
    }
    // An empty handle lets OnFrame start a jump at the next link.
    traverseNavLinkCor = {};
    if (agent->IsOnNavMesh())
        agent->CompleteOffMeshLink();
}
