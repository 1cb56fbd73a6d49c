// The fighting side of an enemy: spotting the cat, Pursuit, Attack and Escape, allies and escape
// targets, stamina, wounds and death.

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyProcessingSwitch.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyHabitatArea.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/ItemSpawner/ItemSpawner.h"
#include "Game/Gameplay/Utilities/PatrolZone.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Utils/CameraUtils.h"
#include "Game/Kestrum/Utils/NavMeshAgentUtils.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/Kestrum/Utils/QuaternionUtils.h"
#include "Game/System/Managers/EnemyManager.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"

namespace {

bool HasPath(const Engine::NavMeshAgent& agent) { return Kestrum::NavMeshAgentUtils::HasPath(agent); }

bool PlayerSleeps() { return PlayerManager::Instance() && PlayerManager::Instance()->isSleeping; }

bool CatWearsAlien()
{
    const Engine::Ref<SkinManager> skins = SkinManager::Instance();
    return skins && skins->CurrentSkin().id == SkinManager::SkinId::Alien;
}

// Pursuit and Attack both count as fighting; Escape does not, so a fleeing ally doesn't draw
// others in.
bool Fighting(EnemyController::State state)
{
    return state == EnemyController::State::Attack || state == EnemyController::State::Pursuit;
}

// A non-finite x is how GetSampledPosition reports that it found no point. The raw position is
// then used, so callers get a usable destination either way.
Engine::Vector3 SampledOrSelf(Engine::Vector3 position)
{
    const Engine::Vector3 sampled = EnemyController::GetSampledPosition(position);
    return std::isfinite(sampled.x) ? sampled : position;
}

} // namespace

// The frame step.

void EnemyController::OnFrame()
{
    const float deltaTime = Engine::Time::Delta();
    if (deltaTime == 0 || curState == State::None || !myAgent || !enemyModel)
        return;
    // Health comes back only on patrol. This runs before the state step, so an enemy that spots
    // the cat this frame already has its healed health and matching stamina.
    if (curState == State::Patrol)
        RegenerationStep(deltaTime);
    UpdateAnimation(deltaTime);
    const Engine::Ref<::EnemyProcessingSwitch> processing = EnemyProcessingSwitch();
    // Without a processing switch the enemy is treated as near.
    if (!processing || processing->OnNavAgentMoveModeDistance())
        UpdateNearMovement(deltaTime);
    else
        UpdateFarMovement(deltaTime);
    HabitatPopulationStep(deltaTime);
    switch (curState) {
    case State::Patrol:
        PatrolStep(deltaTime);
        break;
    case State::Pursuit:
        PursuitStep(deltaTime);
        break;
    case State::Attack:
        AttackStep();
        break;
    case State::Escape:
        EscapeStep(deltaTime);
        break;
    case State::None:
    case State::Die:
        break;
    }
}

void EnemyController::RegenerationStep(float deltaTime)
{
    if (!myCombat || myCombat->CurHealth() == myCombat->MaxHealth())
        return;
    const float recovery = HealthRecoveryTime();
    // Healing is spread so that a full bar takes HealthRecoveryTime: with a maximum of 100 and a
    // time of 20, a frame of 0.1 restores 0.5. A time of 0 or less turns healing off and also
    // avoids the division by zero.
    if (recovery > 0)
        myCombat->Heal(myCombat->MaxHealth() * deltaTime / recovery);
    SetCurStamina(CalculateStaminaByHealth());
}

