/*
 * Registers the combat reference under its field name with the engine's type description.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"

void PlayerBrain::Describe(Engine::TypeBuilder<PlayerBrain>& type)
{
    type.Field("playerCombat", &PlayerBrain::playerCombat);
}
