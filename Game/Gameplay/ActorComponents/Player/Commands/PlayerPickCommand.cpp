/*
 * Looks the player up afresh on each call and hands the pick to its picker; without a player
 * nothing happens.
 */
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerPickCommand.h"

#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void PlayerPickCommand::Execute()
{
    if (Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance())
        player->PlayerPicker()->Pick();
}