// Checks at intervals whether the habitat is crowded, and if so looks for another one. Bosses and
// their assistants keep their habitat. The timer restarts before these tests, so an exempt enemy
// also waits a full interval before it is looked at again.
void EnemyController::HabitatPopulationStep(float deltaTime)
{
    const Engine::Ref<EnemyManager> manager = EnemyManager::Instance();
    const float frequency = manager ? manager->HabitatPopulationCheckFrequency() : 10;
    if (habitatPopulationCheckTimer < frequency) {
        habitatPopulationCheckTimer += deltaTime;
        return;
    }
    habitatPopulationCheckTimer = 0;
    if (IsBossScheme() || IsBossAssistantScheme() || !enemyHabitatArea)
        return;
    const auto patrolling = std::count_if(enemyHabitatArea->Inhabitants.begin(), enemyHabitatArea->Inhabitants.end(),
        [](const Engine::Ref<EnemyController>& other) { return other && other->curState == State::Patrol; });
    // Only patrolling inhabitants count, and the limit itself is allowed: with a limit of 3, three
    // may stay and a fourth makes the enemy that is checking move. The 10 and the 3 are fallbacks
    // for when there is no manager.
    if (patrolling > (manager ? manager->MaxPopulationInHabitat() : 3))
        FindNewHabitat();
}

// The Alien skin overrides courage both ways: Simple enemies flee even if they would have
// attacked, and all other types attack even if they are cowards. With any other skin the caller's
// answer stands.
bool EnemyController::ChoosesAttack(bool whenNotCoward) const
{
    if (CatWearsAlien())
        return currentScheme->Scheme()->Type() != EnemyScheme::SchemeType::Simple;
    return whenNotCoward;
}

void EnemyController::PatrolStep(float deltaTime)
{
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    // Refreshed before the distance test, so it stays current for enemies too far away to be
    // processed.
    isPlayerAlive = cat && cat->CurLifeState() == ActorCombat::LifeState::Alive;
    const Engine::Ref<::EnemyProcessingSwitch> processing = EnemyProcessingSwitch();
    if (processing && !processing->OnProcessingDistance())
        return;
    if (patrolData)
        patrolData->Update(deltaTime);
    // Hearing and sight are sampled at intervals, not each frame. Between samples isPlayerHeard
    // keeps its last value, and patrolData works from that value.
    if (patrolTimer >= CheckHearAndViewInterval()) {
        patrolTimer = 0;
        isPlayerHeard = IsPlayerHeard();
        // The cat must be seen, alive, unblocked, reachable and awake. Hearing alone doesn't start
        // a fight, but it does feed patrolData's reachability.
        const bool spotted = IsPlayerVisible() && isPlayerAlive && !IsViewBlocked() && patrolData
            && patrolData->CanReachPlayer() && !PlayerSleeps();
        if (spotted) {
            // A coward still attacks when an ally is already fighting. OnTakeDamage makes the same
            // choice without looking at allies.
            const bool attack = ChoosesAttack(!cowardice || HaveAllyInFight());
            selfTransitionToAnyAttackStateEvent(attack);
            if (attack)
                ChangeState(State::Pursuit, Pursuit());
            else
                ChangeState(State::Escape, Escape());
            return;
        }
    }
    patrolTimer += deltaTime;
}

void EnemyController::PursuitStep(float deltaTime)
{
    forcePursuit = false;
    // Stamina runs down by one per second of chase. Once it is gone the enemy slows to
    // MinPursuitSpeed and its HearingRadius shrinks too, which is how a long chase comes to be
    // lost.
    if (curStamina > 0)
        SetCurStamina(curStamina - deltaTime);
    // The comparison keeps the speed from being set again on each frame after exhaustion.
    if (curStamina <= 0 && myAgent->Speed() != MinPursuitSpeed())
        ChangeMovementSpeed(MinPursuitSpeed());
    const Engine::Transform* cat = PlayerTransform();
    if (cat && Engine::Vector3::SqrDistance(cat->Position(), ModelPosition()) < attackRange * attackRange) {
        ChangeState(State::Attack, Attack());
        return;
    }
    if (pursuitData)
        pursuitData->Update(deltaTime);
    isPlayerHeard = IsPlayerHeard();
    // The chase ends when the cat is out of hearing or has been unreachable for too long, unless a
    // nearby ally is still on it. In that case the ally's contact keeps this enemy going.
    if ((!isPlayerHeard || (pursuitData && pursuitData->IsPlayerUnreachable())) && !HavePursuedAlly()) {
        // Weakens the senses on the way back: ViewDistance becomes 0 and HearingRadius its
        // minimum. A wound taken on patrol clears the flag in OnTakeDamage.
        returnFromPursuit = true;
        ChangeState(State::Patrol, Patrol());
    }
}

