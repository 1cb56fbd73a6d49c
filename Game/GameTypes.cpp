#include "Engine/Core/TypeBuilder.h"
#include "Game/GameStartUp.h"

// One line per described type of the game, by folder.
void RegisterGameTypes() { }
