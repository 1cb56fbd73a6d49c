// The family's common attack target: the enemies engaged with the cat and the choice among them,
// or a fleeing enemy near the cat when nobody fights it.

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"

namespace {

// A missing enemy counts as not engaged. An enemy that switches to Escape stops being engaged,
// which is what moves it from the pursuer list to the fugitive search.
bool IsEngaged(const Engine::Ref<EnemyController>& enemy)
{
    return enemy
        && (enemy->CurState() == EnemyController::State::Attack
            || enemy->CurState() == EnemyController::State::Pursuit);
}

bool IsAlive(const Engine::Ref<ActorCombat>& combat)
{
    return combat && combat->CurLifeState() == ActorCombat::LifeState::Alive;
}

} // namespace

void PlayerFamilyController::InitializeAttack()
{
    // The component is remembered so that TearDownAttack unsubscribes from the same one, whatever
    // the accessor returns by then. The leading :: names the class, which the accessor
    // PlayerCombat() hides in this scope.
    subscribedPlayerCombat = PlayerCombat();
    if (!subscribedPlayerCombat)
        subscribedPlayerCombat = GetComponent<::PlayerCombat>();
    if (!subscribedPlayerCombat)
        return;
    subscribedPlayerCombat->hitEvent.Add(this, &PlayerFamilyController::OnPlayerHitEnemy);
    subscribedPlayerCombat->takeDamageEvent.Add(this, &PlayerFamilyController::OnTakeDamage);
}

void PlayerFamilyController::TearDownAttack()
{
    if (subscribedPlayerCombat) {
        subscribedPlayerCombat->hitEvent.Remove(this, &PlayerFamilyController::OnPlayerHitEnemy);
        subscribedPlayerCombat->takeDamageEvent.Remove(this, &PlayerFamilyController::OnTakeDamage);
    }
    if (_familyAttackTarget)
        _familyAttackTarget->changeLifeStateEvent.Remove(
            this, &PlayerFamilyController::OnFamilyAttackTargetChangeLifeState);
}

// The pointer leads into the pursuers vector, so it dies with the next push_back or erase; callers
// take a new one from back() after adding.
PlayerFamilyController::Pursuer* PlayerFamilyController::FindPursuer(const Engine::Ref<ActorCombat>& combat)
{
    const auto found = std::find_if(
        pursuers.begin(), pursuers.end(), [&combat](const Pursuer& pursuer) { return pursuer.actorCombat == combat; });
    return found == pursuers.end() ? nullptr : &*found;
}

void PlayerFamilyController::OnTakeDamage(
    ActorCombat::TakeDamageType takeDamageType, float, Engine::Ref<ActorCombat> attacker)
{
    // LoseHealth damage and damage without an attacker do not count as a bite and leave the list
    // alone.
    if (takeDamageType == ActorCombat::TakeDamageType::LoseHealth || !attacker)
        return;
    Pursuer* pursuer = FindPursuer(attacker);
    if (!pursuer) {
        // Zero in attackTime means the cat has not hit this enemy yet; ChooseAttackTarget relies
        // on that. An attacker without an EnemyController is dropped again by the next
        // UpdateAttack.
        pursuers.push_back({attacker->GetComponentInParent<EnemyController>(true), attacker, 0, 0});
        pursuer = &pursuers.back();
    }
    pursuer->takeDamageTime = Engine::Time::GameTime();
}

void PlayerFamilyController::OnPlayerHitEnemy(Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat> target)
{
    if (!target)
        return;
    Pursuer* pursuer = FindPursuer(target);
    const Engine::Ref<EnemyController> enemy
        = pursuer ? pursuer->enemyController : target->GetComponentInParent<EnemyController>(true);
    // A hit adds or refreshes an enemy only while it is attacking or pursuing. Hitting one that
    // has given up removes its entry instead.
    if (IsEngaged(enemy)) {
        if (!pursuer) {
            pursuers.push_back({enemy, target, 0, 0});
            pursuer = &pursuers.back();
        }
        pursuer->attackTime = Engine::Time::GameTime();
    } else if (pursuer) {
        std::erase_if(pursuers, [&target](const Pursuer& entry) { return entry.actorCombat == target; });
    }
}

void PlayerFamilyController::UpdateAttack(float deltaTime)
{
    // Pruning comes before the family check, so the list stays current even while the cat has no
    // family.
    std::erase_if(pursuers, [](const Pursuer& pursuer) { return !IsEngaged(pursuer.enemyController); });
    std::erase_if(pursuers, [](const Pursuer& pursuer) { return !IsAlive(pursuer.actorCombat); });
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family || !family->HaveFamily())
        return;
    // The choice is renewed when the timer runs out. ChooseAttackTarget resets the timer itself,
    // so a choice forced by a target's death also postpones the next regular one.
    updateAttackTimer -= deltaTime;
    if (updateAttackTimer <= 0)
        ChooseAttackTarget();
}

