/*
 * Runs eating through PlayerEating, emptying the cat's mouth first. Progress is read from the same
 * component, and is 0 without a player.
 */
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerEatCommand.h"

#include "Game/Gameplay/ActorComponents/ActorPicker.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"

void PlayerEatCommand::Execute()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->PlayerEating()->HaveEatableNearFood())
        return;
    if (player->PlayerPicker()->HavePickedItem())
        player->PlayerPicker()->Drop(false);
    // Set before Eat, so that a callback fired during that call would still leave the flag false.
    // The callback captures this command, which must outlive the meal.
    isExecuting = true;
    player->PlayerEating()->Eat([this] { CompleteExecution(); });
}

void PlayerEatCommand::Cancel()
{
    isExecuting = false;
    if (Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance())
        player->PlayerEating()->CancelEat();
}

float PlayerEatCommand::GetExecutedTimePart() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player ? player->PlayerEating()->NormalizedEatTime() : 0.0f;
}
