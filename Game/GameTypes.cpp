#include "Engine/Core/TypeBuilder.h"
#include "Game/GameStartUp.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Managers/Save/SaveManager.h"
#include "Game/System/SceneController.h"

// One line per described type of the game, by folder.
void RegisterGameTypes()
{
    // System/Managers
    Engine::TypeOf<Managers>();
    Engine::TypeOf<SaveManager>();
    // System
    Engine::TypeOf<SceneController>();
}
