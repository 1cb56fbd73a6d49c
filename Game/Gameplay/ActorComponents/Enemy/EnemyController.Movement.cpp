// The frame step of an enemy: animation, the two move modes, link traversal and the patrol routine.

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyProcessingSwitch.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/AnimationHashes.h"
#include "Game/Gameplay/Spawners/Enemy/BossAssistantSpawnPoint.h"
#include "Game/Gameplay/Spawners/Enemy/BossSpawnPoint.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyHabitatArea.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Kestrum/Extentions/AnimatorExt.h"
#include "Game/Kestrum/Utils/NavMeshAgentUtils.h"
#include "Game/Kestrum/Utils/QuaternionUtils.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

const EnemySpawner::GlobalEnemyParamsType& Globals() { return EnemySpawner::GlobalParamsOrDefaults(); }

bool HasPath(const Engine::NavMeshAgent& agent) { return Kestrum::NavMeshAgentUtils::HasPath(agent); }

// Without a player manager the player counts as awake.
bool PlayerSleeps() { return PlayerManager::Instance() && PlayerManager::Instance()->isSleeping; }

// With next set, looks at the state the animator is blending into instead of the current one.
bool InExtraIdle(const Engine::Animator& animator, bool next)
{
    const int tag = Kestrum::AnimationHashes::extraIdle.Value();
    return next ? AnimatorExt::IsPlayingNextByTag(animator, tag) : AnimatorExt::IsPlayingByTag(animator, tag);
}

} // namespace

void EnemyController::UpdateAnimation(float deltaTime)
{
    const Engine::Ref<::EnemyProcessingSwitch> processing = EnemyProcessingSwitch();
    const bool alive = !myCombat || myCombat->CurLifeState() == ActorCombat::LifeState::Alive;
    if (!alive || !myAnimator || (processing && !processing->OnProcessingDistance()))
        return;
    const Engine::Vector3 position = ModelPosition();
    // Speed comes from the distance the model really covered, so it holds in both move modes. A
    // step of 0.1 units in 0.05 seconds is 2 units per second, or 1 at a scale of 2. deltaTime
    // must be above zero.
    const float speed = Engine::Vector3::Distance(position, prevPos) / deltaTime / ScaleMod();
    myAnimator->SetFloat("NormalizedWalkSpeed", SpeedMedium() > 0 ? speed / SpeedMedium() : 0);
    myAnimator->SetFloat("NormalizedRunSpeed", speedMaximum > 0 ? speed / speedMaximum : 0);
    myAnimator->SetFloat("Speed", speed);
    // Held at the minimum speed or above, so that a standing enemy does not bring the animation
    // multiplier down to zero.
    myAnimator->SetFloat("SpeedAnimMultiplier", std::max(speed, SpeedMinimum()));
    const bool fighting = curState == State::Attack || curState == State::Escape || curState == State::Pursuit;
    if (fighting && myAnimator->GetInteger("IdleType") != NumberIdleAnimInCombat())
        myAnimator->SetInteger("IdleType", NumberIdleAnimInCombat());
    prevPos = position;
}

void EnemyController::UpdateNearMovement(float deltaTime)
{
    // The routine handle doubles as the guard against a second jump: it stays set until the
    // traversal clears it on landing.
    if (myAgent->IsOnOffMeshLink() && !traverseNavLinkCor) {
        // The link is completed when the jump lands. Completed at take-off, the agent would take the
        // body's places over the gap for its own, fall back to the near edge and jump again for ever.
        traverseNavLinkCor = StartRoutine(TraverseNavLinkParabola(myAgent->Height(), JumpTime()));
        return;
    }
    if (curState == State::Attack || curState == State::Escape || curState == State::Pursuit) {
        Kestrum::NavMeshAgentUtils::UpdateVelocity(
            *myAgent, velocity, curSpeed, deltaTime, RotationSpeedFight(), Globals().corneringSlowing, true);
    } else {
        // Outside a fight velocity and curSpeed merely mirror the agent's own motion.
        velocity = myAgent->Velocity();
        curSpeed = velocity.Magnitude();
    }
}

void EnemyController::UpdateFarMovement(float deltaTime)
{
    processingDisableTimer += deltaTime;
    if (processingDisableTimer < disable_updateTransformFrequency)
        return;
    // Restarts from zero, dropping any excess: with an interval of 0.5, a timer at 0.53 does not
    // carry 0.03 over.
    processingDisableTimer = 0;
    if (!HasPath(*myAgent))
        return;
    const Engine::Vector3 corner = myAgent->SteeringTarget();
    // A steering target that moved by 0.00001 units or more (squared, 1e-10) starts a new leg from
    // where the model stands now.
    if (Engine::Vector3::SqrDistance(corner, disable_nextCorner) >= 1e-10f) {
        disable_nextCorner = corner;
        disable_startPos = ModelPosition();
        disable_distance = Engine::Vector3::Distance(disable_startPos, disable_nextCorner);
        disable_distanceTraveled = 0;
    }
    disable_distanceTraveled += disable_distancePerStep;
    // Share of the leg done after this step: on a leg of 10 units with 2 per step it is 0.2, then
    // 0.4. A leg of zero length counts as finished, which avoids a division by zero.
    const float part = disable_distance > 0 ? disable_distanceTraveled / disable_distance : 1;
    ModelTransform()->SetPosition(Engine::Vector3::Lerp(disable_startPos, disable_nextCorner, part));
}

