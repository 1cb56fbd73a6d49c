#pragma once

#include "Engine/Scene/Component.h"

/// Marks the spouse candidate's spot, where a new spouse first appears too.
class SpouseSpawnPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpouseSpawnPoint>&) { }
};
