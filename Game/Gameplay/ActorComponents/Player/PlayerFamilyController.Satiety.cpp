// The family's shared satiety: its drain over time and with every hit, the feeding that picks which
// member eats the next food, and the members sent to drink when the cat drinks.

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Water.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"

// The shares depend on the family's records, so they are rebuilt after a stage-up and after a
// load, not just here.
void PlayerFamilyController::InitializeSatiety()
{
    RebuildEatingShares();
    FamilyManager::stageUpEvent.Add(this, &PlayerFamilyController::OnStageUp);
    SaveManager::LoadEndEvent.Add(this, &PlayerFamilyController::OnLoadEnd);
}

void PlayerFamilyController::TearDownSatiety()
{
    FamilyManager::stageUpEvent.Remove(this, &PlayerFamilyController::OnStageUp);
    SaveManager::LoadEndEvent.Remove(this, &PlayerFamilyController::OnLoadEnd);
    // Undoes the subscriptions made member by member in RegisterSatiety.
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member && member->Combat())
            member->Combat()->hitEvent.Remove(this, &PlayerFamilyController::OnFamilyMemberHit);
}

// The part of the player's maximum that this record's role should eat in one cycle: a maximum of
// 200 at 30 percent gives 60. A missing manager or a role without parameters gives 0, which Eat
// treats as having no need.
float PlayerFamilyController::SatietyShare(const FamilyManager::FamilyMemberData& record) const
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    if (!family || !player)
        return 0;
    for (const FamilyManager::FamilyMemberParams& params : family->FamilyMembersParams())
        if (params.Type() == record.role)
            return player->SatietyMaximum() * params.SatietyMaximumPerc() / 100.0f;
    return 0;
}

void PlayerFamilyController::RebuildEatingShares()
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family)
        return;
    // Entry i of both lists belongs to family[i]; a member's count in the running cycle follows its
    // record, also when a load has put other records into the list.
    std::vector<FamilyMemberSatiety> newEaten;
    std::vector<FamilyMemberSatiety> newNeed;
    for (const std::shared_ptr<FamilyManager::FamilyMemberData>& record : family->family) {
        const auto old = std::find_if(eaten.begin(), eaten.end(),
            [&record](const FamilyMemberSatiety& entry) { return entry.familyMember == record; });
        // A record not seen before starts the cycle at 0; a null record gets a share of 0 but
        // keeps its place, so the indexes still match the family list.
        newEaten.push_back({record, old == eaten.end() ? 0.0f : old->value});
        newNeed.push_back({record, record ? SatietyShare(*record) : 0.0f});
    }
    eaten = std::move(newEaten);
    needToEat = std::move(newNeed);
}

void PlayerFamilyController::OnStageUp(FamilyManager::FamilyMemberData&) { RebuildEatingShares(); }

void PlayerFamilyController::RegisterSatiety(const Engine::Ref<FamilyMemberController>& member)
{
    if (member->Combat())
        member->Combat()->hitEvent.Add(this, &PlayerFamilyController::OnFamilyMemberHit);
}

// The event reports the attacker's combat component, so the member is found by comparing
// components. An attacker that belongs to no member costs nothing.
void PlayerFamilyController::OnFamilyMemberHit(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat>)
{
    const auto member = std::find_if(familyMemberControllers.begin(), familyMemberControllers.end(),
        [&attacker](const Engine::Ref<FamilyMemberController>& controller) {
            return controller && Engine::Ref<ActorCombat>(controller->Combat()) == attacker;
        });
    if (member == familyMemberControllers.end() || !(*member)->familyMemberData)
        return;
    const float pool = FamilyManager::Instance()->familySatiety;
    const float hitFall = PlayerManager::Instance()->SatietyHitFallPerc();
    // The cost scales with what is left in the pool, not with its maximum, so the same hit costs
    // half as much when the pool is half as large.
    ChangeSatiety(-hitFall * pool * (*member)->familyMemberData->HitPowerPerc() / 100.0f);
}

