#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

/// The cat's visible model: its animator and the points where it carries and drinks.
class CatModel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CatModel>& type);

    Engine::Ref<Engine::Animator> Animator() const { return animator; }

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> pickSlot;      ///< Where a carried item sits.
    Engine::Ref<Engine::Transform> mouthDrinkPos; ///< The mouth, brought to the water to drink.
};
