/*
 * Drives one pooled enemy from spawn to unspawn: it derives the enemy's numbers from scheme,
 * archetype and global tuning, puts it on the navigation mesh and switches its behaviour state.
 * Spawn needs the scheme and model set beforehand, then runs in a fixed order: remember the
 * unscaled sizes, scale, compute, subscribe, place, patrol. State changes go through ChangeState,
 * which swaps the running routine along with the per-state data. Unspawn reverses what Spawn
 * changed on the shared model, agent and habitat, so the next spawn starts from the same base.
 */
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/ModelLibrary.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyProcessingSwitch.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/Enemy/BossAssistantSpawnPoint.h"
#include "Game/Gameplay/Spawners/Enemy/BossSpawnPoint.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyHabitatArea.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Utilities/PatrolZone.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

/// How many random points of a habitat are tried for a complete path before giving up.
constexpr int maxHabitatDraws = 30;

// A failed mesh search yields an infinite position, so testing one coordinate is enough to tell a
// hit from a miss.
bool Sampled(Engine::Vector3 position) { return std::isfinite(position.x); }

// Failure is reported only through the returned position, so a result has to pass Sampled before
// an enemy is placed there.
Engine::Vector3 Sample(Engine::Vector3 position, float minimum, float maximum, int steps)
{
    Engine::NavMeshHit hit;
    Kestrum::NavMeshUtils::SamplePositionIterative(position, hit, minimum, maximum, steps, Engine::NavMesh::AllAreas);
    return hit.position;
}

const EnemySpawner::GlobalEnemyParamsType& Globals() { return EnemySpawner::GlobalParamsOrDefaults(); }

} // namespace

void EnemyController::Describe(Engine::TypeBuilder<EnemyController>& type)
{
    // A value added to State needs an entry here as well, since the names are listed by hand.
    type.Enum<State>("State",
        {{State::None, "None"}, {State::Patrol, "Patrol"}, {State::Attack, "Attack"}, {State::Escape, "Escape"},
            {State::Pursuit, "Pursuit"}, {State::Die, "Die"}});
    type.Property("CurState", &EnemyController::CurState, nullptr);
    type.Property("PrevState", &EnemyController::PrevState, nullptr);
    type.Field("timeToWaitForNextAction", &EnemyController::timeToWaitForNextAction);
    type.Field("drawGizmos", &EnemyController::drawGizmos);
    type.Field("viewZoneCol", &EnemyController::viewZoneCol);
    type.Field("hearingZoneCol", &EnemyController::hearingZoneCol);
    type.Field("speedMaximum", &EnemyController::speedMaximum);
    type.Field("escapeMediumSpeed", &EnemyController::escapeMediumSpeed);
    type.Field("acceleration", &EnemyController::acceleration);
    type.Field("viewDistance", &EnemyController::viewDistance);
    type.Field("viewHeight", &EnemyController::viewHeight);
    type.Field("viewAngle", &EnemyController::viewAngle);
    type.Field("viewStealthDistance", &EnemyController::viewStealthDistance);
    type.Field("viewStealthHeight", &EnemyController::viewStealthHeight);
    type.Field("viewStealthAngle", &EnemyController::viewStealthAngle);
    type.Field("realHittedSlowSpeed", &EnemyController::realHittedSlowSpeed);
    type.Field("hearing", &EnemyController::hearing);
    type.Field("hearingMaximum", &EnemyController::hearingMaximum);
    type.Field("stamina", &EnemyController::stamina);
    type.Field("maxHealth", &EnemyController::maxHealth);
    type.Field("attackPower", &EnemyController::attackPower);
    type.Field("attackRange", &EnemyController::attackRange);
    type.Field("cowardice", &EnemyController::cowardice);
    type.Field("isPlayerHeard", &EnemyController::isPlayerHeard);
    type.Field("isPlayerAlive", &EnemyController::isPlayerAlive);
    type.Field("needMove", &EnemyController::needMove);
    type.Field("attackIsOver", &EnemyController::attackIsOver);
    type.Field("returnFromPursuit", &EnemyController::returnFromPursuit);
    type.Field("curStamina", &EnemyController::curStamina);
    type.Field("lastPatrolPoint", &EnemyController::lastPatrolPoint);
    type.Property("HearingRadius", &EnemyController::HearingRadius, nullptr);
    type.Property("ViewDistance", &EnemyController::ViewDistance, nullptr);
    type.Property("IsPlayerVisible", &EnemyController::IsPlayerVisible, nullptr);
    type.Property("IsPlayerHeard", &EnemyController::IsPlayerHeard, nullptr);
    type.Property("ModelPosition", &EnemyController::ModelPosition, nullptr);
    type.Property("IsTraversingLink", &EnemyController::IsTraversingLink, nullptr);
    type.Property("curAlly", &EnemyController::CurAlly, nullptr);
    type.Property("stoppedByAlly", &EnemyController::StoppedByAlly, nullptr);
}