void EnemyController::AttackStep()
{
    // A swing in progress holds the enemy in Attack even if the cat steps out of range. The chase
    // resumes only after the completion callback sets attackIsOver.
    if (!IsOnAttackRange() && attackIsOver) {
        ChangeState(State::Pursuit, Pursuit());
        return;
    }
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    if (!cat || cat->CurLifeState() != ActorCombat::LifeState::Alive)
        ChangeState(State::Patrol, Patrol());
}

// Decides each frame whether to keep fleeing. Being cornered, having nowhere to run, having an
// ally in the fight or running out of path turns the enemy to Pursuit. Losing the sound of the cat
// returns it to Patrol. The tests for fighting come first, so they win when both apply.
void EnemyController::EscapeStep(float deltaTime)
{
    isPlayerHeard = IsPlayerHeard();
    SetCurStamina(curStamina - deltaTime);
    const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
    // An exhausted enemy turns to fight only if it is itself among those in the cat's attack box,
    // not merely when someone is.
    if (curStamina == 0 && cat && cat->HaveEnemyInAttackBox()) {
        const auto& inBox = cat->EnemyForAttackInBoxInfos();
        const bool caught = std::any_of(inBox.begin(), inBox.end(),
            [this](const PlayerCombat::EnemyForAttackInfo& info) { return info.enemyController.Get() == this; });
        if (caught) {
            ChangeState(State::Pursuit, Pursuit());
            return;
        }
    }
    if (forcePursuit) {
        ChangeState(State::Pursuit, Pursuit());
        return;
    }
    Engine::Ref<EnemyController> ally;
    // The routine must come from the ally's own Pursuit(), since it works on the members of the
    // object it was called on.
    if (IsAllyInHelpRadius(ally))
        ally->ChangeState(State::Pursuit, ally->Pursuit());
    if (HaveAllyInFight() || !HasPath(*myAgent)) {
        ChangeState(State::Pursuit, Pursuit());
        return;
    }
    if (slowTimer > 0)
        slowTimer = std::max(0.0f, slowTimer - deltaTime);
    // In Escape HearingRadius is hearingMaximum, so a hearable cat has to fall behind that
    // distance before the enemy calms down.
    if (!isPlayerHeard)
        ChangeState(State::Patrol, Patrol());
}

// The state routines.

Engine::Routine EnemyController::Pursuit()
{
    // Coming from Attack or Escape the drained stamina carries over, so switching between fighting
    // states doesn't refill it. A fresh chase starts with stamina in proportion to health.
    if (prevState != State::Attack && prevState != State::Escape)
        SetCurStamina(CalculateStaminaByHealth());
    if (HasPath(*myAgent)) {
        ResetMove(false);
        co_await Engine::NextFrame();
    }
    ChangeMovementSpeed(speedMaximum);
    myAgent->SetAcceleration(acceleration);
    co_await WaitForExitExtraIdleAnimation();
    // The loop only steers and has no exit of its own; PursuitStep decides when the chase ends. It
    // stops giving destinations inside attackRange, the same boundary at which PursuitStep moves
    // on to Attack, and lets a pending path finish before asking for a new one.
    while (true) {
        const Engine::Transform* cat = PlayerTransform();
        if (cat && Engine::Vector3::SqrDistance(cat->Position(), ModelPosition()) >= attackRange * attackRange
            && !myAgent->PathPending()) {
            // A cat off the mesh keeps the last destination.
            const Engine::Vector3 target = GetNextPursuitPosition();
            if (std::isfinite(target.x))
                myAgent->SetDestination(target);
        }
        co_await Engine::NextFrame();
    }
}

