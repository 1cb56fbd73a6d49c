#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"

/// Places the cat in the game scene and brings it back after a death.
class PlayerSpawner {
public:
    /// Once per spawn, after the cat's components were initialised.
    static inline Engine::Event<> spawnPlayerEvent;
    /// At the end of every respawn.
    static inline Engine::Event<> respawnPlayerEvent;

    /// The spawned cat's root component; none before the spawn.
    static Engine::Ref<PlayerBrain> PlayerInstance() { return playerInstance; }
    static bool IsPlayerSpawned() { return static_cast<bool>(playerInstance); }
    static void SetPlayerInstance(Engine::Ref<PlayerBrain> player) { playerInstance = player; }

private:
    static inline Engine::Ref<PlayerBrain> playerInstance;
};