void EnemyController::OnCreate() { Init(); }

void EnemyController::Init()
{
    // Both OnCreate and Spawn come through here, in whichever order they happen. Without the guard
    // the enemy would be listed twice in instances and announced twice.
    if (isInited)
        return;
    isInited = true;
    instances.emplace_back(this);
    creationEvent(*this);
}

// The scheme and model must already be set: both are used below without a null check. The handler
// is kept until Unspawn, which calls it once.
void EnemyController::Spawn(Engine::Vector3 spawnPos, bool teleportToHabitat, SpawnHandler unspawnCallback_)
{
    Init();
    // Looked up again on each spawn because the pooled logic object may have been given a
    // different model since the last one.
    myAgent = GetComponentInChildren<Engine::NavMeshAgent>(true);
    myAnimator = GetComponentInChildren<Engine::Animator>(true);
    myCombat = GetComponentInChildren<EnemyCombat>(true);
    if (myCombat && !myCombat->GetAnimator())
        myCombat->SetAnimator(myAnimator);

    // The sizes are taken before ApplyModelScale and put back by CancelModelScale. Reading them
    // after scaling would make the factor compound from one spawn to the next.
    startScale = enemyModel->ModelObj() ? enemyModel->ModelObj()->Transform().LocalScale() : Engine::Vector3::One();
    startColliderSize = enemyModel->Collider() ? enemyModel->Collider()->Size() : Engine::Vector3::Zero();
    startNavAgentRadius = myAgent->Radius();
    startNavAgentHeight = myAgent->Height();
    ApplyModelScale();

    // Has to follow ApplyModelScale, because the attack range includes the agent's radius, which
    // scaling changes. It also has to come before the uses of acceleration, health and stamina
    // further down.
    ComputeLevelValues();
    // The tuning value is a percentage of the medium speed: 150 with a medium speed of 2 gives 3.
    escapeMediumSpeed = Globals().escapeMediumSpeed / 100 * SpeedMedium();

    const Engine::Ref<Engine::SkinnedRenderer> renderer = enemyModel->Renderer();
    // Saved before the scheme's material goes on, so that Unspawn can give the model its own
    // material back.
    startMaterial = renderer ? renderer->Material() : nullptr;
    PutSchemeMaterial();

    myAgent->SetAcceleration(acceleration);
    // Far mode steps once a second, so the distance of one step equals the speed: a medium speed
    // of 2 moves the model 2 units per step.
    disable_distancePerStep = SpeedMedium();

    // The distances go in before the update, so that the switch decides with the limits of this
    // scheme and not those of the model's previous user. Bosses have their own pair.
    if (const Engine::Ref<::EnemyProcessingSwitch> processing = EnemyProcessingSwitch()) {
        processing->maxProcessingDistance = ProcessingDistance();
        processing->distanceToSwitchMoveMode = DistanceToSwitchMoveMode();
        processing->UpdateProcessingState();
    }

    Subscribe();
    unspawnCallback = std::move(unspawnCallback_);
    if (myCombat) {
        myCombat->Configure(maxHealth, attackPower, HitFrequency());
        myCombat->Respawn();
    }
    // Stamina follows the share of health left, so it is set only after combat has been configured
    // and respawned.
    SetCurStamina(CalculateStaminaByHealth());

    // The agent stays off while the model is moved about and is turned on again only once the
    // final place is known.
    myAgent->SetEnabled(false);
    ModelTransform()->SetPosition(spawnPos);
    prevPos = spawnPos;

    const EnemyScheme::SchemeType type = currentScheme->Scheme()->Type();
    // Both pairs of eyes are set on every spawn, to off as well as on, because a reused model may
    // still show those of its last scheme.
    if (const Engine::Ref<Engine::Object> eyes = enemyModel->MiniBossEyes())
        eyes->SetActive(type == EnemyScheme::SchemeType::MiniBoss);
    if (const Engine::Ref<Engine::Object> eyes = enemyModel->BossEyes())
        eyes->SetActive(type == EnemyScheme::SchemeType::Boss);

    Engine::Vector3 place;
    if (type == EnemyScheme::SchemeType::Boss) {
        place = GetSampledPosition(spawnPos);
    } else if (type == EnemyScheme::SchemeType::BossAssistant) {
        bossAssistantSpawnPoint = EnemySpawner::Instance()->GetFreeBossAssistantSpawnPoint();
        if (bossAssistantSpawnPoint) {
            // Records this enemy as the marker's holder. Its place is then sampled around the
            // marker, not around the boss.
            bossAssistantSpawnPoint->CurrentAssistant = Engine::Ref<EnemyController>(this);
            place = GetSampledPosition(bossAssistantSpawnPoint->Position());
        } else {
            Engine::Log::Error("No free boss assistant marker: the assistant stands by the boss");
            place = GetSampledPosition(spawnPos);
        }
    } else {
        // Joining the habitat's inhabitants is paired with the erase in Unspawn and in
        // FindNewHabitat. With no habitat the enemy has no patrol zones and picks its walk targets
        // around itself.
        enemyHabitatArea = EnemySpawner::Instance()->GetEnemyHabitatArea(*this);
        if (enemyHabitatArea)
            enemyHabitatArea->Inhabitants.emplace_back(this);
        if (teleportToHabitat) {
            const Engine::Vector3 from = Sample(spawnPos, 5, 100, 5);
            if (!Sampled(from)) {
                Engine::Log::Error("Навмеш не построен либо точка спавна находится очень далеко от навмеша");
                return;
            }
            // The sampled spawn point is the fallback: PlaceInHabitat overwrites place only on
            // success, so its result needs no check here.
            place = from;
            PlaceInHabitat(from, place);
        } else {
            place = GetSampledPosition(spawnPos);
        }
    }
    // A mesh that cannot be found near the place leaves the enemy where the spawner put it.
    if (!Sampled(place))
        place = spawnPos;

    // Position first, then enable, then warp: the agent wakes up already standing at its mesh
    // point instead of at the old one.
    myAgent->Transform().SetPosition(place);
    myAgent->SetEnabled(true);
    myAgent->Warp(place);
    prevPos = ModelPosition();

    // Patrolling starts only once a player exists. Until then the enemy stands without a state
    // routine and OnSpawnPlayer finishes the job.
    if (PlayerSpawner::IsPlayerSpawned()) {
        EnterPatrol();
    } else {
        waitsForPlayerSpawn = true;
        PlayerSpawner::spawnPlayerEvent.Add(this, &EnemyController::OnSpawnPlayer);
    }
    if (const Engine::Ref<::EnemyProcessingSwitch> processing = EnemyProcessingSwitch())
        processing->CheckSwitchMoveMode();
    // Undoes the disabling done by Unspawn.
    if (enemyModel->Collider())
        enemyModel->Collider()->SetEnabled(true);
    // Raised last, so listeners see an enemy that is already placed and configured.
    spawnEvent(*this);
}

