#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Transform.h"

/// The cat's visible model: its animator and the points where it carries and drinks.
class CatModel final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CatModel>& type);

    Engine::Ref<Engine::Transform> PickSlot() const { return pickSlot; }
    Engine::Ref<Engine::Transform> MouthDrinkPos() const { return mouthDrinkPos; }
    Engine::Ref<Engine::Animator> Animator() const { return animator; }
    /// The model's local scale when it was created.
    Engine::Vector3 StartModelScale() const { return startModelScale; }

    Engine::Ref<Engine::Transform> pickSlot;      ///< Where a carried item sits.
    Engine::Ref<Engine::Transform> mouthDrinkPos; ///< The mouth, brought to the water to drink.
    Engine::Ref<Engine::Animator> animator;

private:
    void OnCreate() override { startModelScale = Transform().LocalScale(); }

    Engine::Vector3 startModelScale = Engine::Vector3::One();
};