void EnemyController::OnSwitchMoveModeState(bool isNavAgentMode)
{
    if (!isNavAgentMode) {
        // Clears the leg left from an earlier far phase, so that the next far step measures a new
        // one.
        disable_nextCorner = Engine::Vector3::Zero();
        disable_startPos = Engine::Vector3::Zero();
        disable_distance = 0;
        disable_distanceTraveled = 0;
        // Far movement only follows an existing path, so an enemy without one gets a target here:
        // the guard post for bosses and their assistants, a patrol point for others.
        if (!HasPath(*myAgent)) {
            const Engine::Vector3 target
                = IsBossScheme() || IsBossAssistantScheme() ? GuardPointPosition() : GetNextPatrolPosition();
            if (std::isfinite(target.x))
                myAgent->SetDestination(target);
        }
        // The agent must not drive the body while UpdateFarMovement places it in steps.
        ChangeMovementSpeed(0);
    } else if (HasPath(*myAgent)) {
        ChangeMovementSpeed(NearWalkSpeed(myAgent->PathEndPosition()));
    }
    changeMoveModeEvent(isNavAgentMode);
}

void EnemyController::OnProcessingSwitch(ProcessingSwitch& processingSwitch)
{
    // Reacts only to this enemy's own switch, and only while it is moving, so a standing enemy may
    // finish its idle animation.
    if (&processingSwitch != EnemyProcessingSwitch().Get() || curSpeed <= 0 || !myAnimator)
        return;
    if (InExtraIdle(*myAnimator, false) || InExtraIdle(*myAnimator, true))
        myAnimator->SetInteger("IdleType", 0);
}

float EnemyController::NearWalkSpeed(Engine::Vector3 target) const
{
    const float distance = Engine::Vector3::Distance(ModelPosition(), target);
    // Walking speed grows with the distance left. With speeds from 1 to 3 and a maximum walk of 20
    // units, a target 10 away gives 2, and one 40 away is clamped to 3.
    const float reach = WalkDistanceMaximum() > 0 ? distance / WalkDistanceMaximum() : 1;
    return std::clamp(SpeedMinimum() + (SpeedMedium() - SpeedMinimum()) * reach, SpeedMinimum(), SpeedMedium());
}

Engine::Vector3 EnemyController::GuardPointPosition() const
{
    // An assistant without its own spawn point guards the boss's point, and without that one the
    // enemy guards the place where it stands. GuardPointForward chooses in the same order, so post
    // and facing belong together.
    if (IsBossAssistantScheme() && bossAssistantSpawnPoint)
        return GetSampledPosition(bossAssistantSpawnPoint->Position());
    const Engine::Ref<::BossSpawnPoint> boss = EnemySpawner::Instance()->BossSpawnPoint();
    return GetSampledPosition(boss ? boss->Transform().Position() : ModelPosition());
}

Engine::Vector3 EnemyController::GuardPointForward() const
{
    if (IsBossAssistantScheme() && bossAssistantSpawnPoint)
        return bossAssistantSpawnPoint->Transform().Forward();
    const Engine::Ref<::BossSpawnPoint> boss = EnemySpawner::Instance()->BossSpawnPoint();
    return boss ? boss->Transform().Forward() : ModelTransform()->Forward();
}