// Adds to the shared pool, holds it between 0 and the maximum, and returns the change that really
// took place: -10 on a pool of 4 returns -4. The event is raised even when the pool stays the
// same. Needs an existing FamilyManager.
float PlayerFamilyController::ChangeSatiety(float value)
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const float old = family->familySatiety;
    const float sum = old + value;
    const float maximum = family->FamilySatietyMaximum();
    family->familySatiety = sum < 0 ? 0 : (sum > maximum ? maximum : sum);
    familyChangeSatietyEvent.Raise();
    return family->familySatiety - old;
}

void PlayerFamilyController::UpdateSatiety(float deltaTime)
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family || !family->HaveFamily())
        return;
    // SatietyFall is a percentage of the maximum per unit of time: a fall of 2, a maximum of 150
    // and a step of 0.5 take 1.5.
    ChangeSatiety(-family->SatietyFall() / 100.0f * family->FamilySatietyMaximum() * deltaTime);
}

bool PlayerFamilyController::CanEat() const
{
    const Engine::Ref<::PlayerEating> eating = PlayerEating();
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    return eating && eating->HaveAvailableFamilyFood() && family && family->HaveFamily();
}

// Returns an empty reference when the record has no member in the world; Eat uses this to leave
// such records out.
Engine::Ref<FamilyMemberController> PlayerFamilyController::ControllerOf(
    const FamilyManager::FamilyMemberData* record) const
{
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member && member->familyMemberData.get() == record)
            return member;
    return {};
}

// Assigns the nearest free food to one member. Feeding runs in cycles: members are served by how
// little of their share they have had, until those present have reached it. If it returns before
// giving an order, endEatingCallback is not called.
void PlayerFamilyController::Eat(Action endEatingCallback)
{
    if (!CanEat())
        return;
    Food* food = PlayerEating()->GetNearestFreeFood(true);
    if (!food)
        return;
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    const Engine::Ref<ActorPicker> picker = player ? player->PlayerPicker() : Engine::Ref<ActorPicker>();
    // The food may be the item the cat is carrying, and it has to be let go before a member is
    // sent to it.
    if (picker && picker->PickedItem().Get() == food)
        picker->Drop(false);

    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const Engine::Ref<Food> foodRef(food);
    // Only records that have a member in the world can be fed.
    std::vector<std::size_t> candidates;
    std::vector<float> ratios;
    // ratios[k] belongs to candidates[k], which in turn is an index into eaten and needToEat.
    for (std::size_t i = 0; i < eaten.size() && i < needToEat.size(); ++i) {
        if (!ControllerOf(eaten[i].familyMember.get()))
            continue;
        candidates.push_back(i);
        const float share = needToEat[i].value;
        // Infinity puts a member without a share behind those who have one, avoids a division by
        // zero and counts as finished in the cycle test.
        ratios.push_back(share > 0 ? eaten[i].value / share : std::numeric_limits<float>::infinity());
    }
    if (candidates.empty())
        return;

    // The size of the list stands for no choice yet.
    std::size_t chosen = candidates.size();
    if (const std::shared_ptr<FamilyManager::FamilyMemberData> growing = family->GrowingChild()) {
        const Engine::Ref<FamilyMemberController> child = ControllerOf(growing.get());
        // The growing child goes first, but just for food it needs and does not already have in
        // its queue.
        if (child && child->IsNeededFood(foodRef) && !child->HaveFoodInEatQueue(foodRef))
            for (std::size_t k = 0; k < candidates.size(); ++k)
                if (eaten[candidates[k]].familyMember == growing)
                    chosen = k;
    }
    if (chosen == candidates.size()) {
        chosen = 0;
        // The smallest ratio wins: 30 of 60 is 0.5 and 10 of 40 is 0.25, so the second member
        // eats. On a tie the earlier one does.
        for (std::size_t k = 1; k < candidates.size(); ++k)
            if (ratios[k] < ratios[chosen])
                chosen = k;
    }
    const bool cycleDone = std::all_of(ratios.begin(), ratios.end(), [](float ratio) { return ratio >= 1; });
    // Subtracting the share instead of resetting to 0 carries the surplus over: 70 eaten of 60
    // starts the next cycle at 10.
    if (cycleDone)
        for (std::size_t i = 0; i < eaten.size() && i < needToEat.size(); ++i)
            eaten[i].value -= needToEat[i].value;

    const std::size_t index = candidates[chosen];
    // Read now: by the end of the meal the food may be back in its pool.
    const float foodEffect = food->FoodEffect();
    // Booked when the order is given, not when the meal ends, so another call in the meantime
    // already sees it and can turn to a different member.
    eaten[index].value += foodEffect;
    const Engine::Ref<FamilyMemberController> member = ControllerOf(eaten[index].familyMember.get());
    // The callback runs later, so it holds a reference it can test instead of a bare this.
    const Engine::Ref<PlayerFamilyController> self(this);
    member->Eat(foodRef, [self, foodEffect, endEatingCallback = std::move(endEatingCallback)](bool unitEaten) {
        // The member also ends the order when it is reset before eating (the cat's death or a
        // teleport); the family is paid only for a unit that was really eaten.
        if (self && unitEaten) {
            // The event carries both the satiety really gained and the full effect of the food,
            // which differ when the pool reaches its maximum.
            const float satietyInc = self->ChangeSatiety(foodEffect);
            self->familyMemberEndEatEvent.Raise(satietyInc, foodEffect);
        }
        // Runs whether or not the food was eaten, so the caller learns that the order is over.
        if (endEatingCallback)
            endEatingCallback();
    });
}