Engine::Routine EnemyController::Attack()
{
    if (myAnimator)
        myAnimator->SetInteger("IdleType", 0);
    ResetMove(false);
    while (true) {
        const Engine::Transform* cat = PlayerTransform();
        const Engine::Ref<PlayerCombat> catCombat = PlayerCombatOfCat();
        if (cat && catCombat && myCombat) {
            const Engine::Vector3 toCat = cat->Position() - ModelPosition();
            // Height is dropped so that the model turns about the vertical and doesn't tilt toward
            // a cat above or below it.
            const Engine::Vector3 flat {toCat.x, 0, toCat.z};
            Engine::Transform* model = ModelTransform();
            const Engine::Quaternion turn = Kestrum::QuaternionUtils::GetRotation(
                model->Forward(), flat, RotationSpeedFight() * Engine::Time::Delta());
            model->SetRotation(turn * model->Rotation());
            // Forward is read again after the turn, so facing reflects this frame's rotation. A
            // cat directly above or below has no horizontal direction to measure and counts as
            // faced.
            const bool facing = flat.SqrMagnitude() == 0 || Engine::Vector3::Angle(model->Forward(), flat) <= 5;
            if (facing && myCombat->IsAttackTime() && IsOnAttackRange()) {
                // Cleared before the call, so that a callback run from inside Attack isn't
                // overwritten. AttackStep relies on this flag to keep the enemy in place during
                // the swing.
                attackIsOver = false;
                Engine::Ref<EnemyController> self(this);
                myCombat->Attack(
                    Engine::Ref<ActorCombat>(catCombat.Get()),
                    [self] {
                        // The callback may come after the enemy has gone, so the reference is
                        // resolved first.
                        if (EnemyController* enemy = self.Get())
                            enemy->attackIsOver = true;
                    },
                    false);
            }
        }
        co_await Engine::NextFrame();
    }
}

// Picks a place to run to, then adjusts only the speed at intervals. Unlike Pursuit, it sets
// stamina from health whatever the previous state was. The slow-down and ally fields are cleared
// first because they may hold values from an earlier escape, and GetNextEscapePosition fills
// curAlly only if it picks an ally.
Engine::Routine EnemyController::Escape()
{
    SetCurStamina(CalculateStaminaByHealth());
    ResetMove(false);
    curAlly = {};
    slowTimer = 0;
    slowed = false;
    Engine::Vector3 escapePos;
    const bool found = GetNextEscapePosition(escapePos);
    // With nowhere to run the routine ends here, and EscapeStep sees the flag and switches to
    // Pursuit. PursuitStep clears it again.
    forcePursuit = !found;
    if (!found) {
        co_await Engine::NextFrame();
        co_return;
    }
    myAgent->SetDestination(escapePos);
    if (curAlly)
        curAlly->ResetMove(true);
    co_await WaitForExitExtraIdleAnimation();
    while (true) {
        const Engine::Ref<PlayerCombat> cat = PlayerCombatOfCat();
        const Engine::Ref<PlayerMovement> movement = PlayerMovementOfCat();
        const bool chasedByCat = cat && cat->HavePursuitedEnemy() && cat->PursuitedEnemy().Get() == this && movement
            && movement->IsHelpInNavigationEnabled();
        if (!chasedByCat) {
            ChangeMovementSpeed(escapeMediumSpeed);
        } else if (slowTimer > 0) {
            // The slow-down is subtracted once per slowed spell. Without the flag each pass would
            // take off realHittedSlowSpeed again until the enemy stood still.
            if (!slowed)
                ChangeMovementSpeed(std::max(0.0f, myAgent->Speed() - realHittedSlowSpeed));
            slowed = true;
        } else {
            slowed = false;
            if (curStamina > 0) {
                const float d = PlayerTransform()
                    ? Engine::Vector3::Distance(ModelPosition(), PlayerTransform()->Position())
                    : hearingMaximum;
                const float span = hearingMaximum - hearing;
                // Closeness is 1 at the hearing distance and 0 at hearingMaximum. With 5 and 15, a
                // cat at 10 gives 0.5; with a medium speed of 3 and a maximum of 5 the enemy runs
                // at 4. If the two distances leave no span, it becomes a plain near or far switch.
                const float closeness = span > 0 ? 1 - (d - hearing) / span : (d <= hearing ? 1.0f : 0.0f);
                // The upper bound is held at 0 or more because std::clamp requires it not to be
                // below the lower one.
                const float extra = std::clamp(
                    (speedMaximum - SpeedMedium()) * closeness, 0.0f, std::max(0.0f, speedMaximum - SpeedMedium()));
                ChangeMovementSpeed(SpeedMedium() + extra);
            } else {
                // An exhausted enemy runs at a fixed speed midway between medium and maximum,
                // however close the cat is.
                ChangeMovementSpeed((SpeedMedium() + speedMaximum) / 2);
            }
        }
        co_await Engine::WaitSeconds(timeToWaitForNextAction);
    }
}

