#pragma once

#include "Engine/Scene/Component.h"

/// Marks where the cat is placed: the ground under it, facing as it does, at spawn and at every respawn.
class PlayerSpawnPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PlayerSpawnPoint>&) { }
};
