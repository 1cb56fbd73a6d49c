/*
 * Starts a sleep through the current player's sleep controller, or leaves the command idle when
 * sleeping is not possible.
 */
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerSleepCommand.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerSleepController.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void PlayerSleepCommand::Execute()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->PlayerSleepController()->CanSleep())
        return;
    // Set before Sleep, so that a callback arriving at once ends a command already marked as
    // running.
    isExecuting = true;
    player->PlayerSleepController()->Sleep([this] { CompleteExecution(); });
}

bool PlayerSleepCommand::ReadyToAutoSleep() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player && player->PlayerSleepController()->ReadyToAutoSleep();
}