// Allies and escape targets.

std::vector<Engine::Ref<EnemyController>> EnemyController::Allies() const
{
    std::vector<Engine::Ref<EnemyController>> allies;
    const Engine::Ref<EnemyArchetype> archetype = MyArchetype();
    const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance();
    if (!archetype || !spawner)
        return allies;
    const auto& matrix = spawner->AllyMatrix();
    const auto entry = std::find_if(matrix.begin(), matrix.end(),
        [&](const EnemySpawner::ArchetypeAllies& candidate) { return candidate.archetype == archetype; });
    // A kind missing from the matrix has no allies.
    if (entry == matrix.end())
        return allies;
    for (const Engine::Ref<EnemyController>& other : instances) {
        if (!other || other.Get() == this || other->curState == State::None || other->curState == State::Die)
            continue;
        if (!other->Object().ActiveInHierarchy() || !other->currentScheme)
            continue;
        if (other->IsBossScheme() || other->IsBossAssistantScheme())
            continue;
        if (std::find(entry->allies.begin(), entry->allies.end(), other->MyArchetype()) != entry->allies.end())
            allies.push_back(other);
    }
    return allies;
}

// Returns the first ally within HelpRadius, which isn't necessarily the nearest. The output is
// left untouched when there is none.
bool EnemyController::IsAllyInHelpRadius(Engine::Ref<EnemyController>& ally) const
{
    const float radius = HelpRadius();
    for (const Engine::Ref<EnemyController>& other : Allies()) {
        if (Engine::Vector3::SqrDistance(other->ModelPosition(), ModelPosition()) <= radius * radius) {
            ally = other;
            return true;
        }
    }
    return false;
}

// Distance plays no part here: an ally fighting anywhere counts.
bool EnemyController::HaveAllyInFight() const
{
    const std::vector<Engine::Ref<EnemyController>> allies = Allies();
    return std::any_of(allies.begin(), allies.end(),
        [](const Engine::Ref<EnemyController>& other) { return Fighting(other->curState); });
}

bool EnemyController::HavePursuedAlly() const
{
    const Engine::Transform* cat = PlayerTransform();
    if (!cat)
        return false;
    for (const Engine::Ref<EnemyController>& other : Allies()) {
        // The radius is the ally's, not this enemy's, and both this enemy and the cat must lie
        // within it. A tired ally therefore holds the group together over a shorter distance, and
        // a cat that can't be heard reduces the radius to 0.
        const float radius = other->HearingRadius();
        if (Fighting(other->curState)
            && Engine::Vector3::SqrDistance(other->ModelPosition(), ModelPosition()) <= radius * radius
            && Engine::Vector3::SqrDistance(other->ModelPosition(), cat->Position()) <= radius * radius)
            return true;
    }
    return false;
}