// Each pass of the loop either waits on what is going on (walking, standing, turning to the cat,
// blocked by an ally) or sets the next destination. needMove is the request for a new destination,
// raised by the waiting branches and cleared once one has been handled. Every branch must await
// before it continues, or the loop would never give the frame back.
Engine::Routine EnemyController::Patrol()
{
    const float tick = timeToWaitForNextAction;
    needMove = true;
    isPlayerHeard = IsPlayerHeard();
    ResetMove(false);
    float curStopCooldown = 0;
    float patrolInterval = 0;
    lastPatrolPoint = Engine::Vector3::Zero();
    Engine::Vector3 nextPosition;
    bool needBossRotate = true;
    float checkPosAndRotBossTimer = 0;
    const bool guards = IsBossScheme() || IsBossAssistantScheme();

    while (true) {
        const bool rotateToCat = patrolData && patrolData->IsNeedRotateToPlayer();
        const bool standing = !needMove && !HasPath(*myAgent) && !rotateToCat;

        float stopping = 0;
        const Engine::Ref<::EnemyProcessingSwitch> processing = EnemyProcessingSwitch();
        if (!guards && HasPath(*myAgent) && enemyHabitatArea && enemyHabitatArea->Inhabitants.size() >= 2
            && (!processing || processing->OnProcessingDistance())) {
            const Engine::Vector3 destination = myAgent->Destination();
            for (const Engine::Ref<EnemyController>& other : enemyHabitatArea->Inhabitants) {
                if (other.Get() == this || !other->myAgent)
                    continue;
                // Stops short of a destination another inhabitant occupies. With radii 0.5 and 0.7
                // the reach is 1.2; a neighbour 1 unit from the target is inside it, so the agent
                // halts 1.2 units away. The largest reach wins.
                const float reach = myAgent->Radius() + other->myAgent->Radius();
                if (Engine::Vector3::SqrDistance(other->myAgent->Transform().Position(), destination) < reach * reach)
                    stopping = std::max(stopping, reach);
            }
        }
        // Written on each pass, so the distance returns to 0 once the place is free.
        myAgent->SetStoppingDistance(stopping);

        // Falls through to choosing a destination only when a move is wanted and no path, cat or
        // ally stands in the way.
        if (HasPath(*myAgent) || !needMove || rotateToCat || stoppedByAlly) {
            if (standing && !stoppedByAlly) {
                returnFromPursuit = false;
                if (guards) {
                    if (needBossRotate) {
                        const Engine::Vector3 from = ModelTransform()->Forward();
                        const Engine::Quaternion turn = Kestrum::QuaternionUtils::GetRotation(
                            from, GuardPointForward(), RotationSpeed() * Engine::Time::Delta());
                        ModelTransform()->SetRotation(turn * ModelTransform()->Rotation());
                        // No turn left means the guard faces the right way; from here it only
                        // checks its post at intervals.
                        if (turn == Engine::Quaternion::Identity()) {
                            needBossRotate = false;
                            checkPosAndRotBossTimer = Globals().checkPosAndRotBossInterval;
                        }
                        co_await Engine::NextFrame();
                        continue;
                    }
                    // A guard still at its post turns to the right facing again, while a displaced
                    // one walks back. With an interval of 3 and a tick of 0.5, the check comes
                    // after six waits.
                    if (checkPosAndRotBossTimer == 0) {
                        if (ModelPosition() == GuardPointPosition())
                            needBossRotate = true;
                        else
                            needMove = true;
                        checkPosAndRotBossTimer = Globals().checkPosAndRotBossInterval;
                    }
                    checkPosAndRotBossTimer
                        = std::clamp(checkPosAndRotBossTimer - tick, 0.0f, Globals().checkPosAndRotBossInterval);
                    co_await Engine::WaitSeconds(tick);
                    continue;
                }
                // Zero marks the first pass of a stop, the only one that rolls. An idle chance of
                // 30 makes the enemy move on in about 70 of 100 stops.
                if (curStopCooldown == 0) {
                    if (Engine::Random::Range(0.0f, 100.0f) >= IdleChance()) {
                        needMove = true;
                    } else {
                        ResetMove(false);
                        if (CountIdleAnimations() > 1 && myAnimator)
                            myAnimator->SetInteger("IdleType", Engine::Random::Range(0, CountIdleAnimations()));
                        patrolInterval = Engine::Random::Range(IdleTimeMin(), IdleTimeMax());
                    }
                }
                // With an interval of 2 and a tick of 0.5, the cooldown reaches 2 on the fifth
                // pass and the enemy sets off.
                if (curStopCooldown >= patrolInterval)
                    needMove = true;
                curStopCooldown += tick;
                co_await Engine::WaitSeconds(tick);
            } else if (isPlayerAlive && rotateToCat && !PlayerSleeps()) {
                // Runs each frame because the turn is scaled by the frame time. The flag passed by
                // reference tells the loop when to walk again.
                FacePlayer(needMove);
                co_await Engine::NextFrame();
            } else if (stoppedByAlly) {
                co_await Engine::NextFrame();
            } else {
                // Slows the walk as the target comes nearer. In far mode the speed has to stay at
                // the 0 set on the switch.
                if (!processing || processing->OnNavAgentMoveModeDistance())
                    ChangeMovementSpeed(NearWalkSpeed(nextPosition));
                co_await Engine::WaitSeconds(tick);
            }
            continue;
        }

        myAgent->ResetPath();
        curStopCooldown = 0;
        if (guards) {
            nextPosition = GuardPointPosition();
        } else if (!(lastPatrolPoint == Engine::Vector3::Zero())) {
            // Resumes the walk that turning to the cat interrupted. The zero vector means that
            // none was saved, and clearing it makes the resumption happen once.
            nextPosition = lastPatrolPoint;
            lastPatrolPoint = Engine::Vector3::Zero();
        } else {
            // A failed sample keeps the old target; the next pass draws again.
            const Engine::Vector3 drawn = GetNextPatrolPosition();
            if (std::isfinite(drawn.x))
                nextPosition = drawn;
        }
        // Waits out the extra idle animation, possibly over many frames, so that the enemy does
        // not set off in the middle of it.
        co_await WaitForExitExtraIdleAnimation();
        needMove = false;
        if (std::isfinite(nextPosition.x) && !(nextPosition == Engine::Vector3::Zero()))
            myAgent->SetDestination(nextPosition);
        co_await Engine::NextFrame();
    }
}

