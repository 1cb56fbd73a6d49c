/*
 * Tracks the enemies around the cat and runs its attacks and stealth from what it knows of them.
 * Initialize makes one record for each enemy already spawned and subscribes to the events; spawns,
 * unspawns, enemy state changes and attacks then alter the records, and UpdateCombatState folds
 * them into a single in-combat flag. Once initialized, the frame update picks the chased enemy,
 * the target in the attack box and the recommended target, and on a short timer it refreshes the
 * zones and view cones. Health, hit power and the stealth ability are reached through
 * PlayerManager, so this component shares that state instead of holding a copy. Entering a fight,
 * attacking or being hit by an enemy ends stealth.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyFieldOfView.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Other/Tags.h"
#include "Game/System/Managers/Advertisements/AdsLauncher.h"
#include "Game/System/Managers/Advertisements/AdsManager.h"
#include "Game/System/Managers/Advertisements/SkippableAdTimer.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"

namespace {

// Attack compares this with the current skin's id, so the two have to stay in step.
constexpr int pixibobSkinId = 6;

/// Degrees between two directions after their vertical parts are dropped; 0 when one is zero.
float FlatAngle(Engine::Vector3 a, Engine::Vector3 b)
{
    // Both vectors are taken by value, so flattening them here leaves the caller's directions as
    // they were.
    a.y = 0;
    b.y = 0;
    // The lengths are squared, so 1e-10 stands for a flat length of 0.00001. An enemy straight
    // above the cat has no flat direction and counts as 0 degrees off.
    if (a.SqrMagnitude() < 1e-10f || b.SqrMagnitude() < 1e-10f)
        return 0;
    return Engine::Vector3::Angle(a, b);
}

// An empty reference counts as not alive, so callers can pass the result of MyCombat() without
// testing it first.
bool IsAlive(const Engine::Ref<ActorCombat>& combat)
{
    return combat && combat->CurLifeState() == ActorCombat::LifeState::Alive;
}

} // namespace

// ---- Abilities ----

void PlayerCombat::Ability::Use(Engine::Animator* animatorToDrive)
{
    // The animator and the flag are set before OnUse runs, because OnUse drives that animator and
    // its cone update reads IsInvisibilityActive().
    animator = Engine::Ref<Engine::Animator>(animatorToDrive);
    isActive = true;
    OnUse();
}

void PlayerCombat::Ability::Interrupt()
{
    // Cleared before OnInterrupt, so the cone update there sees stealth as over and hides the
    // cones. A listener that ends stealth again through InterruptInvisibility finds it already
    // off, which stops the two calling each other in a loop.
    isActive = false;
    OnInterrupt();
}

void PlayerCombat::InvisibilityAbility::Describe(Engine::TypeBuilder<InvisibilityAbility>& type)
{
    type.Field("invisibilityAttackPowerMulty", &InvisibilityAbility::invisibilityAttackPowerMulty);
}

void PlayerCombat::InvisibilityAbility::SetAnimatorBool(bool value) const
{
    // The animator is the one stored by the last Use, which may be null because GetAnimator
    // returns null while there is no player or model.
    if (Engine::Animator* driven = animator.Get())
        driven->SetBool("invisibility", value);
}

void PlayerCombat::InvisibilityAbility::OnUse()
{
    SetAnimatorBool(true);
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (player && player->PlayerFamilyController())
        player->PlayerFamilyController()->Invisibility();
    switchInvisibilityEvent.Raise(true);
    // Shows the cones at once instead of waiting for the next timed pass of UpdateZones.
    if (player && player->PlayerCombat())
        player->PlayerCombat()->UpdateTargetFOW();
}

// Undoes OnUse step by step: animator, family, event, cones. A step added to one of the two
// usually needs its counterpart in the other.
void PlayerCombat::InvisibilityAbility::OnInterrupt()
{
    SetAnimatorBool(false);
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (player && player->PlayerFamilyController())
        player->PlayerFamilyController()->CancelInvisibility();
    switchInvisibilityEvent.Raise(false);
    if (player && player->PlayerCombat())
        player->PlayerCombat()->UpdateTargetFOW();
}

void PlayerCombat::AggressionZoneAngles::Describe(Engine::TypeBuilder<AggressionZoneAngles>& type)
{
    type.Field("smallerAngle", &AggressionZoneAngles::smallerAngle);
    type.Field("largerAngle", &AggressionZoneAngles::largerAngle);
}

// Looks the combat up through the controller on each call, so the record holds no second reference
// that could fall out of step. Empty when the controller is gone.
Engine::Ref<::ActorCombat> PlayerCombat::AggressionTarget::ActorCombat() const
{
    if (!enemyController)
        return {};
    return enemyController->MyCombat();
}

// ---- Set-up ----

void PlayerCombat::Describe(Engine::TypeBuilder<PlayerCombat>& type)
{
    type.template Base<ActorCombat>();
    type.Field("walkAttackTriggers", &PlayerCombat::walkAttackTriggers);
    type.Field("runAttackTriggers", &PlayerCombat::runAttackTriggers);
    type.Field("creepAttackTriggers", &PlayerCombat::creepAttackTriggers);
    type.Field("walkingStateName", &PlayerCombat::walkingStateName);
    type.Field("runningStateName", &PlayerCombat::runningStateName);
    type.Field("flyingStateName", &PlayerCombat::flyingStateName);
    type.Field("attackBox", &PlayerCombat::attackBox);
    type.Field("stealthAttackBox", &PlayerCombat::stealthAttackBox);
    type.Field("drawZonesGizmo", &PlayerCombat::drawZonesGizmo);
    type.Field("pursuitZoneColor", &PlayerCombat::pursuitZoneColor);
    type.Field("escapeZoneColor", &PlayerCombat::escapeZoneColor);
    type.Property("InCombat", &PlayerCombat::InCombat, nullptr);
    type.Property("HaveEnemyInAttackBox", &PlayerCombat::HaveEnemyInAttackBox, nullptr);
    type.Property("HavePursuitedEnemy", &PlayerCombat::HavePursuitedEnemy, nullptr);
    type.Property("PursuitedEnemy", &PlayerCombat::PursuitedEnemy, nullptr);
    type.Property("TargetForAttackInBox", &PlayerCombat::TargetForAttackInBox, nullptr);
    type.Property("RecommendedTargetForAttack", &PlayerCombat::RecommendedTargetForAttack, nullptr);
    type.Property("LastAttackedTarget", &PlayerCombat::LastAttackedTarget, nullptr);
    type.Property("AttackTargetChanged", &PlayerCombat::AttackTargetChanged, nullptr);
    type.Property("LargerZoneInfluencePart", &PlayerCombat::LargerZoneInfluencePart, nullptr);
    type.Property("IsInvisibilityActive", &PlayerCombat::IsInvisibilityActive, nullptr);
    type.Property("IsHearable", &PlayerCombat::IsHearable, nullptr);
    type.Property("CanUseInvisibility", &PlayerCombat::CanUseInvisibility, nullptr);
    type.Operation("LoseHealth", &PlayerCombat::LoseHealth);
    type.Operation("SwitchInvisibility", &PlayerCombat::SwitchInvisibility);
}

void PlayerCombat::Initialize()
{
    // A second call would subscribe every handler again and, for example, count each death twice.
    if (initialized)
        return;
    initialized = true;
    changeLifeStateEvent.Add(this, &PlayerCombat::OnChangeLifeState);
    killEvent.Add(this, &PlayerCombat::OnKillEvent);

    // Stealth ends on a jump, on most commands and when a fight begins.
    Engine::Ref<PlayerBrain> brain = GetComponent<PlayerBrain>();
    if (Engine::Ref<PlayerMovement> movement = GetComponent<PlayerMovement>())
        movement->jumpEvent.Add(this, &PlayerCombat::OnJump);
    if (brain)
        brain->beforeStartCommandEvent.Add(this, &PlayerCombat::OnBeforeStartCommand);
    changeInCombatStateEvent.Add(this, &PlayerCombat::OnChangeInCombatState);

    // Enemies that spawned before the subscription below will not be announced to this component,
    // so their records are made here. AddAggressionTarget skips duplicates, so an enemy seen both
    // ways still gets one record.
    if (Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance())
        for (const EnemySpawner::EnemyInstance& enemy : spawner->SpawnedEnemies())
            AddAggressionTarget(enemy.logic.controller);
    EnemySpawner::spawnEvent.Add(this, &PlayerCombat::OnEnemySpawn);
    EnemySpawner::unspawnEvent.Add(this, &PlayerCombat::OnEnemyUnspawn);
    // The state passed with the event is dropped; OnEnemyChangeState reads CurState() from the
    // enemy itself.
    EnemyController::changeStateEvent.Add(
        this, [this](Engine::Ref<EnemyController> enemy, EnemyController::State) { OnEnemyChangeState(enemy); });
}

// ---- The ActorCombat slots ----

float PlayerCombat::MaxHealth() const
{
    // Without a manager both this and CurHealth give 100, so the health fraction comes out as 1
    // and not as a division by zero.
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->HealthMaximum() : 100.0f;
}

// Outside stealth the hit power is scaled by the hit frequency; in stealth it is used whole. With
// power 10 and frequency 0.5 a normal hit has power 5 and a stealth hit 10. The manager must exist
// here, unlike in the health getters.
float PlayerCombat::AttackPower() const
{
    const PlayerManager& manager = *PlayerManager::Instance();
    if (IsInvisibilityActive())
        return manager.HitPower();
    return manager.HitPower() * manager.HitFrequency();
}

float PlayerCombat::AttackFrequency() const { return PlayerManager::Instance()->HitFrequency(); }

// Chooses the trigger list from the speed, the stealth flag and the animator's state on layer 0,
// and returns a reference to the member list, so a caller's changes would persist. A cat standing
// still outside stealth takes the inherited list without a look at the animator.
std::vector<ActorCombat::AttackTriggerInfo>& PlayerCombat::AttackTriggers()
{
    const bool stealth = IsInvisibilityActive();
    if (PlayerManager::Instance()->curSpeed == 0 && !stealth)
        return attackTriggers;
    if (const Engine::Animator* animator = GetAnimator()) {
        const Engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
        // Flying counts as walking while MovementSpeed is above 0; hovering in place falls through
        // to the last line. These state tests come before the stealth choice, so a walking or
        // running state wins even in stealth.
        if (state.IsName(walkingStateName)
            || (state.IsName(flyingStateName) && animator->GetFloat("MovementSpeed") > 0))
            return walkAttackTriggers;
        if (state.IsName(runningStateName))
            return runAttackTriggers;
    }
    return stealth ? creepAttackTriggers : attackTriggers;
}

float PlayerCombat::CurHealth() const
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->healthCurrent : 100.0f;
}

void PlayerCombat::SetCurHealth(float value)
{
    // The value is dropped when there is no manager, since no copy of the health is kept here.
    if (Engine::Ref<PlayerManager> manager = PlayerManager::Instance())
        manager->healthCurrent = value;
}

// Goes through the spawner's player instance and its model, and returns null while either is
// absent. Every caller has to allow for null.
Engine::Animator* PlayerCombat::GetAnimator() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->Model())
        return nullptr;
    return player->Model()->Animator().Get();
}

void PlayerCombat::TakeDamage(TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker)
{
    // A sleeping cat is never killed: it is left at exactly 1 health.
    if (PlayerManager::Instance()->isSleeping && CurHealth() - damage <= 0)
        damage = CurHealth() - 1;
    ActorCombat::TakeDamage(takeDamageType, damage, attacker);
    // Stealth is broken by an enemy's attack but not by other damage: LoseHealth passes another
    // type, so hunger or thirst leaves the cat hidden.
    if (takeDamageType == TakeDamageType::AttackedByEnemy)
        InterruptInvisibility();
}

void PlayerCombat::Attack(
    Engine::Ref<ActorCombat> target, std::function<void()> attackAnimationEndCallback, bool oneShotHitPower)
{
    Engine::Ref<SkinManager> skins = SkinManager::Instance();
    // The setting is compared with a fraction of maximum health, not with a percentage from 0 to
    // 100. With a setting of 0.2, an enemy at 30 of 200 health has 0.15 and falls to a single hit.
    // The target test has to come before the division.
    if (skins && static_cast<int>(skins->CurrentSkin().id) == pixibobSkinId && target
        && target->CurHealth() / target->MaxHealth() < skins->PixibobEnemyHealthPerc())
        oneShotHitPower = true;
    // Runs while stealth is still on, so AttackPower and AttackTriggers give their stealth results
    // if they are read during this call. The target is copied, not moved, because the bookkeeping
    // below still needs it.
    ActorCombat::Attack(target, std::move(attackAnimationEndCallback), oneShotHitPower);

    if (!target) {
        lastAttackedTarget = {};
    } else {
        Engine::Ref<ActorCombat> chased
            = pursuitedEnemy ? Engine::Ref<ActorCombat>(pursuitedEnemy->MyCombat()) : nullptr;
        // Set when the attack box holds something other than the chased enemy. If the cat chases
        // one enemy and strikes another in the box, UpdateRecommendedTarget keeps recommending the
        // struck one instead of jumping back to the chase.
        attackTargetChanged = haveEnemyInAttackBox && (!chased || targetForAttackInBox != chased);
        const bool alive = IsAlive(target);
        // A target that is not a recorded enemy gets no bookkeeping of its own.
        if (AggressionTarget* record = FindAggressionTarget(target.Get()))
            record->inCombat = alive;
        // A target that is no longer alive after the attack is forgotten, so it cannot be
        // recommended again.
        lastAttackedTarget = alive ? target : Engine::Ref<ActorCombat>();
        UpdateCombatState();
    }
    // Reached for a swing at nothing too, so any attack ends stealth.
    InterruptInvisibility();
}

void PlayerCombat::AttackBox(std::function<void()> animationEndCallback)
{
    // When it is too early to attack, the call returns without running the callback, so a caller
    // must not count on it to finish its own work.
    if (!IsAttackTime())
        return;
    // Has to happen before Attack, which ends stealth and would make this test false.
    if (IsInvisibilityActive())
        if (Engine::Ref<PlayerMovement> movement = GetComponent<PlayerMovement>())
            movement->ResetVelocity();
    // The target is the one chosen by the last UpdateAttackBox. It may be empty, and then the cat
    // swings at nothing.
    Attack(targetForAttackInBox, std::move(animationEndCallback), false);
}

// ---- Stealth ----

PlayerCombat::InvisibilityAbility* PlayerCombat::Invisibility()
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? &manager->Invisibility() : nullptr;
}

bool PlayerCombat::IsInvisibilityActive() const
{
    const InvisibilityAbility* ability = Invisibility();
    return ability && ability->IsActive();
}

bool PlayerCombat::CanUseInvisibility() const
{
    // Stealth can begin neither in a fight nor when the cat is not alive. It can still be ended
    // then, because SwitchInvisibility does not ask this method before interrupting.
    if (CurLifeState() != LifeState::Alive || inCombat)
        return false;
    return !IsInvisibilityActive();
}

void PlayerCombat::SwitchInvisibility()
{
    InvisibilityAbility* ability = Invisibility();
    if (!ability)
        return;
    // The active case is tested first because CanUseInvisibility returns false while stealth is
    // on.
    if (ability->IsActive())
        ability->Interrupt();
    else if (CanUseInvisibility())
        ability->Use(GetAnimator());
}

void PlayerCombat::InterruptInvisibility()
{
    // The IsActive test keeps jumps, commands and hits outside stealth from raising an "ended"
    // event for a stealth that never began.
    if (InvisibilityAbility* ability = Invisibility(); ability && ability->IsActive())
        ability->Interrupt();
}

void PlayerCombat::OnJump() { InterruptInvisibility(); }

void PlayerCombat::OnBeforeStartCommand(CommandBase* command)
{
    if (!command)
        return;
    const CommandId id = command->CommandId();
    // These commands leave stealth on. If the invisibility command ended it here, a following
    // SwitchInvisibility would find it off and start it again. An attack needs stealth to last
    // until Attack has used the stealth box and triggers, and Attack then ends it itself.
    if (id == CommandId::Invisibility || id == CommandId::Attack || id == CommandId::Pick || id == CommandId::Drop
        || id == CommandId::Move)
        return;
    InterruptInvisibility();
}

void PlayerCombat::OnChangeInCombatState(bool state)
{
    if (state)
        InterruptInvisibility();
}

void PlayerCombat::UpdateTargetFOW()
{
    // Outside stealth every recorded cone is turned off, so calling this after stealth ends is
    // enough to clear the view.
    if (!IsInvisibilityActive()) {
        for (AggressionTarget& target : potentialAggressionTargets)
            if (target.enemyFieldOfView)
                target.enemyFieldOfView->Switch(false);
        return;
    }
    const Engine::Vector3 cat = Transform().Position();
    // The pointers lead into potentialAggressionTargets and hold only while no record is added or
    // removed, so they must not outlive this call.
    std::vector<std::pair<float, AggressionTarget*>> byDistance;
    byDistance.reserve(potentialAggressionTargets.size());
    for (AggressionTarget& target : potentialAggressionTargets)
        if (target.enemyController)
            byDistance.emplace_back((target.enemyController->ModelPosition() - cat).SqrMagnitude(), &target);
    // Squared distances give the same order as real ones. The stable sort keeps equally distant
    // enemies in record order, so their cones do not swap from one pass to the next.
    std::stable_sort(
        byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int shown = PlayerManager::Instance()->EnemyFieldOfViewCount();
    // Enemies past the limit are switched off explicitly, which hides a cone whose owner has
    // dropped out of the nearest. An enemy without a cone still uses up a place: with a limit of 2
    // and the second nearest lacking one, a single cone shows.
    for (std::size_t i = 0; i < byDistance.size(); ++i)
        if (byDistance[i].second->enemyFieldOfView)
            byDistance[i].second->enemyFieldOfView->Switch(static_cast<int>(i) < shown);
}

// ---- Life, kills and the enemies' news ----

void PlayerCombat::OnChangeLifeState(LifeState state)
{
    if (state != LifeState::Dead)
        return;
    ++PlayerManager::Instance()->deathsCount;
    deathEvent.Raise();
}

void PlayerCombat::OnKillEvent(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target)
{
    // Comes before the filters below, so the combat flag is refreshed whoever made the kill.
    UpdateCombatState();
    // Only kills by the cat or its family may bring an advert.
    if (!killer || (killer.Get() != this && !killer.As<FamilyMemberCombat>()))
        return;
    Engine::Ref<EnemyCombat> enemy = target.As<EnemyCombat>();
    if (!enemy)
        return;
    Engine::Ref<EnemyModel> model = enemy->EnemyModel();
    Engine::Ref<EnemyController> controller = model ? model->EnemyController() : nullptr;
    // Killing a boss brings no advert. An enemy whose model, controller or scheme is missing is
    // treated as an ordinary one.
    if (controller && controller->CurrentScheme()) {
        Engine::Ref<EnemyScheme> scheme = controller->CurrentScheme()->Scheme();
        if (scheme && scheme->Type() == EnemyScheme::SchemeType::Boss)
            return;
    }
    Engine::Ref<AdsManager> ads = AdsManager::Instance();
    Engine::Ref<AdsLauncher> launcher = AdsLauncher::Instance();
    Engine::Ref<SkippableAdTimer> timer = SkippableAdTimer::Instance();
    if (!ads || !launcher || !timer || !ads->IsAdAfterKillActive())
        return;
    if (launcher->IsTimeToLaunchAd(AdsCreator::AdPlacement::video)
        && launcher->CanLaunchAd(AdsCreator::AdPlacement::video) && timer->IsAdTimerLaunched())
        launcher->LaunchAd(AdsCreator::AdPlacement::video, [] {
            // The timer is looked up again when the callback runs, so the lambda captures nothing
            // and does not rely on the reference found above.
            if (Engine::Ref<SkippableAdTimer> restart = SkippableAdTimer::Instance())
                restart->RestartTimer();
        });
}

void PlayerCombat::AddAggressionTarget(Engine::Ref<EnemyController> enemy)
{
    // Makes the call repeatable: Initialize and the spawn event can both report the same enemy.
    if (!enemy || FindAggressionTarget(enemy.Get()))
        return;
    AggressionTarget target;
    target.enemyController = enemy;
    // May come back empty for an enemy without a view cone, so every use of it is guarded.
    target.enemyFieldOfView = enemy->GetComponentInChildren<EnemyFieldOfView>(true);
    potentialAggressionTargets.push_back(target);
}

void PlayerCombat::OnEnemySpawn(Engine::Ref<EnemyController> enemy) { AddAggressionTarget(enemy); }

void PlayerCombat::OnEnemyUnspawn(Engine::Ref<EnemyController> enemy)
{
    // An enemy that was never recorded has nothing to drop.
    const auto found = std::find_if(potentialAggressionTargets.begin(), potentialAggressionTargets.end(),
        [&](const AggressionTarget& target) { return target.enemyController.Get() == enemy.Get(); });
    if (found == potentialAggressionTargets.end())
        return;
    // Must happen while the record still exists. UpdateTargetFOW reaches recorded enemies only, so
    // a cone left on here would not be turned off by it later.
    if (found->enemyFieldOfView)
        found->enemyFieldOfView->Switch(false);
    potentialAggressionTargets.erase(found);
    // If the dropped enemy was the last one fighting, this ends the fight and raises the event.
    UpdateCombatState();
}

void PlayerCombat::OnEnemyChangeState(Engine::Ref<EnemyController> enemy)
{
    // An enemy enters Patrol inside its spawn, before the spawn news made its record: no record, no write.
    if (AggressionTarget* record = FindAggressionTarget(enemy.Get())) {
        const EnemyController::State state = enemy->CurState();
        // A fleeing enemy still counts as fighting, so the fight lasts through a chase. In any
        // other state, or once either side is not alive, the flag is cleared.
        record->inCombat = CurLifeState() == LifeState::Alive && IsAlive(record->ActorCombat())
            && (state == EnemyController::State::Attack || state == EnemyController::State::Escape
                || state == EnemyController::State::Pursuit);
    }
    UpdateCombatState();
}

// The returned pointer leads into the vector and is invalid after the next push_back or erase.
PlayerCombat::AggressionTarget* PlayerCombat::FindAggressionTarget(const EnemyController* enemy)
{
    for (AggressionTarget& target : potentialAggressionTargets)
        if (target.enemyController.Get() == enemy)
            return &target;
    return nullptr;
}

PlayerCombat::AggressionTarget* PlayerCombat::FindAggressionTarget(const ActorCombat* combat)
{
    // Without this test a null argument would match the first record whose enemy has no combat,
    // because that record's reference also yields null.
    if (!combat)
        return nullptr;
    for (AggressionTarget& target : potentialAggressionTargets)
        if (target.ActorCombat().Get() == combat)
            return &target;
    return nullptr;
}

void PlayerCombat::UpdateCombatState()
{
    const bool now = std::any_of(potentialAggressionTargets.begin(), potentialAggressionTargets.end(),
        [](const AggressionTarget& target) { return target.inCombat; });
    // Compared before the member is overwritten, since afterwards the change could not be seen.
    const bool changed = now != inCombat;
    inCombat = now;
    // Written on every call and not just on a change, so an animator that has replaced another
    // picks up the flag at the next update.
    if (Engine::Animator* animator = GetAnimator())
        animator->SetBool("InCombat", inCombat);
    UpdateLargerZoneInfluencePart();
    // Raised last, so listeners find InCombat, the animator and the zone influence already up to
    // date. One of them is OnChangeInCombatState, which ends stealth when a fight begins.
    if (changed)
        changeInCombatStateEvent.Raise(inCombat);
}

void PlayerCombat::UpdateLargerZoneInfluencePart()
{
    // The strongest influence counts, not the sum: enemies at 0.25 and 0.8 give 0.8. With no enemy
    // in a zone the result is 0.
    float largest = 0;
    for (const AggressionTarget& target : potentialAggressionTargets)
        if (target.zone != AggressionTarget::Zone::None)
            largest = std::max(largest, target.zoneInfluencePart);
    largerZoneInfluencePart = largest;
}

// ---- The per-frame awareness ----

void PlayerCombat::OnFrame()
{
    ActorCombat::OnFrame();
    // The base update runs from the start, but the awareness work waits for Initialize.
    if (!initialized)
        return;
    UpdateAggression();
}

void PlayerCombat::UpdateAggression()
{
    // The chased enemy is settled first because UpdateRecommendedTarget depends on it in the same
    // frame.
    UpdatePursuitTarget();
    UpdateAttackBox();
    UpdateRecommendedTarget();
    UpdateZones();
}

void PlayerCombat::UpdatePursuitTarget()
{
    const Engine::Vector3 cat = Transform().Position();
    Engine::Ref<EnemyController> nearest;
    float nearestDistance = 0;
    // Searches all enemy controllers and not the records, so an enemy can be chased before it has
    // a record.
    for (const Engine::Ref<EnemyController>& enemy : EnemyController::Instances()) {
        if (!enemy || enemy->CurState() != EnemyController::State::Escape)
            continue;
        Engine::Ref<EnemyModel> model = enemy->EnemyModel();
        if (!model || !model->IsVisible())
            continue;
        const float distance = (enemy->ModelPosition() - cat).SqrMagnitude();
        // The first match is taken whatever its distance, since nearestDistance means nothing
        // until then. On a tie the earlier enemy stays.
        if (!nearest || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    pursuitedEnemy = nearest;
}

void PlayerCombat::UpdateAttackBox()
{
    // Cleared before the box is tested, so a missing box leaves no candidates from an earlier
    // frame.
    enemyForAttackInBoxInfos.clear();
    const Engine::Ref<Engine::Object>& box = IsInvisibilityActive() ? stealthAttackBox : attackBox;
    if (box) {
        const Engine::Transform& area = box->Transform();
        // The search keeps at most 16 colliders, and the loop is capped at the array's size
        // whatever count comes back. An enemy with two matching colliders is listed twice, which
        // does not change the choice in BestTarget.
        std::array<Engine::Ref<Engine::Collider>, 16> found;
        const int count
            = Engine::Physics::OverlapBoxNonAlloc(area.Position(), area.LocalScale() * 0.5f, found, area.Rotation(),
                Engine::PhysicsLayers::MaskOf(Kestrum::Layers::TriggerLayer()), Engine::QueryTriggers::Collide);
        const std::string& ownName = Object().Name();
        for (int i = 0; i < std::min(count, static_cast<int>(found.size())); ++i) {
            const Engine::Ref<Engine::Collider>& collider = found[static_cast<std::size_t>(i)];
            if (!collider || !collider->Object().CompareTag(Kestrum::Tags::AI) || collider->Object().Name() == ownName)
                continue;
            Engine::Ref<EnemyModel> model = collider->GetComponentInParent<EnemyModel>(true);
            Engine::Ref<EnemyController> enemy = model ? model->EnemyController() : nullptr;
            if (!enemy || !IsAlive(enemy->MyCombat()))
                continue;
            enemyForAttackInBoxInfos.push_back(MakeCandidate(enemy));
        }
    }
    const bool any = !enemyForAttackInBoxInfos.empty();
    // Raised on a change between empty and occupied, not when one enemy replaces another. The
    // target is chosen afterwards, so a listener that reads TargetForAttackInBox still gets the
    // earlier one.
    if (any != haveEnemyInAttackBox) {
        haveEnemyInAttackBox = any;
        changeHaveEnemyInAttackBoxEvent.Raise();
    }
    targetForAttackInBox = BestTarget(enemyForAttackInBoxInfos);
}

void PlayerCombat::UpdateRecommendedTarget()
{
    if (pursuitedEnemy) {
        // During a chase, an enemy struck instead of the chased one stays recommended until it is
        // dead or forgotten. The flag is then cleared and the recommendation returns to the chased
        // enemy.
        if (attackTargetChanged && lastAttackedTarget && lastAttackedTarget->CurLifeState() != LifeState::Dead) {
            recommendedTargetForAttack = lastAttackedTarget;
        } else {
            attackTargetChanged = false;
            recommendedTargetForAttack = pursuitedEnemy->MyCombat();
        }
        return;
    }
    // Without a chase the flag has no meaning; clearing it keeps an old strike from overriding the
    // next chase.
    attackTargetChanged = false;
    enemyForAttackInfos.clear();
    for (const AggressionTarget& target : potentialAggressionTargets) {
        if (!target.enemyController || !IsAlive(target.ActorCombat()))
            continue;
        Engine::Ref<EnemyModel> model = target.enemyController->EnemyModel();
        if (!model || !model->IsVisible())
            continue;
        enemyForAttackInfos.push_back(MakeCandidate(target.enemyController));
    }
    recommendedTargetForAttack = BestTarget(enemyForAttackInfos);
}

namespace {

/// Whether a direction lies in a zone, and with what influence: 1 inside the inner half-angle,
/// falling to 0 at the outer one. Equal angles make a zone with a hard edge.
bool InZone(const PlayerCombat::AggressionZoneAngles& angles, Engine::Vector3 zoneDirection, Engine::Vector3 toEnemy,
    float& influence)
{
    const float angle = FlatAngle(zoneDirection, toEnemy);
    const float inner = angles.smallerAngle / 2;
    const float outer = angles.largerAngle / 2;
    // Outside the zone influence is left untouched, so callers read it only after a true result.
    if (angle > outer)
        return false;
    // With angles of 60 and 120 the half-angles are 30 and 60: an enemy 45 degrees off gets 1 -
    // 15/30 = 0.5, and one at 20 is clamped to 30 and gets 1. The equality test avoids dividing by
    // zero.
    influence = outer == inner ? 1.0f : 1 - (Engine::Clamp(angle, inner, outer) - inner) / (outer - inner);
    return true;
}

} // namespace

void PlayerCombat::UpdateZones()
{
    // Limits the work below to about once per 0.05 seconds. With frames of 0.02 seconds the timer
    // goes 0.03, 0.01, -0.01, and the fourth frame does the pass.
    if (updateAggressionTargetsTimer > 0) {
        updateAggressionTargetsTimer -= Engine::Time::Delta();
        return;
    }
    updateAggressionTargetsTimer = updateAggressionTargetsPeriod;
    const PlayerManager& tuning = *PlayerManager::Instance();
    const Engine::Transform& cat = Transform();
    for (AggressionTarget& target : potentialAggressionTargets) {
        // Reset before any test, so an enemy that died, changed state or left the zone does not
        // keep its old influence.
        target.zone = AggressionTarget::Zone::None;
        target.zoneInfluencePart = 0;
        Engine::Ref<ActorCombat> combat = target.ActorCombat();
        if (!target.enemyController || !IsAlive(combat))
            continue;
        const Engine::Vector3 toEnemy = combat->Transform().Position() - cat.Position();
        const EnemyController::State state = target.enemyController->CurState();
        float influence = 0;
        if (state == EnemyController::State::Attack || state == EnemyController::State::Pursuit) {
            // For an enemy that attacks or pursues, the zone opens behind the cat, so it counts
            // when the cat faces away from it.
            if (InZone(tuning.EscapeZoneAngles(), -cat.Forward(), toEnemy, influence)) {
                target.zone = AggressionTarget::Zone::Escape;
                target.zoneInfluencePart = influence;
            }
        } else if (state == EnemyController::State::Escape) {
            // For a fleeing enemy the zone opens in front, so it counts when the cat heads towards
            // it.
            if (InZone(tuning.PursuitZoneAngles(), cat.Forward(), toEnemy, influence)) {
                target.zone = AggressionTarget::Zone::Pursuit;
                target.zoneInfluencePart = influence;
            }
        }
    }
    UpdateLargerZoneInfluencePart();
    // Distances change as everyone moves, so the choice of the nearest cones is renewed with each
    // pass.
    UpdateTargetFOW();
}

PlayerCombat::EnemyForAttackInfo PlayerCombat::MakeCandidate(const Engine::Ref<EnemyController>& enemy) const
{
    EnemyForAttackInfo info;
    info.enemyController = enemy;
    info.enemyCombat = enemy->MyCombat();
    if (info.enemyCombat)
        info.hpPart = info.enemyCombat->CurHealth() / info.enemyCombat->MaxHealth();
    const PlayerManager& tuning = *PlayerManager::Instance();
    const Engine::Transform& cat = Transform();
    const Engine::Vector3 toEnemy = enemy->ModelPosition() - cat.Position();
    // An enemy at the cat's own position has no direction and counts as straight ahead. Unlike
    // FlatAngle, this angle includes the height difference.
    const float angle = toEnemy.SqrMagnitude() < 1e-10f ? 0 : Engine::Vector3::Angle(cat.Forward(), toEnemy);
    const float maxDistance = tuning.MaxDistanceToAttack();
    // Adds a weighted angle share and a weighted squared distance share. With limits of 90 degrees
    // and 4 units and weights of 1 and 2, an enemy 45 degrees off and 2 units away scores 0.5 +
    // 4/16 * 2 = 1. Nothing is cut off at the limits; going past them just worsens the score.
    info.priority = angle / tuning.MaxAngleToAttack() * tuning.AngleWeight()
        + toEnemy.SqrMagnitude() / (maxDistance * maxDistance) * tuning.DistanceWeight();
    return info;
}

Engine::Ref<ActorCombat> PlayerCombat::BestTarget(const std::vector<EnemyForAttackInfo>& candidates)
{
    // A minimum scan, not a sort: with unset tuning the priority is not a number, and the first of
    // the weakest then wins rather than whatever order a sort leaves.
    const EnemyForAttackInfo* best = nullptr;
    for (const EnemyForAttackInfo& candidate : candidates) {
        // The health fraction decides first and priority settles exact ties: 0.5 health with
        // priority 9 beats 0.6 with priority 0. Among unhurt enemies the fractions are equal, so
        // angle and distance decide.
        if (!best || candidate.hpPart < best->hpPart
            || (candidate.hpPart == best->hpPart && candidate.priority < best->priority))
            best = &candidate;
    }
    return best ? best->enemyCombat : nullptr;
}
