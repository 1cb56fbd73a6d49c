#pragma once

#include "Engine/Scene/Behaviour.h"

/// Dresses a cat in the current skin and gender.
class CatSkinner : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CatSkinner>&) { }

    virtual void Initialize() { }
};
