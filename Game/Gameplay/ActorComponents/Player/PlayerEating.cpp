/*
 * Tracks the food and water inside the cat's reach trigger and runs eating and drinking as timed
 * routines that refill satiety and thirst. Trigger, food and picker events keep the near lists and
 * the family's food list current, and listeners are told through events. Eat and Drink each choose
 * a target, store the caller's callback and start a routine; finishing and cancelling both end in
 * CompletingEat or CompletingDrink, which reset the state and run the callback. Both activities
 * share one routine handle. OnFrame drains the needs, pausing each drain while the matching
 * activity runs, and turns empty satiety into health loss.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Renderable.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/AnimationHashes.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/Gameplay/Water.h"
#include "Game/Kestrum/Extentions/AnimatorExt.h"
#include "Game/Kestrum/Extentions/IEnumerableExt.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Other/Tags.h"
#include "Game/Kestrum/Other/TriggerEvents.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/System/Managers/Advertisements/AdsLauncher.h"
#include "Game/System/Managers/Advertisements/SkippableAdTimer.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/FarmResidentManager.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

// Drops the vertical part, so (3, 2, 4) becomes (3, 0, 4). Headings built from it turn the cat
// without tilting it, and distances ignore height.
Engine::Vector3 Horizontal(Engine::Vector3 v) { return Engine::Vector3::ProjectOnPlane(v, Engine::Vector3::Up()); }

} // namespace

// Nothing in the class assigns reachTrigger, so it has to be filled from outside before Initialize
// subscribes to it.
void PlayerEating::Describe(Engine::TypeBuilder<PlayerEating>& type)
{
    type.Field("reachTrigger", &PlayerEating::reachTrigger);
    type.Property("HaveEatableNearFood", &PlayerEating::HaveEatableNearFood, nullptr);
    type.Property("HaveNearGoodFood", &PlayerEating::HaveNearGoodFood, nullptr);
    type.Property("HaveNearWater", &PlayerEating::HaveNearWater, nullptr);
    type.Property("CanDrink", &PlayerEating::CanDrink, nullptr);
    type.Property("IsEating", &PlayerEating::IsEating, nullptr);
    type.Property("IsDrinking", &PlayerEating::IsDrinking, nullptr);
    type.Property("NormalizedEatTime", &PlayerEating::NormalizedEatTime, nullptr);
    type.Property("NormalizedDrinkTime", &PlayerEating::NormalizedDrinkTime, nullptr);
    type.Property("QuenchThirstCount", &PlayerEating::QuenchThirstCount, nullptr);
    type.Property("IsLosingHPDueSatiety", &PlayerEating::IsLosingHPDueSatiety, nullptr);
    type.Property("IsLosingSatietyDueThirst", &PlayerEating::IsLosingSatietyDueThirst, nullptr);
}

// Every part of the player is optional here: a missing one just leaves its events without a
// subscriber. The Food events are static and report every food, so the handlers check the near
// lists themselves.
void PlayerEating::Initialize()
{
    Food::holdFoodEvent.Add(this, &PlayerEating::OnHoldFood);
    Food::unholdFoodEvent.Add(this, &PlayerEating::OnUnholdFood);
    Food::unspawnEvent.Add(this, &PlayerEating::OnUnspawnFood);
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (player && player->PlayerCombat())
        player->PlayerCombat()->hitEvent.Add(this, &PlayerEating::OnPlayerHit);
    if (player && player->PlayerPicker()) {
        player->PlayerPicker()->changePickedItemEvent.Add(this, &PlayerEating::OnChangePickedItem);
        player->PlayerPicker()->dropEvent.Add(this, &PlayerEating::OnDrop);
    }
    if (reachTrigger) {
        reachTrigger->triggerEnterEvent.Add(this, &PlayerEating::OnReachEnter);
        reachTrigger->triggerExitEvent.Add(this, &PlayerEating::OnReachExit);
    }
    // Set last, because OnFrame does nothing until it is true; the needs cannot drain before the
    // subscriptions exist.
    initialized = true;
}

// Skips references whose food is gone. The raw pointers returned own nothing, so use them at once
// and keep an Engine::Ref for anything that spans frames, as Eat does with foodToEat.
std::vector<Food*> PlayerEating::EatableNearFoods() const
{
    std::vector<Food*> foods;
    for (const Engine::Ref<Food>& near : nearFoods)
        if (Food* food = near.Get(); food && food->Eatable())
            foods.push_back(food);
    return foods;
}

std::vector<Food*> PlayerEating::EatableFreeNearFood() const
{
    std::vector<Food*> foods = EatableNearFoods();
    // Each occupied unit is already reserved by an eater. A food with 3 units and 2 occupied
    // stays, one with 3 of 3 goes, and so does an empty one, since 0 >= 0.
    std::erase_if(foods, [](const Food* food) { return food->CountOccupiedFoodUnits() >= food->CurCountFoodUnits(); });
    return foods;
}

std::vector<Food*> PlayerEating::EatableFreeNearGoodFood() const
{
    std::vector<Food*> foods = EatableFreeNearFood();
    std::erase_if(foods, [](const Food* food) { return food->IsBadFood(); });
    return foods;
}

bool PlayerEating::CanDrink() const
{
    const Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return HaveNearWater() && manager && manager->HaveThirst();
}

Engine::Transform* PlayerEating::MouthDrinkPos() const
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player && player->Model() ? player->Model()->mouthDrinkPos.Get() : nullptr;
}

// Looked up afresh on each call, so the routines, which run over many frames, never hold on to the
// animator of a model that has been replaced. Null when there is no player or model.
Engine::Animator* PlayerEating::CatAnimator() const
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player && player->Model() ? player->Model()->Animator().Get() : nullptr;
}

bool PlayerEating::IsHeldByCat(const Item* item) const
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // The item test comes first so that a null item does not count as held when the cat carries
    // nothing and the picked item is null too.
    return item && player && player->PlayerPicker() && player->PlayerPicker()->PickedItem().Get() == item;
}

Food* PlayerEating::GetNearestFreeFood(bool onlyGoodFood) const
{
    const std::vector<Food*> candidates = onlyGoodFood ? EatableFreeNearGoodFood() : EatableFreeNearFood();
    if (candidates.empty())
        return nullptr;
    // A sole candidate is returned even when the cat is carrying it, which is how a carried food
    // can be eaten. With several candidates the carried one is passed over in the loop below.
    if (candidates.size() == 1)
        return candidates.front();
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // Distances are measured from where the cat would drop an item, or from this component's own
    // position when there is no picker.
    const Engine::Vector3 dropPos
        = player && player->PlayerPicker() ? player->PlayerPicker()->GetDropPosAndRot().first : Transform().Position();
    Food* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::infinity();
    for (Food* food : candidates) {
        if (IsHeldByCat(food))
            continue;
        const float sqr = (food->Transform().Position() - dropPos).SqrMagnitude();
        // Squared distances order the same way as real ones and save the root. The strict
        // comparison keeps the earlier food on a tie.
        if (sqr < nearestSqr) {
            nearestSqr = sqr;
            nearest = food;
        }
    }
    return nearest;
}

// When there is nothing to eat, it returns without storing or running the callback. Otherwise the
// callback runs once, when the meal finishes or is cancelled.
void PlayerEating::Eat(Callback endEatingCallback_)
{
    if (EatableFreeNearFood().empty())
        return;
    Food* food = GetNearestFreeFood(false);
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!food || !player)
        return;
    endEatingCallback = std::move(endEatingCallback_);
    foodToEat = Engine::Ref<Food>(food);
    // Reserves the unit before the routine starts, so that others count it as occupied during the
    // turn and the animation. It is given back by CancelEat or used up by EatFoodUnit.
    food->HoldFoodUnit(player->ItemUser());
    feedingCor = StartRoutine(Eating());
}

void PlayerEating::CancelEat()
{
    // The reservation is released only while foodToEat is set. Eating empties it once the unit is
    // consumed, so a later cancel has nothing to give back.
    if (foodToEat)
        foodToEat->UnholdFoodUnit();
    foodToEat = {};
    CompletingEat(false);
}

Engine::Routine PlayerEating::Eating()
{
    // Set before the turn and the animation, so OnFrame stops draining satiety for the whole meal
    // and not just for the timed part.
    isEating = true;
    // This local reference is needed after foodToEat has been emptied, because endEatingFoodEvent
    // still has to pass the food on.
    const Engine::Ref<Food> food = foodToEat;
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    const Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    if (!food || !player || !manager)
        co_return;
    const Engine::Vector3 heading = Horizontal(food->Transform().Position() - player->Transform().Position());
    // Turns one step per frame until Rotate returns false. The heading is fixed beforehand, so
    // food that moves meanwhile is not followed.
    while (player->PlayerMovement()->Rotate(heading, Engine::Time::Delta(), manager->EatDrinkRotationSpeed()))
        co_await Engine::NextFrame();

    if (Engine::Animator* animator = CatAnimator()) {
        animator->SetTrigger("Eat");
        animator->SetBool("isEating", true);
        // The trigger takes effect some time after it is set, so first wait for the enter state to
        // begin. Without this the next wait would pass at once, as the state is not playing yet. A
        // missing animator ends either wait, so the routine cannot hang.
        co_await Engine::WaitUntil([this] {
            const Engine::Animator* a = CatAnimator();
            return !a || AnimatorExt::IsPlayingByName(*a, Kestrum::AnimationHashes::eatEnter.Value());
        });
        co_await Engine::WaitUntil([this] {
            const Engine::Animator* a = CatAnimator();
            return !a || !AnimatorExt::IsPlayingByTag(*a, Kestrum::AnimationHashes::eat.Value())
                || !AnimatorExt::IsPlayingByName(*a, Kestrum::AnimationHashes::eatEnter.Value());
        });
    }

    adAttemptMade = false;
    normalizedEatTime = 0;
    // Progress grows by the frame's share of the duration: with 4 seconds and a 0.02 second frame,
    // 0.005 a frame. Clamp01 stops it at exactly 1, which ends the loop.
    do {
        normalizedEatTime = Engine::Clamp01(normalizedEatTime + Engine::Time::Delta() / manager->EatingDuration());
        // Past the halfway point the ad gets one attempt per meal. The flag is set whether or not
        // an ad was launched, so the conditions are not tested again on later frames.
        if (normalizedEatTime > 0.5f && !adAttemptMade) {
            const Engine::Ref<AdsLauncher> ads = AdsLauncher::Instance();
            const Engine::Ref<SkippableAdTimer> timer = SkippableAdTimer::Instance();
            if (ads && timer && ads->IsTimeToLaunchAd(AdsCreator::AdPlacement::video)
                && ads->CanLaunchAd(AdsCreator::AdPlacement::video) && timer->IsAdTimerLaunched())
                ads->LaunchAd(AdsCreator::AdPlacement::video, [timer] {
                    if (timer)
                        timer->RestartTimer();
                });
            adAttemptMade = true;
        }
        co_await Engine::NextFrame();
    } while (normalizedEatTime < 1);

    if (Engine::Animator* animator = CatAnimator())
        animator->SetBool("isEating", false);
    // Both values are read before the unit is eaten, so the outcome does not depend on the state
    // EatFoodUnit leaves the food in.
    const float foodEffect = food->FoodEffect();
    const bool isBadFood = food->IsBadFood();
    food->EatFoodUnit();
    // The unit is eaten: a cancel from here on (bad food can kill) must not release it again.
    foodToEat = {};
    // Bad food costs half of the maximum, not half of what is left: with a maximum of 100, satiety
    // of 70 falls to 20 and satiety of 30 stops at 0. Its effect is paid out as experience, and
    // endEatingEvent is not raised.
    if (isBadFood) {
        ChangeSatiety(-(manager->SatietyMaximum() * 50 / 100));
        player->PlayerCombat()->TakeDamage(
            ActorCombat::TakeDamageType::LoseHealth, manager->HealthMaximum() * 50 / 100, Engine::Ref<ActorCombat>());
        manager->AddExperience(foodEffect);
    } else {
        // The gain can be smaller than the effect: at 90 of 100, an effect of 30 raises the event
        // with 10 and 30.
        const float satietyInc = ChangeSatiety(foodEffect);
        endEatingEvent.Raise(satietyInc, foodEffect);
    }
    endEatingFoodEvent.Raise(food.Get());
    CompletingEat(false);
}

// Shared end of a finished and a cancelled meal. Eating calls it as its very last step, since it
// stops the routine; work added to Eating belongs before that call.
void PlayerEating::CompletingEat(bool)
{
    if (isEating && feedingCor)
        StopRoutine(feedingCor);
    feedingCor = {};
    isEating = false;
    if (Engine::Animator* animator = CatAnimator())
        animator->SetBool("isEating", false);
    normalizedEatTime = 0;
    // The callback is moved out and the member cleared before the call, so a callback that starts
    // another meal can store its own without it being wiped here.
    Callback callback = std::move(endEatingCallback);
    endEatingCallback = nullptr;
    if (callback)
        callback();
}

void PlayerEating::Drink(Callback endDrinkingCallback_)
{
    Engine::Transform* mouth = MouthDrinkPos();
    // With nothing to drink or no mouth position, the callback runs at once, so a caller waiting
    // for the end of the drink is not left waiting.
    if (!CanDrink() || !mouth) {
        if (endDrinkingCallback_)
            endDrinkingCallback_();
        return;
    }
    ShowCarriedItem(false);
    const Engine::Vector3 mouthPos = mouth->Position();
    struct Candidate {
        Engine::Ref<Water> water;
        Engine::Vector3 closest;
        float sqrDistance;
    };
    std::vector<Candidate> candidates;
    for (const Engine::Ref<Water>& water : nearWaterObjs) {
        if (!water || !water->Collider())
            continue;
        const Engine::Vector3 closest = water->Collider()->ClosestPoint(mouthPos);
        // Compared on the horizontal plane, so the height of the mouth above the water does not
        // count. Zero means the mouth is right over the closest point.
        candidates.push_back({water, closest, Horizontal(mouthPos - closest).SqrMagnitude()});
    }
    if (candidates.empty()) {
        // The item was hidden above, and no routine will run to bring it back, so it has to be
        // shown here.
        ShowCarriedItem(true);
        if (endDrinkingCallback_)
            endDrinkingCallback_();
        return;
    }
    std::vector<Candidate> inside;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(inside),
        [](const Candidate& candidate) { return candidate.sqrDistance == 0; });
    Candidate chosen;
    // Waters under the mouth all tie at distance zero, so one is picked at random. Otherwise the
    // nearest wins, and the stable sort keeps the list order on a tie.
    if (!inside.empty()) {
        chosen = IEnumerableExt::Random(inside);
    } else {
        std::stable_sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.sqrDistance < b.sqrDistance; });
        chosen = candidates.front();
    }
    const bool rotateToWaterCenter = chosen.water->HaveDrinkPoints();
    endDrinkingCallback = std::move(endDrinkingCallback_);
    feedingCor = StartRoutine(Drinking(chosen.water, rotateToWaterCenter, chosen.closest));
    // The family drinks with the cat, toward the water the cat drinks from.
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (player && player->PlayerFamilyController()) {
        // At distance zero the vector to the closest point has no direction, so the cat's own
        // forward is used for the family instead.
        const Engine::Vector3 direction
            = chosen.sqrDistance != 0 ? Horizontal(chosen.closest - mouthPos) : player->Transform().Forward();
        player->PlayerFamilyController()->Drink(direction, chosen.water);
    }
}

void PlayerEating::CancelDrink() { CompletingDrink(true); }

Engine::Routine PlayerEating::Drinking(Engine::Ref<Water> water, bool rotateToWaterCenter, Engine::Vector3 closestPoint)
{
    isDrinking = true;
    // Zeroed at once, so a drink cancelled before its first sip reports none.
    quenchThirstCount = 0;
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    const Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    // This raw pointer is read only before the first co_await; later code should ask MouthDrinkPos
    // again, as the model may have changed by then.
    Engine::Transform* mouth = MouthDrinkPos();
    if (!player || !manager || !mouth || !water)
        co_return;
    // Taken before the first sip and passed unchanged to every GetDrinkTimeNeeded call, so the
    // time needed refers to the whole drink and not to what remains.
    const int startThirstParts = manager->ThirstParts();
    // CompletingDrink switches carving off again, so a drink that gets this far must end through
    // it.
    if (const auto obstacle = player->PlayerMovement()->NavMeshObstacle())
        obstacle->SetCarving(true);

    const Engine::Vector3 catPos = player->Transform().Position();
    Engine::Vector3 heading;
    if (rotateToWaterCenter) {
        heading = Horizontal(water->Collider()->Transform().Position() - catPos);
    } else {
        heading = Horizontal(closestPoint) - Horizontal(mouth->Position());
        const Engine::Quaternion turn
            = Engine::Quaternion::FromToRotation(Horizontal(player->Transform().Forward()), heading);
        // The mouth sits away from the cat's pivot, so turning moves it. With the cat at (0, 0, 0)
        // facing +z, its mouth at (0, 0, 1) and the closest point at (1, 0, 1), the heading is (1,
        // 0, 0) and the mouth would land at (1, 0, 0).
        const Engine::Vector3 predictedMouth = catPos + turn * (mouth->Position() - catPos);
        // If the turned mouth would miss the water by about 0.00001 units or more, aim from the
        // pivot instead. In the example above, water that starts at x = 1 and z = 1 is missed, so
        // the heading becomes (1, 0, 1).
        if ((water->Collider()->ClosestPoint(predictedMouth) - predictedMouth).SqrMagnitude() >= 9.9999994e-11f)
            heading = Horizontal(closestPoint) - Horizontal(catPos);
    }
    while (player->PlayerMovement()->Rotate(heading, Engine::Time::Delta(), manager->EatDrinkRotationSpeed()))
        co_await Engine::NextFrame();

    if (Engine::Animator* animator = CatAnimator()) {
        animator->SetTrigger("Drink");
        animator->SetBool("isDrinking", true);
        // The same two waits as in Eating: for the enter state to begin, then for it to end.
        co_await Engine::WaitUntil([this] {
            const Engine::Animator* a = CatAnimator();
            return !a || AnimatorExt::IsPlayingByName(*a, Kestrum::AnimationHashes::drinkEnter.Value());
        });
        co_await Engine::WaitUntil([this] {
            const Engine::Animator* a = CatAnimator();
            return !a || !AnimatorExt::IsPlayingByTag(*a, Kestrum::AnimationHashes::drink.Value())
                || !AnimatorExt::IsPlayingByName(*a, Kestrum::AnimationHashes::drinkEnter.Value());
        });
    }

    quenchThirstCount = 0;
    normalizedDrinkTime = 0;
    // Each pass is one sip of DrinkingDuration, with thirst raised at its end. A drink cancelled
    // mid-sip keeps the earlier sips and gains nothing from the current one.
    while (!manager->ThirstIsMaximum()) {
        float progress = 0;
        const float needed = manager->GetDrinkTimeNeeded(startThirstParts);
        while (progress < 1) {
            progress = Engine::Clamp01(progress + Engine::Time::Delta() / manager->DrinkingDuration());
            // Runs across all sips, unlike progress, which restarts with each one. The test avoids
            // dividing by zero.
            if (needed > 0)
                normalizedDrinkTime = Engine::Clamp01(normalizedDrinkTime + Engine::Time::Delta() / needed);
            co_await Engine::NextFrame();
        }
        const float e = manager->ThirstEffect();
        const float c = manager->thirstCurrent;
        // Sips land on whole segments. With segments of 25, a value of 50 is 2 parts and rises by
        // 25 to 75, while 60 is 2.4 parts and rises by 40 to 100, filling the started segment and
        // one more. ChangeThirst caps the result at the maximum.
        const float parts = c / e;
        const float increment
            = parts != std::floor(parts) ? e * (std::floor(parts) + 2) - c : e * (std::floor(parts) + 1) - c;
        ChangeThirst(increment);
        endDrinkIterationEvent.Raise();
        ++quenchThirstCount;
    }
    CompletingDrink(false);
}

// Shared end of a finished and a cancelled drink; instant marks a cancel, which skips
// compleateDrinkEvent. When no drink is running, it does no more than show the carried item.
void PlayerEating::CompletingDrink(bool instant)
{
    if (isDrinking) {
        const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
        if (player && player->PlayerMovement() && player->PlayerMovement()->NavMeshObstacle())
            player->PlayerMovement()->NavMeshObstacle()->SetCarving(false);
        if (feedingCor)
            StopRoutine(feedingCor);
        feedingCor = {};
        if (Engine::Animator* animator = CatAnimator())
            animator->SetBool("isDrinking", false);
        isDrinking = false;
        normalizedDrinkTime = 0;
        // Raised after isDrinking is cleared, with the number of sips completed. The count is not
        // reset here, so it can still be read until the next drink starts.
        endDrinkingEvent.Raise(quenchThirstCount);
        if (!instant)
            compleateDrinkEvent.Raise();
        // Cleared before the call, as in CompletingEat, so the callback may start a new drink.
        Callback callback = std::move(endDrinkingCallback);
        endDrinkingCallback = nullptr;
        if (callback)
            callback();
    }
    // Only a carried item was hidden for the drink.
    ShowCarriedItem(true);
}

// Switches just the renderer; the item stays in the picker. Without a carried item or a renderer
// it does nothing.
void PlayerEating::ShowCarriedItem(bool show)
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->PlayerPicker() || !player->PlayerPicker()->HavePickedItem())
        return;
    if (const Engine::Ref<Engine::Renderable> renderer = player->PlayerPicker()->PickedItem()->MeshRenderer())
        renderer->SetEnabled(show);
}

float PlayerEating::ChangeSatiety(float amount)
{
    const Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    if (!manager)
        return 0;
    const float old = manager->satietyCurrent;
    // Clamping gives exactly 0 at the bottom, which OnFrame relies on when it compares satiety
    // with 0; ChangeThirst does the same for thirst.
    manager->satietyCurrent = std::clamp(old + amount, 0.0f, manager->SatietyMaximum());
    changeSatietyEvent.Raise();
    return manager->satietyCurrent - old;
}

void PlayerEating::ChangeThirst(float amount)
{
    const Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    if (!manager)
        return;
    manager->thirstCurrent = std::clamp(manager->thirstCurrent + amount, 0.0f, manager->ThirstMaximum());
    changeThirstEvent.Raise();
}

void PlayerEating::Respawn()
{
    if (const Engine::Ref<PlayerManager> manager = PlayerManager::Instance()) {
        // Satiety is raised to half if it was below that and never lowered: of 100, 20 becomes 50
        // and 70 stays. Thirst is filled completely, since adding the maximum is clamped to it.
        if (manager->satietyCurrent < manager->SatietyMaximum() / 2)
            manager->satietyCurrent = manager->SatietyMaximum() / 2;
        ChangeThirst(manager->ThirstMaximum());
    }
    isLosingHPDueSatiety = false;
    isLosingSatietyDueThirst = false;
    // The lists are cleared before the events are raised, because RaiseNearFoodEvents works out
    // its flags from nearFoods. If both lists were already empty, nothing is raised.
    if (!nearFoods.empty() || !availableForFamilyFood.empty()) {
        nearFoods.clear();
        availableForFamilyFood.clear();
        RaiseNearFoodEvents();
        updateFamilyAvailableFoodEvent.Raise();
    }
    if (!nearWaterObjs.empty()) {
        nearWaterObjs.clear();
        changeNearWaterEvent.Raise();
    }
}

void PlayerEating::OnFrame()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    const Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    // A cat that is not alive neither heals, drains nor starves.
    if (!initialized || !player || !manager || !player->PlayerCombat()
        || player->PlayerCombat()->CurLifeState() != ActorCombat::LifeState::Alive)
        return;
    PlayerCombat& combat = *player->PlayerCombat();
    const float dt = Engine::Time::Delta();
    const float healthMaximum = manager->HealthMaximum();

    if (!combat.InCombat() && manager->CanHeal()) {
        float milkBonus = 0;
        if (const Engine::Ref<FarmResidentManager> residents = FarmResidentManager::Instance())
            for (const auto& bonus : residents->SuperBonusesData())
                if (bonus && bonus->id == SuperBonus::Id::Milk && bonus->IsActive())
                    milkBonus = residents->MilkHealthRecoveryBonus();
        // HealHealth is a percentage of maximum health per second, and the milk bonus a percentage
        // on top of that. With a maximum of 200, a rate of 2 and a bonus of 50, the cat heals 4 +
        // 2 = 6 a second.
        const float perSecond = healthMaximum / 100 * manager->HealHealth();
        combat.Heal((perSecond + perSecond / 100 * milkBonus) * dt);
    }
    if (manager->healthCurrent > healthMaximum)
        combat.TakeDamage(ActorCombat::TakeDamageType::LoseHealth, healthMaximum - manager->healthCurrent,
            Engine::Ref<ActorCombat>());
    if (manager->satietyCurrent > 0 && !isEating && !manager->isSleeping)
        ChangeSatiety(-manager->SatietyFall() * dt);
    // Tested after the drain, so starving starts in the same frame satiety reaches 0. While the
    // cat eats or sleeps at 0, neither branch runs and the flag keeps its last value.
    if (manager->satietyCurrent == 0 && !isEating && !manager->isSleeping) {
        combat.TakeDamage(
            ActorCombat::TakeDamageType::LoseHealth, manager->HealthFall() * dt, Engine::Ref<ActorCombat>());
        isLosingHPDueSatiety = true;
    } else if (manager->satietyCurrent != 0) {
        isLosingHPDueSatiety = false;
    }
    if (manager->thirstCurrent > 0 && !isDrinking && !manager->isSleeping)
        ChangeThirst(-manager->ThirstFall() * dt);
    isLosingSatietyDueThirst = manager->thirstCurrent == 0;
}

// A hit costs a percentage of each maximum, whatever the current values: 3 percent of 200 takes 6.
// A hit without a target costs nothing.
void PlayerEating::OnPlayerHit(Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat> target)
{
    const Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    if (!target || !manager)
        return;
    ChangeSatiety(-manager->SatietyMaximum() / 100 * manager->SatietyHitFallPerc());
    ChangeThirst(-manager->ThirstMaximum() / 100 * manager->ThirstHitFallPerc());
}

bool PlayerEating::IsTriggerLayer(const Engine::Collider& other) const
{
    return (other.Object().Layer() & Kestrum::Layers::TriggerLayer()) != 0;
}

bool PlayerEating::IsNearFood(const Food* food) const
{
    return std::any_of(
        nearFoods.begin(), nearFoods.end(), [food](const Engine::Ref<Food>& near) { return near.Get() == food; });
}

// Call it after the list or the unit counts have changed, since both flags are computed on the
// spot. It raises them even when they are the same as before.
void PlayerEating::RaiseNearFoodEvents()
{
    updateNearFoodEvent.Raise(HaveEatableNearFood());
    updateNearGoodFoodEvent.Raise(HaveNearGoodFood());
}

void PlayerEating::OnReachEnter(Engine::Collider& other)
{
    if (!IsTriggerLayer(other))
        return;
    Engine::Object& object = other.Object();
    if (object.CompareTag(Kestrum::Tags::Food)) {
        const Engine::Ref<Food> food = object.GetComponent<Food>();
        // A food is listed once, however often it enters. The later erase and distance code can
        // then treat each entry as a different food.
        if (food && !IsNearFood(food.Get())) {
            nearFoods.push_back(food);
            RaiseNearFoodEvents();
        }
        // Runs even for a food already listed, because its units or the family's path may have
        // changed since the last test.
        UpdateFamilyAvailability(food.Get());
    }
    if (object.CompareTag(Kestrum::Tags::Water)) {
        const Engine::Ref<Water> water = object.GetComponent<Water>();
        if (water && std::find(nearWaterObjs.begin(), nearWaterObjs.end(), water) == nearWaterObjs.end())
            nearWaterObjs.push_back(water);
        changeNearWaterEvent.Raise();
    }
}

void PlayerEating::OnReachExit(Engine::Collider& other)
{
    if (!IsTriggerLayer(other))
        return;
    Engine::Object& object = other.Object();
    if (object.CompareTag(Kestrum::Tags::Food)) {
        const Engine::Ref<Food> food = object.GetComponent<Food>();
        // A carried food stays listed as near even if its collider leaves the trigger, so the cat
        // can still eat what it holds.
        if (IsHeldByCat(food.Get()))
            return;
        if (food && IsNearFood(food.Get())) {
            std::erase(nearFoods, food);
            RaiseNearFoodEvents();
        }
        UpdateFamilyAvailability(food.Get());
    }
    if (object.CompareTag(Kestrum::Tags::Water)) {
        if (const Engine::Ref<Water> water = object.GetComponent<Water>())
            std::erase(nearWaterObjs, water);
        changeNearWaterEvent.Raise();
    }
}

void PlayerEating::OnHoldFood(Food* food)
{
    // A reservation can take the last free unit, which changes whether there is anything to eat,
    // although the list itself stays the same.
    if (IsNearFood(food))
        RaiseNearFoodEvents();
    UpdateFamilyAvailability(food);
}

void PlayerEating::OnUnholdFood(Food* food)
{
    if (IsNearFood(food)) {
        // A food with no units left and none reserved is finished and leaves the list. One that is
        // merely fully reserved stays, as a cancelled meal may free a unit.
        if (food->CountOccupiedFoodUnits() == 0 && food->CurCountFoodUnits() == 0)
            std::erase(nearFoods, Engine::Ref<Food>(food));
        RaiseNearFoodEvents();
    }
    UpdateFamilyAvailability(food);
}

void PlayerEating::OnUnspawnFood(Food* food)
{
    if (IsNearFood(food)) {
        std::erase(nearFoods, Engine::Ref<Food>(food));
        RaiseNearFoodEvents();
    }
    const Engine::Ref<Food> ref(food);
    // The family list is cleaned directly and not through PassesFamilyTest, because a food that is
    // going away must be removed whatever the test would say.
    if (std::find(availableForFamilyFood.begin(), availableForFamilyFood.end(), ref) != availableForFamilyFood.end()) {
        std::erase(availableForFamilyFood, ref);
        updateFamilyAvailableFoodEvent.Raise();
    }
}

void PlayerEating::OnChangePickedItem(bool havePickedItem)
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!havePickedItem || !player || !player->PlayerPicker())
        return;
    // A food that is picked up fails the held test and so leaves the family's list. Items that are
    // not food give null and are skipped.
    if (Food* food = dynamic_cast<Food*>(player->PlayerPicker()->PickedItem().Get()))
        UpdateFamilyAvailability(food);
}

void PlayerEating::OnDrop(Item* droppedItem, bool)
{
    if (Food* food = dynamic_cast<Food*>(droppedItem))
        UpdateFamilyAvailability(food);
}

// Brings the list in line with the test for this one food and raises the event only when it is
// added or removed. Nothing repeats the test each frame, so the list reflects the last event that
// concerned the food.
void PlayerEating::UpdateFamilyAvailability(Food* food)
{
    if (!food)
        return;
    const Engine::Ref<Food> ref(food);
    const bool listed
        = std::find(availableForFamilyFood.begin(), availableForFamilyFood.end(), ref) != availableForFamilyFood.end();
    const bool passes = PassesFamilyTest(food);
    if (passes && !listed) {
        availableForFamilyFood.push_back(ref);
        updateFamilyAvailableFoodEvent.Raise();
    } else if (!passes && listed) {
        std::erase(availableForFamilyFood, ref);
        updateFamilyAvailableFoodEvent.Raise();
    }
}

bool PlayerEating::PassesFamilyTest(Food* food) const
{
    // The cheap tests come first; sampling the mesh and calculating a path is left for food that
    // passes all of them.
    if (!food || !food->Eatable() || !IsNearFood(food) || IsHeldByCat(food))
        return false;
    if (food->CurCountFoodUnits() < 1 || food->CountOccupiedFoodUnits() >= food->CurCountFoodUnits()
        || food->IsBadFood())
        return false;
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family || !family->HaveFamily())
        return false;
    // The family can reach the food when a whole path leads to it from the first member's agent.
    // The first member that still exists (the list keeps every member ever placed).
    const auto& members = FamilyMemberController::Instances();
    const auto first = std::find_if(members.begin(), members.end(),
        [](const Engine::Ref<FamilyMemberController>& member) { return member && member->NavAgent(); });
    if (first == members.end())
        return false;
    Engine::NavMeshHit hit;
    // The food itself may lie off the walkable mesh, so the path leads to a sampled point near it.
    // If no such point is found, the food counts as out of reach.
    if (!Kestrum::NavMeshUtils::SamplePositionIterative(
            food->Transform().Position(), hit, 1, 2, 2, Engine::NavMesh::AllAreas))
        return false;
    Engine::NavMeshPath path;
    Engine::NavMesh::CalculatePath(
        (*first)->NavAgent()->Transform().Position(), hit.position, Engine::NavMesh::AllAreas, path);
    // A path that gets only part of the way does not count.
    return path.Status() == Engine::NavMeshPathStatus::PathComplete;
}
