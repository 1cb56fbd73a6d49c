#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"

void PlayerCombat::Describe(Engine::TypeBuilder<PlayerCombat>& type) { static_cast<void>(type); }
