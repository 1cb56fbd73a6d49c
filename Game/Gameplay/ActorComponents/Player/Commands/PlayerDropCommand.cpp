/*
 * Chooses between feeding a farm resident and dropping the carried item. Feeding is tried first
 * and has no falling check, so a resident that can be satisfied wins over a drop; a falling cat
 * keeps its item.
 */
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerDropCommand.h"

#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFarmResident.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void PlayerDropCommand::Execute()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player)
        return;
    if (player->PlayerFarmResident()->CanSatisfyFarmResident())
        player->PlayerFarmResident()->SatisfyFarmResident();
    else if (!player->PlayerMovement()->IsFalling())
        player->PlayerPicker()->Drop(false);
}
