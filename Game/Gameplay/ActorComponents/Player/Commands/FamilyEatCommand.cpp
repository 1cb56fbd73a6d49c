/*
 * Forwards the command to the player's family controller. Without a player it does nothing, and
 * isExecuting stays false throughout.
 */
#include "Game/Gameplay/ActorComponents/Player/Commands/FamilyEatCommand.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void FamilyEatCommand::Execute()
{
    if (Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance())
        player->PlayerFamilyController()->Eat();
}
