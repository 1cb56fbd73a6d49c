/*
 * Runs drinking through PlayerEating, which does the work and reports the end through a callback.
 * The callback captures this command, so the command must outlive the drink.
 */
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerDrinkCommand.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void PlayerDrinkCommand::Execute()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->PlayerEating()->CanDrink())
        return;
    player->PlayerEating()->Drink([this] { CompleteExecution(); });
    isExecuting = true;
}

void PlayerDrinkCommand::Cancel()
{
    // The flag is cleared even when the player is gone; only the call to CancelDrink needs one.
    isExecuting = false;
    if (Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance())
        player->PlayerEating()->CancelDrink();
}

float PlayerDrinkCommand::GetExecutedTimePart() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player ? player->PlayerEating()->NormalizedDrinkTime() : 0.0f;
}
