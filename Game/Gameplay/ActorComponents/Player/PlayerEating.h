#pragma once

#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// The cat's eating and drinking and its needs.
class PlayerEating final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    /// After every change of the cat's satiety.
    static inline Engine::Event<> changeSatietyEvent;
    /// After every change of the cat's thirst.
    static inline Engine::Event<> changeThirstEvent;

    static void Describe(Engine::TypeBuilder<PlayerEating>&) { }

    void Initialize() override { }
    bool HaveEatableNearFood() const { return false; }
    /// Water near and thirst to quench.
    bool CanDrink() const { return false; }
    void Eat(std::function<void()> endEatingCallback) { static_cast<void>(endEatingCallback); }
    void CancelEat() { }
    void Drink(std::function<void()> endDrinkingCallback) { static_cast<void>(endDrinkingCallback); }
    void CancelDrink() { }
    float NormalizedEatTime() const { return 0; }
    float NormalizedDrinkTime() const { return 0; }
    /// Needs topped up, nearby food and water forgotten.
    void Respawn() { }
};