// Keeps enemyHabitatArea and the habitat's Inhabitants list in step, so habitat changes should go
// through here. Removing before adding means that moving into the same habitat leaves a single
// entry. A null habitat leaves the enemy without one.
void EnemyController::MoveToHabitat(const Engine::Ref<EnemyHabitatArea>& habitat)
{
    if (enemyHabitatArea)
        std::erase(enemyHabitatArea->Inhabitants, Engine::Ref<EnemyController>(this));
    enemyHabitatArea = habitat;
    if (enemyHabitatArea)
        enemyHabitatArea->Inhabitants.emplace_back(this);
}

// Tries three choices in turn: the nearest ally that doesn't lie past the cat, the farthest empty
// habitat in the same zone, then the nearest ally on the cat's side. Failing all, it returns false
// with the enemy's own position. On success it may also move the enemy to another habitat.
bool EnemyController::GetNextEscapePosition(Engine::Vector3& escapePos)
{
    escapePos = Engine::Vector3::Zero();
    lastPatrolPoint = Engine::Vector3::Zero();
    const Engine::Vector3 self = ModelPosition();
    std::vector<std::pair<float, Engine::Ref<EnemyController>>> sorted;
    for (const Engine::Ref<EnemyController>& ally : Allies())
        sorted.emplace_back(Engine::Vector3::SqrDistance(ally->ModelPosition(), self), ally);
    // Nearest first, comparing only the distance; allies at equal distance keep their order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const Engine::Vector3 away = PlayerTransform() ? self - PlayerTransform()->Position() : Engine::Vector3::Zero();
    // Angles are taken from the direction straight away from the cat. With an AllyAngle of 60 the
    // limit is 120, so an ally at 90 is accepted at once, while one at 150 would mean running
    // toward the cat and is left for the last choice.
    const float limit = 180 - AllyAngle();
    const auto angleTo = [&](const Engine::Ref<EnemyController>& ally) {
        return Engine::Vector3::Angle(away, ally->ModelPosition() - self);
    };
    Engine::Ref<EnemyController> chosen;
    for (const auto& entry : sorted) {
        if (angleTo(entry.second) < limit) {
            chosen = entry.second;
            break;
        }
    }
    if (!chosen) {
        const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance();
        std::vector<Engine::Ref<EnemyHabitatArea>> empty;
        if (spawner && enemyHabitatArea) {
            const int zone = enemyHabitatArea->ZoneId();
            for (const Engine::Ref<EnemyHabitatArea>& habitat : spawner->EnemyHabitats)
                if (habitat && habitat->Inhabitants.empty() && habitat->ZoneId() == zone)
                    empty.push_back(habitat);
        }
        if (!empty.empty()) {
            const auto farthest = std::max_element(empty.begin(), empty.end(), [&](const auto& a, const auto& b) {
                return Engine::Vector3::SqrDistance(a->HabitatCenter(), self)
                    < Engine::Vector3::SqrDistance(b->HabitatCenter(), self);
            });
            // Moving in right away makes the habitat no longer empty, so another fleeing enemy
            // won't choose it as well.
            MoveToHabitat(*farthest);
            const std::vector<Engine::Ref<PatrolZone>>& zones = PatrolZones();
            if (zones.empty()) {
                escapePos = SampledOrSelf(enemyHabitatArea->HabitatCenter());
            } else {
                const Engine::Ref<PatrolZone>& zone
                    = zones[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(zones.size())))];
                escapePos = SampledOrSelf(zone->GetRandomPoint());
            }
            return true;
        }
        for (const auto& entry : sorted) {
            if (angleTo(entry.second) > limit) {
                chosen = entry.second;
                break;
            }
        }
    }
    if (!chosen) {
        escapePos = self;
        return false;
    }
    // Escape reads this after the call to halt the ally, so that it is still near the chosen point
    // when the enemy arrives.
    curAlly = chosen;
    escapePos = SampledOrSelf(chosen->ModelPosition());
    if (chosen->enemyHabitatArea)
        MoveToHabitat(chosen->enemyHabitatArea);
    return true;
}