// Draws random habitat points until one has a complete path from the given mesh point. On failure
// place is left untouched, so a caller can preset a fallback or skip the move. A habitat without
// zones fails at once and logs nothing.
bool EnemyController::PlaceInHabitat(Engine::Vector3 from, Engine::Vector3& place)
{
    const std::vector<Engine::Ref<PatrolZone>>& zones = PatrolZones();
    if (zones.empty())
        return false;
    Engine::NavMeshPath path;
    for (int draw = 0; draw < maxHabitatDraws; ++draw) {
        // The index is valid only because Range leaves out its upper bound and the empty list was
        // ruled out above.
        const Engine::Ref<PatrolZone>& zone
            = zones[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(zones.size())))];
        const Engine::Vector3 point = Sample(zone->GetRandomPoint(), 5, 100, 5);
        if (!Sampled(point))
            continue;
        Engine::NavMesh::CalculatePath(from, point, Engine::NavMesh::AllAreas, path);
        // A partial path means the point lies on a piece of mesh cut off from the start; an enemy
        // put there could not walk back, so another point is drawn.
        if (path.Status() == Engine::NavMeshPathStatus::PathComplete) {
            place = point;
            return true;
        }
    }
    Engine::Log::Error(
        Engine::Format("{0}: no point of its habitat could be reached in {1} draws", Object().Name(), maxHabitatDraws));
    return false;
}

