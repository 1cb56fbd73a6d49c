#include "Game/GameStartUp.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Services/Services.h"
#include "Game/Kestrum/Utils/InternetUtils.h"

void StartGame(Engine::World& world)
{
    RegisterGameTypes();
    // The connectivity check probes what the services were told to; empty addresses fail at once.
    if (Engine::Services::Installed())
        Kestrum::InternetUtils::SetProbeAddresses(
            Engine::Services::Settings().primaryProbe, Engine::Services::Settings().secondaryProbe);
    world.Scenes().SetBuildList({"Scenes/Menu.scene.json", "Scenes/Game.scene.json"});
    world.Scenes().LoadScene(0);
}