bool EnemyController::IsOnAttackRange() const
{
    const Engine::Transform* cat = PlayerTransform();
    return cat && Engine::Vector3::SqrDistance(cat->Position(), ModelPosition()) < attackRange * attackRange;
}

// Tests the player's camera, not the cat's eyes: a collider between the camera and the middle of
// the enemy's body blocks the view. Without a camera nothing is blocked.
bool EnemyController::IsViewBlocked() const
{
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    if (!camera)
        return false;
    const Engine::Vector3 from = camera->Transform().Position();
    const Engine::Vector3 to = ModelPosition() + Engine::Vector3::Up() * (myAgent ? myAgent->Height() / 2 : 0);
    const Engine::Vector3 direction = to - from;
    const float distance = direction.Magnitude();
    // Guards the division that normalises the direction below.
    if (distance == 0)
        return false;
    // The layer number becomes a one-bit mask, so layer 3 gives 8 and only that layer is hit.
    return Engine::Physics::Raycast(
        from, direction / distance, distance, 1u << static_cast<unsigned>(Kestrum::Layers::ColliderLayer()));
}

void EnemyController::PursuitData::Update(float deltaTime)
{
    if (deltaTime == 0)
        return;
    recalcReachPlayerTimer -= deltaTime;
    // Reachability is recalculated at intervals, but an unreachable cat uses up
    // cantReachPlayerTimer on every frame, including those in between. Only a successful
    // recalculation refills it.
    if (recalcReachPlayerTimer <= 0) {
        recalcReachPlayerTimer = recalcReachPlayerFrequency;
        EnemyController& owner = *enemyController;
        canReachPlayer = owner.myAgent && owner.CanReachPlayerPosition(owner.myAgent->Transform().Position());
        if (canReachPlayer)
            cantReachPlayerTimer = cantReachPlayerMaxTime;
        else
            cantReachPlayerTimer -= deltaTime;
    } else if (!canReachPlayer) {
        cantReachPlayerTimer -= deltaTime;
    }
    if (cantReachPlayerTimer <= 0)
        isPlayerUnreachable = true;
}

// Stamina, wounds and death.

float EnemyController::CalculateStaminaByHealth() const
{
    if (!myCombat || myCombat->CurHealth() == myCombat->MaxHealth() || myCombat->MaxHealth() <= 0)
        return stamina;
    // Stamina follows the share of health left: with a stamina of 10 and 30 of 120 health, that is
    // 25 percent, or 2.5.
    return stamina * (100 * myCombat->CurHealth() / myCombat->MaxHealth()) / 100;
}

void EnemyController::OnTakeDamage(ActorCombat::TakeDamageType, float damage, Engine::Ref<ActorCombat> attacker)
{
    if (curStamina > 0 && myCombat && myCombat->MaxHealth() > 0) {
        // EnduranceHealthFallMod is a percentage of the health share lost. A hit of 20 on a
        // maximum of 100 with a modifier of 50 costs 10 percent, which takes 3 from a full stamina
        // of 30.
        const float percent = 100 * damage / myCombat->MaxHealth() * EnduranceHealthFallMod() / 100;
        SetCurStamina(curStamina - stamina * percent / 100);
    }
    if (curState == State::Escape) {
        // Stamina has already been reduced by this hit, so the blow that exhausts a fleeing enemy
        // makes it turn and fight. Otherwise only a hit from the player slows it.
        if (curStamina <= 0)
            ChangeState(State::Pursuit, Pursuit());
        else if (attacker && dynamic_cast<PlayerCombat*>(attacker.Get()))
            slowTimer = HittedSlowTime();
        return;
    }
    if (curState == State::Patrol) {
        // A wound restores normal senses to an enemy that was returning from a chase.
        returnFromPursuit = false;
        if (ChoosesAttack(!cowardice))
            ChangeState(State::Pursuit, Pursuit());
        else
            ChangeState(State::Escape, Escape());
    }
}

