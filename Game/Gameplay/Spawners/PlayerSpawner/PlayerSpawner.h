#pragma once

#include "Engine/Core/Event.h"

/// Places the cat in the game scene and brings it back after a death.
class PlayerSpawner {
public:
    /// Once per spawn, after the cat's components were initialised.
    static inline Engine::Event<> spawnPlayerEvent;
    /// At the end of every respawn.
    static inline Engine::Event<> respawnPlayerEvent;
};
