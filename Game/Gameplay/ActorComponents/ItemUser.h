#pragma once

#include "Engine/Scene/Behaviour.h"

/// Holds the food units an actor is about to eat.
class ItemUser final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ItemUser>&) { }
};