void EnemyController::OnChangeLifeState(ActorCombat::LifeState state)
{
    switch (state) {
    case ActorCombat::LifeState::Alive:
        return;
    case ActorCombat::LifeState::Dying:
        // The state routine is stopped before the agent is disabled, so it can't go on steering a
        // dying enemy. The path is reset while the agent is still enabled.
        curStateCor.Stop(*this);
        if (myAgent && myAgent->Enabled())
            myAgent->ResetPath();
        if (myAgent)
            myAgent->SetEnabled(false);
        ChangeState(State::Die);
        {
            Engine::Routine align = AlignToGround();
            // The alignment takes the slot of the state routines, so the Stop under Dead ends it
            // too if it is still running.
            curStateCor.Start(*this, &align);
        }
        break;
    case ActorCombat::LifeState::Dead: {
        curStateCor.Stop(*this);
        const Engine::Ref<Engine::SkinnedRenderer> renderer
            = enemyModel ? enemyModel->Renderer() : Engine::Ref<Engine::SkinnedRenderer>();
        const Engine::Ref<ItemSpawner> items = ItemSpawner::Instance();
        if (items) {
            const EnemyScheme::SchemeType type = currentScheme->Scheme()->Type();
            // Only Simple and MiniBoss enemies can leave something edible, and then only if
            // Eatable() agrees.
            const bool edible
                = (type == EnemyScheme::SchemeType::Simple || type == EnemyScheme::SchemeType::MiniBoss) && Eatable();
            // A model without a skinned mesh still leaves its carcass where it fell.
            items->SpawnEnemyItem(MyArchetype(), edible, ScaleMod(),
                renderer ? renderer->Transform().Position() : ModelPosition(),
                renderer ? renderer->BakeMesh() : Engine::MeshRef(),
                renderer ? renderer->Material() : Engine::MaterialRef(), ModelTransform()->Rotation());
        }
        // Comes last because the item takes its pose, mesh and material from the model.
        Unspawn();
        break;
    }
    }
    if (myAnimator)
        myAnimator->SetFloat("Speed", 0);
}

Engine::Routine EnemyController::AlignToGround()
{
    Engine::Transform* model = ModelTransform();
    Engine::RaycastHit hit;
    // Without ground below the body keeps its rotation.
    if (!Engine::Physics::Raycast(model->Position(), Engine::Vector3::Down(), hit, 100,
            1u << static_cast<unsigned>(Kestrum::Layers::ColliderLayer())))
        co_return;
    const Engine::Quaternion start = model->Rotation();
    // The tilt from the body's up to the ground normal is applied on top of the current rotation,
    // so the body leans with the slope without being turned to a fixed heading.
    const Engine::Quaternion end = Engine::Quaternion::FromToRotation(model->Up(), hit.normal) * start;
    float t = 0;
    while (true) {
        // Doubling t makes the turn last half a second: frames of 0.1 cover a fifth of it each.
        // The clamp makes the last step land exactly on the end rotation after a long frame.
        t = std::clamp(t + Engine::Time::Delta(), 0.0f, 0.5f);
        model->SetRotation(Engine::Quaternion::Slerp(start, end, 2 * t));
        // A quaternion and its negative are the same rotation, hence the absolute value. A body
        // that is already aligned finishes on the first pass.
        if (std::abs(Engine::Quaternion::Dot(model->Rotation(), end)) > 0.999999f || t >= 0.5f)
            co_return;
        co_await Engine::NextFrame();
    }
}
