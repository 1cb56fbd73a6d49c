#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

namespace Engine {
class Animator;
class Collider;
class Transform;
} // namespace Engine

class Food;
class Item;
class TriggerEvents;
class Water;

/// The cat's hunger and thirst: the food and water within reach, the timed eat and drink, the drains,
/// starving and healing, and the top-up after a respawn.
class PlayerEating final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    using Callback = std::function<void()>;
    using ChangeNearFoodHandler = void(bool haveNearFood);
    using EndEatingHandler = void(float satietyInc, float foodEffect);
    using EndEatingFoodHandler = void(Food* food);
    using EndDrinkingHandler = void(int quenchThirstCount);

    static inline Engine::Event<> updateFamilyAvailableFoodEvent;
    static inline Engine::Event<> changeSatietyEvent;
    static inline Engine::Event<> changeThirstEvent;

    Engine::Event<bool> updateNearFoodEvent;
    Engine::Event<bool> updateNearGoodFoodEvent;
    Engine::Event<> changeNearWaterEvent;
    /// A good food unit was eaten: the satiety gained and the food's full effect.
    Engine::Event<float, float> endEatingEvent;
    Engine::Event<Food*> endEatingFoodEvent;
    Engine::Event<> endDrinkIterationEvent;
    Engine::Event<int> endDrinkingEvent;
    Engine::Event<> compleateDrinkEvent;

    static void Describe(Engine::TypeBuilder<PlayerEating>& type);

    void Initialize() override;

    std::vector<Food*> EatableNearFoods() const;
    std::vector<Food*> EatableFreeNearFood() const;
    std::vector<Food*> EatableFreeNearGoodFood() const;
    bool HaveEatableNearFood() const { return !EatableFreeNearFood().empty(); }
    bool HaveNearGoodFood() const { return !EatableFreeNearGoodFood().empty(); }
    const std::vector<Engine::Ref<Food>>& AvailableForFamilyFood() const { return availableForFamilyFood; }
    bool HaveAvailableFamilyFood() const { return !availableForFamilyFood.empty(); }
    bool HaveNearWater() const { return !nearWaterObjs.empty(); }
    const std::vector<Engine::Ref<Water>>& NearWaterObjs() const { return nearWaterObjs; }
    const std::vector<Engine::Ref<Food>>& NearFoods() const { return nearFoods; }
    bool IsEating() const { return isEating; }
    bool IsDrinking() const { return isDrinking; }
    bool IsLosingHPDueSatiety() const { return isLosingHPDueSatiety; }
    bool IsLosingSatietyDueThirst() const { return isLosingSatietyDueThirst; }
    float NormalizedEatTime() const { return normalizedEatTime; }
    float NormalizedDrinkTime() const { return normalizedDrinkTime; }
    int QuenchThirstCount() const { return quenchThirstCount; }
    /// Water near and a whole thirst segment to quench.
    bool CanDrink() const;
    Engine::Transform* MouthDrinkPos() const;
    /// The free eatable food to eat: the only one, or the nearest to the drop point other than the
    /// carried item.
    Food* GetNearestFreeFood(bool onlyGoodFood = false) const;

    void Eat(Callback endEatingCallback);
    void CancelEat();
    void Drink(Callback endDrinkingCallback);
    void CancelDrink();
    /// Adds amount to satiety within [0, maximum] and returns the change actually made.
    float ChangeSatiety(float amount);
    void ChangeThirst(float amount);
    /// Needs topped up, nearby food and water forgotten.
    void Respawn();

private:
    void OnFrame() override;
    void OnReachEnter(Engine::Collider& other);
    void OnReachExit(Engine::Collider& other);
    void OnHoldFood(Food* food);
    void OnUnholdFood(Food* food);
    void OnUnspawnFood(Food* food);
    void OnPlayerHit(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat> target);
    void OnChangePickedItem(bool havePickedItem);
    void OnDrop(Item* droppedItem, bool isSatisfyFarmResident);
    void RaiseNearFoodEvents();
    void UpdateFamilyAvailability(Food* food);
    bool PassesFamilyTest(Food* food) const;
    bool IsNearFood(const Food* food) const;
    bool IsHeldByCat(const Item* item) const;
    bool IsTriggerLayer(const Engine::Collider& other) const;
    Engine::Animator* CatAnimator() const;
    Engine::Routine Eating();
    Engine::Routine Drinking(Engine::Ref<Water> water, bool rotateToWaterCenter, Engine::Vector3 closestPoint);
    void CompletingEat(bool instant);
    void CompletingDrink(bool instant);
    void ShowCarriedItem(bool show);

    Engine::Ref<TriggerEvents> reachTrigger; ///< The cat's reach; food and water inside it are near.
    std::vector<Engine::Ref<Food>> nearFoods;
    std::vector<Engine::Ref<Food>> availableForFamilyFood;
    std::vector<Engine::Ref<Water>> nearWaterObjs;
    Engine::Ref<Food> foodToEat;
    bool isEating = false;
    bool isDrinking = false;
    Engine::RoutineHandle feedingCor;
    Callback endEatingCallback;
    Callback endDrinkingCallback;
    float normalizedEatTime = 0;
    float normalizedDrinkTime = 0;
    int quenchThirstCount = 0;
    bool isLosingHPDueSatiety = false;
    bool isLosingSatietyDueThirst = false;
    bool adAttemptMade = false;
    bool initialized = false;
};
