/*
 * Passes the request to PlayerCombat, which holds the stealth state; the same command switches
 * both ways, and without a player nothing happens.
 */
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerInvisibilityCommand.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void PlayerInvisibilityCommand::Execute()
{
    if (Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance())
        player->PlayerCombat()->SwitchInvisibility();
}