// Runs once per spawn: it removes itself first, then completes what Spawn had to put off.
void EnemyController::OnSpawnPlayer()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this, &EnemyController::OnSpawnPlayer);
    waitsForPlayerSpawn = false;
    // The same sum as in ComputeLevelValues, now with the cat's obstacle. An agent radius of 0.5,
    // a hit distance of 1 and an obstacle radius of 0.25 raise the range from 1.5 to 1.75.
    if (attackRangeWaitsForCat)
        attackRange = myAgent->Radius() + Globals().hitDistance + PlayerMovementOfCat()->NavMeshObstacle()->Radius();
    attackRangeWaitsForCat = false;
    EnterPatrol();
}

void EnemyController::EnterPatrol() { ChangeState(State::Patrol, Patrol()); }

// Unsubscribing comes first, so events raised during the teardown no longer reach this enemy. The
// scheme and model must still be the ones used at Spawn, because the handlers, scale and material
// are undone through them.
void EnemyController::Unspawn()
{
    Unsubscribe();
    // Needed when the enemy is unspawned before the player appeared; otherwise a pooled enemy
    // would start patrolling at the player's spawn.
    PlayerSpawner::spawnPlayerEvent.Remove(this, &EnemyController::OnSpawnPlayer);
    waitsForPlayerSpawn = false;
    ChangeState(State::None);
    // A swing or a jump cut short by the pool must not hold the enemy on its next spawn.
    if (traverseNavLinkCor)
        StopRoutine(traverseNavLinkCor);
    traverseNavLinkCor = {};
    attackIsOver = true;
    CancelModelScale();
    if (enemyModel && enemyModel->Collider())
        enemyModel->Collider()->SetEnabled(false);
    if (enemyModel && startMaterial)
        if (const Engine::Ref<Engine::SkinnedRenderer> renderer = enemyModel->Renderer())
            renderer->SetMaterial(startMaterial);
    // Bosses and their assistants never join a habitat in Spawn, so only the other kinds have one
    // to leave.
    if (currentScheme && !IsBossScheme() && !IsBossAssistantScheme()) {
        if (enemyHabitatArea)
            std::erase(enemyHabitatArea->Inhabitants, Engine::Ref<EnemyController>(this));
        enemyHabitatArea = {};
    }
    if (myAgent)
        myAgent->SetEnabled(false);
    // The handler is moved out and the field cleared before the call. If the handler spawns this
    // enemy again at once, the new handler it stores is not wiped afterwards. The explicit null is
    // needed because a moved-from std::function has an unspecified value.
    SpawnHandler callback = std::move(unspawnCallback);
    unspawnCallback = nullptr;
    if (callback)
        callback(*this);
    unspawnEvent(*this);
}

void EnemyController::ChangeState(State newState) { ChangeState(newState, nullptr); }

void EnemyController::ChangeState(State newState, Engine::Routine routine) { ChangeState(newState, &routine); }

// Both public overloads end here; a null routine means the state runs without one. Asking for the
// current state does nothing, and a routine passed with it is dropped, so a state cannot be
// restarted this way.
void EnemyController::ChangeState(State newState, Engine::Routine* routine)
{
    if (newState == curState)
        return;
    // A stopping distance left over from patrolling would make the next state halt short of its
    // target.
    if (curState == State::Patrol && myAgent && myAgent->Enabled())
        myAgent->SetStoppingDistance(0);
    // Fresh data on every entry restarts its timers. It is built before the routine starts, so the
    // routine never meets data from an earlier visit.
    if (newState == State::Patrol)
        patrolData = std::make_unique<PatrolData>(*this);
    if (newState == State::Pursuit)
        pursuitData = std::make_unique<PursuitData>(*this);
    // A fleeing enemy may have its ally held in place. Leaving Escape for whatever reason releases
    // the ally, which would otherwise stay marked as stopped.
    if (curState == State::Escape && curAlly) {
        curAlly->stoppedByAlly = false;
        curAlly = {};
    }
    // The old routine ends before the state fields change, and the new one starts after, so the
    // new routine and the listeners already read the new current and previous state. The event is
    // raised only if Start returns true.
    curStateCor.Stop(*this);
    prevState = curState;
    curState = newState;
    if (curStateCor.Start(*this, routine))
        changeStateEvent(*this, newState);
}

