#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"

/// A clew hidden at a clew point, picked once for good.
class Clew final : public Engine::Behaviour {
public:
    /// After a clew's saved flag was set.
    static inline Engine::Event<> pickEvent;

    static void Describe(Engine::TypeBuilder<Clew>&) { }
};