// Works down a list of preferences. Among recent biters it takes the one the cat hit last; if the
// cat hit none of them, it keeps the current target when that is a recent biter, else takes the
// latest biter. Without recent biters it takes the enemy the cat hit last. Fugitives are
// considered only when the pursuer list is empty.
void PlayerFamilyController::ChooseAttackTarget()
{
    updateAttackTimer = updateAttackFrequency;
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const float now = Engine::Time::GameTime();
    const float counterAttack = family ? family->CounterAttackTimer() : 4.0f;

    if (!pursuers.empty()) {
        std::vector<const Pursuer*> recent;
        // With a window of 4, a bite at time 10 is recent at 13.9 and no longer at 14. Life is
        // checked again because this can run from a death event, before UpdateAttack has pruned
        // the list.
        for (const Pursuer& pursuer : pursuers)
            if (IsAlive(pursuer.actorCombat) && now - pursuer.takeDamageTime < counterAttack)
                recent.push_back(&pursuer);
        const auto latestAttack = [](const std::vector<const Pursuer*>& list) {
            const Pursuer* best = nullptr;
            for (const Pursuer* pursuer : list)
                if (!best || pursuer->attackTime > best->attackTime)
                    best = pursuer;
            return best;
        };
        if (recent.empty()) {
            std::vector<const Pursuer*> hit;
            for (const Pursuer& pursuer : pursuers)
                if (IsAlive(pursuer.actorCombat) && pursuer.attackTime != 0)
                    hit.push_back(&pursuer);
            // Pursuers that have neither bitten lately nor been hit leave the family without a
            // target.
            SetFamilyAttackTarget(hit.empty() ? Engine::Ref<ActorCombat>() : latestAttack(hit)->actorCombat);
            return;
        }
        const bool anyHit = std::any_of(
            recent.begin(), recent.end(), [](const Pursuer* pursuer) { return pursuer->attackTime != 0; });
        if (anyHit) {
            // Recent biters the cat has not hit hold 0 and lose to one it has: with attack times
            // 0, 12 and 15 the last is chosen.
            SetFamilyAttackTarget(latestAttack(recent)->actorCombat);
            return;
        }
        const bool currentIsRecent = std::any_of(recent.begin(), recent.end(), [this](const Pursuer* pursuer) {
            return _familyAttackTarget && pursuer->actorCombat == _familyAttackTarget;
        });
        // Staying with the current target keeps the family from switching back and forth between
        // several enemies that bite in turn.
        if (currentIsRecent)
            return;
        const Pursuer* lastBite = nullptr;
        for (const Pursuer* pursuer : recent)
            if (!lastBite || pursuer->takeDamageTime > lastBite->takeDamageTime)
                lastBite = pursuer;
        SetFamilyAttackTarget(lastBite->actorCombat);
        return;
    }

    // Nobody fights the cat: the family goes after the nearest fugitive within reach.
    const Engine::Vector3 cat = Transform().Position();
    const float radius = family ? family->PursuitRadius() : 15.0f;
    Engine::Ref<EnemyController> nearest;
    float nearestSqr = 0;
    for (const Engine::Ref<EnemyController>& enemy : EnemyController::Instances()) {
        if (!enemy || enemy->CurState() != EnemyController::State::Escape || !enemy->EnemyModel())
            continue;
        const float sqr = (enemy->EnemyModel()->Transform().Position() - cat).SqrMagnitude();
        // Squared distances are compared to avoid a root: a radius of 15 admits values up to 225.
        if (sqr > radius * radius)
            continue;
        // At equal distance the enemy found first stays.
        if (!nearest || sqr < nearestSqr) {
            nearest = enemy;
            nearestSqr = sqr;
        }
    }
    SetFamilyAttackTarget(nearest ? Engine::Ref<ActorCombat>(nearest->MyCombat()) : Engine::Ref<ActorCombat>());
}

// The single place where the target changes, so that there is one life-state subscription, held on
// the current target. The old one is removed before the field is overwritten, as afterwards the
// old target would be out of reach.
void PlayerFamilyController::SetFamilyAttackTarget(Engine::Ref<ActorCombat> value)
{
    if (_familyAttackTarget)
        _familyAttackTarget->changeLifeStateEvent.Remove(
            this, &PlayerFamilyController::OnFamilyAttackTargetChangeLifeState);
    _familyAttackTarget = value;
    // Kept in step with the target, so both fields refer to the same enemy or are both empty.
    familyAttackTargetController
        = value ? value->GetComponentInParent<EnemyController>(true) : Engine::Ref<EnemyController>();
    if (_familyAttackTarget)
        _familyAttackTarget->changeLifeStateEvent.Add(
            this, &PlayerFamilyController::OnFamilyAttackTargetChangeLifeState);
}

// Picks a new target at once instead of waiting for the timer. SetFamilyAttackTarget then
// unsubscribes this handler while the event that called it is still being raised.
void PlayerFamilyController::OnFamilyAttackTargetChangeLifeState(ActorCombat::LifeState state)
{
    if (state != ActorCombat::LifeState::Alive)
        ChooseAttackTarget();
}