// Called on every spawn, once the scheme, model and combat are known. Each handler added here has
// its counterpart in Unsubscribe; one left behind would be added a second time at the next spawn.
void EnemyController::Subscribe()
{
    if (const Engine::Ref<::EnemyProcessingSwitch> processing = EnemyProcessingSwitch())
        processing->switchMoveModeEvent.Add(this, &EnemyController::OnSwitchMoveModeState);
    ProcessingSwitch::switchEvent.Add(this, &EnemyController::OnProcessingSwitch);
    currentScheme->correctZoneEvent.Add(this, &EnemyController::OnSchemeZoneCorrect);
    currentScheme->correctLevelEvent.Add(this, &EnemyController::OnSchemeLevelCorrect);
    if (myCombat) {
        myCombat->takeDamageEvent.Add(this, &EnemyController::OnTakeDamage);
        myCombat->changeLifeStateEvent.Add(this, &EnemyController::OnChangeLifeState);
    }
    PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Add(this, &EnemyController::OnSwitchInvisibility);
}

// Also called from OnDestroy, possibly for an enemy that never spawned, hence the null checks. The
// static events outlive the enemy, so they are cleared unconditionally.
void EnemyController::Unsubscribe()
{
    if (enemyModel)
        if (const Engine::Ref<::EnemyProcessingSwitch> processing = EnemyProcessingSwitch())
            processing->switchMoveModeEvent.Remove(this);
    ProcessingSwitch::switchEvent.Remove(this);
    if (currentScheme) {
        currentScheme->correctZoneEvent.Remove(this);
        currentScheme->correctLevelEvent.Remove(this);
    }
    if (myCombat) {
        myCombat->takeDamageEvent.Remove(this);
        myCombat->changeLifeStateEvent.Remove(this);
    }
    PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Remove(this);
}

void EnemyController::OnDestroy()
{
    // This subscription is made in Spawn and not in Subscribe, so Unsubscribe does not cover it.
    PlayerSpawner::spawnPlayerEvent.Remove(this);
    Unsubscribe();
}

// The flag is dropped whether the cat vanishes or reappears, so the argument is ignored.
void EnemyController::OnSwitchInvisibility(bool) { returnFromPursuit = false; }

// Copies the level-dependent tuning into fields. Level 1 is the base, and the agent must already
// be found because its radius enters the attack range.
void EnemyController::ComputeLevelValues()
{
    const EnemySpawner::GlobalEnemyParamsType& global = Globals();
    const int level = currentScheme->Level();
    const Engine::Ref<EnemyScheme> scheme = currentScheme->Scheme();
    const Engine::Ref<EnemyArchetype> archetype = currentScheme->Archetype();
    speedMaximum = archetype->SpeedMaximum().GetValue(level, 1);
    realHittedSlowSpeed = global.hitSlowingSpeed / 100 * speedMaximum;
    viewDistance = global.visionDistance.GetValue(level, 1);
    viewAngle = global.visionAngle.GetValue(level, 1);
    viewHeight = global.visionHeight.GetValue(level, 1);
    viewStealthDistance = global.visionStealthDistance.GetValue(level, 1);
    viewStealthAngle = global.visionStealthAngle.GetValue(level, 1);
    viewStealthHeight = global.visionStealthHeight.GetValue(level, 1);
    hearing = global.hearing.GetValue(level, 1);
    hearingMaximum = global.hearingMaximum.GetValue(level, 1);
    stamina = global.endurance.GetValue(level, 1);
    acceleration = global.acceleration.GetValue(level, 1);
    cowardice = scheme->Coward();
    // Health and hit power grow linearly from level 1. A base health of 200 with a modifier of 10
    // at level 4 gives 200 + 200 * 10 / 100 * 3 = 260; at level 1 the added part is zero.
    const float levelsAbove = static_cast<float>(level - 1);
    maxHealth = scheme->Health() + scheme->Health() * global.healthLevelMod / 100 * levelsAbove;
    attackPower = scheme->HitPower() + scheme->HitPower() * global.hitPowerLevelMod / 100 * levelsAbove;
    // Before the cat exists its obstacle counts as nothing; the range is measured again at its spawn.
    const Engine::Ref<PlayerMovement> cat = PlayerMovementOfCat();
    // Tells OnSpawnPlayer to measure the range again; the sum below counts the missing obstacle as
    // zero until then.
    attackRangeWaitsForCat = !cat || !cat->NavMeshObstacle();
    attackRange
        = myAgent->Radius() + global.hitDistance + (attackRangeWaitsForCat ? 0 : cat->NavMeshObstacle()->Radius());
}

