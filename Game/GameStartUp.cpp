#include "Game/GameStartUp.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"

void StartGame(Engine::World& world)
{
    RegisterGameTypes();
    world.Scenes().SetBuildList({"Scenes/Menu.scene.json", "Scenes/Game.scene.json"});
    world.Scenes().LoadScene(0);
}
