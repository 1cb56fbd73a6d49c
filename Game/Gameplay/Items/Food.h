#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/Items/Item.h"

class SpawnPoint;

/// An item that is eaten a unit at a time. An eater reserves a unit, eats it or gives it up; a
/// food with nothing left and nothing reserved goes back to the item spawner's reserve.
class Food : public Item {
public:
    using FoodHandler = void(Food* food);

    static inline EventOfHandler<FoodHandler>::Type holdFoodEvent;
    static inline EventOfHandler<FoodHandler>::Type unholdFoodEvent;
    static inline EventOfHandler<FoodHandler>::Type unspawnEvent;

    static void Describe(Engine::TypeBuilder<Food>& type);

    float FoodEffect() const { return foodEffect; }
    bool IsBadFood() const { return isBadFood; }
    Engine::Vector3 WorldPanelOffset() const { return worldPanelOffset; }
    int CurCountFoodUnits() const { return _curCountFoodUnits; }
    void SetCurCountFoodUnits(int value);
    int CountOccupiedFoodUnits() const { return _countOccupiedFoodUnits; }
    void SetCountOccupiedFoodUnits(int value);
    bool IsFoodOccupied() const { return _countOccupiedFoodUnits > 0; }
    Engine::Ref<SpawnPoint> MyPoint() const { return myPoint; }

    virtual bool Eatable() const { return true; }
    /// The ItemId's name; a carcass answers with its archetype's name.
    virtual std::string Name() const;
    bool CanBePicked(const ::ItemUser* itemUser) const override;

    void HoldFoodUnit(Engine::Ref<::ItemUser> itemUser);
    void UnholdFoodUnit();
    virtual void EatFoodUnit();
    /// Leaves the world for the item spawner's reserve.
    void Unspawn();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnBegin() override;

    float foodEffect = 0;

private:
    void OnSpawnPlayer();
    void OnPlayerChangeLifeState(ActorCombat::LifeState state);

    static constexpr int countFoodUnits = 1;

    bool isBadFood = false;
    Engine::Vector3 worldPanelOffset;
    int _curCountFoodUnits = 0;
    int _countOccupiedFoodUnits = 0;
    Engine::Ref<SpawnPoint> myPoint;
};