// Repeats the level-dependent part of Spawn on a living enemy. Scaling starts from the remembered
// sizes, so running it again does not enlarge the enemy further. Combat is configured but not
// respawned.
void EnemyController::OnSchemeLevelCorrect()
{
    ComputeLevelValues();
    ApplyModelScale();
    PutSchemeMaterial();
    myAgent->SetAcceleration(acceleration);
    disable_distancePerStep = SpeedMedium();
    if (myCombat)
        myCombat->Configure(maxHealth, attackPower, HitFrequency());
}

void EnemyController::OnSchemeZoneCorrect()
{
    if (IsBossScheme() || IsBossAssistantScheme())
        return;
    // Must come before the placing, which draws its points from the zones of the current habitat.
    FindNewHabitat();
    Engine::Vector3 place;
    // An enemy off the mesh (mid-jump) or in an unreachable habitat stays where it is.
    if (PlaceInHabitat(ModelPosition(), place))
        myAgent->Warp(place);
}

void EnemyController::FindNewHabitat()
{
    // The spawner is asked while this enemy still counts as an inhabitant of the old area. If it
    // returns the same area, the erase and the add leave a single entry.
    const Engine::Ref<EnemyHabitatArea> next = EnemySpawner::Instance()->GetEnemyHabitatArea(*this);
    if (enemyHabitatArea)
        std::erase(enemyHabitatArea->Inhabitants, Engine::Ref<EnemyController>(this));
    enemyHabitatArea = next;
    if (enemyHabitatArea)
        enemyHabitatArea->Inhabitants.emplace_back(this);
}

void EnemyController::ApplyModelScale()
{
    const float mod = ScaleMod();
    // A factor of exactly 1 leaves the sizes as they are, and CancelModelScale makes the same test
    // before restoring them.
    if (mod == 1)
        return;
    if (enemyModel->ModelObj())
        enemyModel->ModelObj()->Transform().SetLocalScale(startScale * mod);
    if (enemyModel->Collider())
        enemyModel->Collider()->SetSize(startColliderSize * mod);
    // The agent is scaled with the model and collider, so the space it keeps on the mesh matches
    // the visible body.
    myAgent->SetRadius(startNavAgentRadius * mod);
    myAgent->SetHeight(startNavAgentHeight * mod);
}

void EnemyController::CancelModelScale()
{
    if (!currentScheme || !enemyModel || ScaleMod() == 1)
        return;
    if (enemyModel->ModelObj())
        enemyModel->ModelObj()->Transform().SetLocalScale(startScale);
    if (enemyModel->Collider())
        enemyModel->Collider()->SetSize(startColliderSize);
    myAgent->SetRadius(startNavAgentRadius);
    myAgent->SetHeight(startNavAgentHeight);
}

// A scheme without a usable material leaves the model with the one it wears.
void EnemyController::PutSchemeMaterial()
{
    const Engine::MaterialRef material = Material();
    if (!material)
        return;
    if (const Engine::Ref<Engine::SkinnedRenderer> renderer = enemyModel->Renderer())
        renderer->SetMaterial(material);
}

// Full experience for an enemy at or above the player's level, less for each level below it.
// Without a player manager the player counts as level 1.
float EnemyController::GetExperienceForKill()
{
    const float experience = currentScheme->Scheme()->Experience();
    const int playerLevel = PlayerManager::Instance() ? PlayerManager::Instance()->level : 1;
    const int level = currentScheme->Level();
    if (level >= playerLevel)
        return experience;
    // With a decrease of 10, a level 8 player killing a level 5 enemy gets 1 - 10 * 3 / 100 = 0.7
    // of the experience. Twelve levels apart the share would be -0.2, which the next line turns
    // into zero.
    const float share = 1 - Globals().experienceDec * static_cast<float>(playerLevel - level) / 100;
    return std::max(0.0f, experience * share);
}

// Also undoes ResetMove, by clearing the stop and replacing its braking acceleration with the
// enemy's own.
void EnemyController::ChangeMovementSpeed(float speed)
{
    myAgent->SetIsStopped(false);
    myAgent->SetAcceleration(acceleration);
    myAgent->SetSpeed(speed);
}

