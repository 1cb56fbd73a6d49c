/*
 * Asks the player's movement component to jump, with no check here beyond the player's existence;
 * isExecuting stays false.
 */
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerJumpCommand.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void PlayerJumpCommand::Execute()
{
    if (Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance())
        player->PlayerMovement()->Jump();
}
