#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"

/// A coin lying in the world or thrown out of a body, which the cat picks up.
class Coin final : public Engine::Behaviour {
public:
    /// When a coin is credited; true for a coin that lay on a coin spawn point.
    static inline Engine::Event<bool> pickEvent;

    static void Describe(Engine::TypeBuilder<Coin>&) { }
};