void EnemyController::FacePlayer(bool& needMoveOut)
{
    returnFromPursuit = false;
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    // A cat that can no longer be heard ends the turning, and the patrol goes on.
    if (!cat->IsHearable()) {
        isPlayerHeard = false;
        needMoveOut = true;
        return;
    }
    // Has to come before ResetMove. Later passes keep the point saved first.
    if (HasPath(*myAgent) && lastPatrolPoint == Engine::Vector3::Zero())
        lastPatrolPoint = myAgent->PathEndPosition();
    ResetMove(false);
    const Engine::Vector3 toCat = PlayerTransform()->Position() - ModelPosition();
    // The height difference is dropped, so the enemy turns toward the cat without tilting up or
    // down.
    const Engine::Vector3 flat {toCat.x, 0, toCat.z};
    const float radius = HearingRadius();
    // The nearer the cat, the faster the turn. With a radius of 10 and the cat 2.5 away, nearness
    // is 0.75, so speeds of 100 and 300 give 250 degrees per second.
    const float nearness = radius > 0 ? (radius - toCat.Magnitude()) / radius : 0;
    const float degrees
        = (RotationSpeed() + (RotationSpeedFight() - RotationSpeed()) * nearness) * Engine::Time::Delta();
    const Engine::Quaternion turn = Kestrum::QuaternionUtils::GetRotation(ModelTransform()->Forward(), flat, degrees);
    ModelTransform()->SetRotation(turn * ModelTransform()->Rotation());
    // A turn of less than about 0.16 degrees in this frame counts as facing the cat.
    if (Engine::Quaternion::Dot(turn, Engine::Quaternion::Identity()) > 0.999999f)
        needMoveOut = true;
}

Engine::Routine EnemyController::WaitForExitExtraIdleAnimation()
{
    if (!myAnimator)
        co_return;
    // Asks the animator to leave the extra idle; the waits below cover the time it takes.
    myAnimator->SetInteger("IdleType", 0);
    Engine::Animator* animator = myAnimator.Get();
    if (InExtraIdle(*animator, false)) {
        co_await Engine::WaitWhile([animator] { return InExtraIdle(*animator, false); });
    } else if (InExtraIdle(*animator, true)) {
        // While still blending in, the state is not current yet, so waiting only for its end would
        // return at once.
        co_await Engine::WaitUntil([animator] { return InExtraIdle(*animator, false); });
        co_await Engine::WaitWhile([animator] { return InExtraIdle(*animator, false); });
    }
}

Engine::Routine EnemyController::TraverseNavLinkParabola(float height, float duration)
{
    Engine::NavMeshAgent* agent = myAgent.Get();
    const Engine::OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    const Engine::Vector3 startPos = agent->Transform().Position();
    // The link ends on the mesh surface, and the base offset raises that point to the height of
    // the agent's origin.
    const Engine::Vector3 endPos = link.endPos + Engine::Vector3::Up() * agent->BaseOffset();
    const Engine::Vector3 endForward = Engine::Vector3 {endPos.x - startPos.x, 0, endPos.z - startPos.z}.Normalized();
    float normalizedTime = 0;
    while (normalizedTime < 1) {
        const float t = normalizedTime;
        // The arc term is zero at both ends and peaks halfway: at t 0.5 it is 4 * 0.25 = 1 times
        // the height, at t 0.25 it is 0.75 times.
        agent->Transform().SetPosition(startPos + (endPos - startPos) * std::clamp(t, 0.0f, 1.0f)
            + Engine::Vector3::Up() * (height * 4 * (t - t * t)));
        // A purely vertical link has no horizontal direction to face, so the rotation is kept.
        if (!(endForward == Engine::Vector3::Zero()))
            agent->Transform().SetRotation(Engine::Quaternion::LookRotation(endForward));
        normalizedTime += Engine::Time::Delta() / duration;
        co_await Engine::NextFrame();
    }
    // Releases the guard in UpdateNearMovement, so that the next link can start a jump.
    traverseNavLinkCor = {};
    if (agent->IsOnNavMesh())
        agent->CompleteOffMeshLink();
}
