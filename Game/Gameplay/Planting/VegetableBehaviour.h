#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"

/// A garden bed, where the cat plants and grows one vegetable.
class VegetableBehaviour final : public Engine::Behaviour {
public:
    /// When any bed is planted.
    static inline Engine::Event<VegetableBehaviour&> plantEvent;

    static void Describe(Engine::TypeBuilder<VegetableBehaviour>&) { }
};