// Water without drink points sends the whole family to one spot near the cat; water with them
// spreads the members over the points, one to a point.
void PlayerFamilyController::Drink(Engine::Vector3 dirToNearestWaterPoint, Engine::Ref<Water> water)
{
    if (!water)
        return;
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    const Engine::Vector3 cat = Transform().Position();
    const float obstacle = player ? player->ObstacleValue() : 0.0f;

    if (!water->HaveDrinkPoints()) {
        Engine::Vector3 spot = cat;
        float distance = family ? family->DrinkDistanceFromPlayer() : 3.0f;
        // A direction of almost no length stays zero instead of being divided by its length; the
        // spot is then the cat's own position.
        const Engine::Vector3 direction = dirToNearestWaterPoint.Magnitude() <= 1e-5f
            ? Engine::Vector3::Zero()
            : dirToNearestWaterPoint / dirToNearestWaterPoint.Magnitude();
        const Engine::Ref<Engine::Collider> collider = water->Collider();
        // Tries spots from the far end towards the cat in steps of 0.5. From 3 with an obstacle
        // value of 1 these are 3, 2.5, 2 and 1.5. If none fits, the last one tried is used; if the
        // start is already within the obstacle value, the cat's position is.
        while (distance > obstacle) {
            spot = cat + direction * distance;
            Engine::NavMeshHit hit;
            // A walkable point counts as in the water when the collider's closest point to it is
            // the point itself, within a small tolerance. Without a collider no spot can pass.
            if (collider
                && Kestrum::NavMeshUtils::SamplePositionIterative(spot, hit, 2, 100, 10, Engine::NavMesh::AllAreas)
                && (collider->ClosestPoint(hit.position) - hit.position).SqrMagnitude() < 1e-10f)
                break;
            distance -= 0.5f;
        }
        for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
            if (member)
                member->Drink(spot, FamilyMemberController::DrinkType::FromNearestWaterPoint, water);
        return;
    }

    std::vector<Engine::Vector3> points;
    // Points within the obstacle value of the cat are left out, as the cat itself is in the way
    // there.
    for (const Water::DrinkPoint& drinkPoint : water->DrinkPoints())
        if (drinkPoint.Point() && (drinkPoint.Point()->Position() - cat).SqrMagnitude() > obstacle * obstacle)
            points.push_back(drinkPoint.Point()->Position());
    std::vector<Engine::Ref<FamilyMemberController>> members;
    std::vector<Engine::Vector3> positions;
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member) {
            // Both lists grow together, so an index that PairNearest returns for a position also
            // names the member standing there.
            members.push_back(member);
            positions.push_back(member->Transform().Position());
        }
    // Members left without a free point get no drink order.
    for (const auto& [m, p] : PairNearest(positions, points))
        members[m]->Drink(points[p], FamilyMemberController::DrinkType::FromDrinkPosition, water);
}