void EnemyController::ResetMove(bool stoppedByAlly_)
{
    // With the agent off nothing is touched, stoppedByAlly included.
    if (!myAgent || !myAgent->Enabled())
        return;
    myAgent->ResetPath();
    myAgent->SetIsStopped(true);
    // The very high acceleration lets the drop to zero speed take hold almost at once instead of
    // letting the agent glide on.
    myAgent->SetAcceleration(9999);
    myAgent->SetSpeed(0);
    stoppedByAlly = stoppedByAlly_;
}

Engine::Vector3 EnemyController::GetSampledPosition(Engine::Vector3 pos) { return Sample(pos, 2, 100, 4); }

// Picks a random zone, then a random point in it. Without zones it settles for the mesh near the
// enemy itself. The result can be infinite when no mesh is close.
Engine::Vector3 EnemyController::GetNextPatrolPosition()
{
    const std::vector<Engine::Ref<PatrolZone>>& zones = PatrolZones();
    if (zones.empty())
        return GetSampledPosition(ModelPosition());
    const Engine::Ref<PatrolZone>& zone
        = zones[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(zones.size())))];
    return GetSampledPosition(zone->GetRandomPoint());
}

// Aims at the enemy's own position while no player is spawned, so a pursuit then leads nowhere.
Engine::Vector3 EnemyController::GetNextPursuitPosition()
{
    return GetSampledPosition(PlayerTransform() ? PlayerTransform()->Position() : ModelPosition());
}

void EnemyController::SetCurStamina(float value)
{
    // The inner max keeps the upper bound from falling below zero, which std::clamp does not
    // allow. With a maximum of 100, a value of 120 is stored as 100.
    curStamina = std::clamp(value, 0.0f, std::max(stamina, 0.0f));
    // Raised on every call, even when the clamped value did not change.
    staminaChangeEvent();
}

// Values read through.

float EnemyController::SpeedMinimum() const { return currentScheme->Archetype()->SpeedMinimum(); }
float EnemyController::SpeedMedium() const { return currentScheme->Archetype()->SpeedMedium(); }
float EnemyController::HitFrequency() const { return currentScheme->Archetype()->HitFrequency(); }
// These getters read the global tuning at each call, so a change shows at once, whereas the values
// copied by ComputeLevelValues wait for the next spawn or level correction.
float EnemyController::RotationSpeed() const { return Globals().rotationSpeed; }
float EnemyController::RotationSpeedFight() const { return Globals().rotationSpeedFight; }
float EnemyController::WalkDistanceMaximum() const { return Globals().walkDistanceMaximum; }
float EnemyController::JumpTime() const { return Globals().jumpTime; }
float EnemyController::AllyAngle() const { return Globals().allyAngle; }
float EnemyController::HelpRadius() const { return Globals().helpRadius; }
float EnemyController::HealthRecoveryTime() const { return Globals().recoveryTime; }
float EnemyController::IdleChance() const { return Globals().idleChance; }
float EnemyController::IdleTimeMin() const { return Globals().idleTimeMin; }
float EnemyController::IdleTimeMax() const { return Globals().idleTimeMax; }
float EnemyController::HittedSlowSpeed() const { return Globals().hitSlowingSpeed; }
float EnemyController::HittedSlowTime() const { return Globals().hitSlowingTime; }
float EnemyController::EnduranceHealthFallMod() const { return Globals().enduranceHealthFallMod; }
float EnemyController::CheckHearAndViewInterval() const { return Globals().checkHearAndViewInterval; }
float EnemyController::HearingMinimum() const { return Globals().hearingMinimum; }
// The scheme holds a percentage added to the normal size, so 0 gives exactly 1, the value the
// scaling methods treat as nothing to do.
float EnemyController::ScaleMod() const { return currentScheme->Scheme()->ModelScale() / 100 + 1; }
int EnemyController::CountIdleAnimations() const { return enemyModel->CountIdleAnimations(); }
int EnemyController::NumberIdleAnimInCombat() const { return myCombat ? myCombat->NumberIdleAnimInCombat() : 0; }
bool EnemyController::Eatable() const { return currentScheme->Scheme()->Edible(); }

// Draws one of the scheme's materials at random, so two calls may differ; call it once and keep
// the result. An empty list or an entry without a hash gives null silently, while a material that
// cannot be found is also logged.
Engine::MaterialRef EnemyController::Material() const
{
    const std::vector<std::string>& materials = currentScheme->Scheme()->Materials();
    if (materials.empty())
        return nullptr;
    // A material is named as "<model file>#<material name>".
    const std::string& entry
        = materials[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(materials.size())))];
    const std::size_t hash = entry.find('#');
    if (hash == std::string::npos)
        return nullptr;
    const std::shared_ptr<const Engine::ModelData> model = Engine::ModelLibrary::Get(entry.substr(0, hash));
    Engine::MaterialRef material = model ? model->FindMaterial(entry.substr(hash + 1)) : nullptr;
    if (!material)
        Engine::Log::Error("Enemy material not found: " + entry);
    return material;
}

float EnemyController::ProcessingDistance() const
{
    return IsBossScheme() ? Globals().bossProcessingDistance : Globals().processingDistance;
}

float EnemyController::DistanceToSwitchMoveMode() const
{
    return IsBossScheme() ? Globals().bossDistanceToSwitchMoveMode : Globals().distanceToSwitchMoveMode;
}

bool EnemyController::IsBossScheme() const { return currentScheme->Scheme()->Type() == EnemyScheme::SchemeType::Boss; }

bool EnemyController::IsBossAssistantScheme() const
{
    return currentScheme->Scheme()->Type() == EnemyScheme::SchemeType::BossAssistant;
}

float EnemyController::MinPursuitSpeed() const
{
    // Halfway between medium and top speed, but not below the global floor: speeds of 3 and 5 give
    // 4, and a floor of 4.5 raises that to 4.5.
    return std::max(Globals().minPursuitSpeed, (SpeedMedium() + speedMaximum) / 2);
}

Engine::Ref<EnemyArchetype> EnemyController::MyArchetype() const
{
    return enemyModel ? enemyModel->Archetype : Engine::Ref<EnemyArchetype>();
}

const std::vector<Engine::Ref<PatrolZone>>& EnemyController::PatrolZones() const
{
    // A reference is returned, so the case without a habitat needs an empty list that outlives the
    // call.
    static const std::vector<Engine::Ref<PatrolZone>> none;
    return enemyHabitatArea ? enemyHabitatArea->PatrolZones() : none;
}

Engine::Transform* EnemyController::ModelTransform() const { return enemyModel ? &enemyModel->Transform() : nullptr; }

Engine::Ref<::EnemyProcessingSwitch> EnemyController::EnemyProcessingSwitch() const
{
    return enemyModel ? enemyModel->ProcessingSwitch() : Engine::Ref<::EnemyProcessingSwitch>();
}

Engine::Vector3 EnemyController::ModelPosition() const
{
    // Falls back to the logic object's own position while no model is set.
    return enemyModel ? enemyModel->Transform().Position() : Transform().Position();
}

// The player instance is touched only after the spawned check; callers must expect an empty
// reference before that. The next two getters follow the same rule.
Engine::Ref<PlayerCombat> EnemyController::PlayerCombatOfCat() const
{
    return PlayerSpawner::IsPlayerSpawned() ? PlayerSpawner::PlayerInstance()->PlayerCombat()
                                            : Engine::Ref<PlayerCombat>();
}

Engine::Ref<PlayerMovement> EnemyController::PlayerMovementOfCat() const
{
    return PlayerSpawner::IsPlayerSpawned() ? PlayerSpawner::PlayerInstance()->PlayerMovement()
                                            : Engine::Ref<PlayerMovement>();
}

Engine::Transform* EnemyController::PlayerTransform() const
{
    return PlayerSpawner::IsPlayerSpawned() ? &PlayerSpawner::PlayerInstance()->Transform() : nullptr;
}

Engine::Ref<EnemyCombat> EnemyController::MyCombat() const
{
    // Found on first use and kept, which is why the field is mutable. Spawn looks it up afresh.
    if (!myCombat)
        myCombat = GetComponentInChildren<EnemyCombat>(true);
    return myCombat;
}

Engine::Ref<EnemyModel> EnemyController::EnemyModel() const
{
    // The leading colons name the class, which is hidden here by the member function of the same
    // name.
    if (!enemyModel)
        enemyModel = GetComponentInChildren<::EnemyModel>(true);
    return enemyModel;
}
