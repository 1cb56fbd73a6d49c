#include "Engine/Core/TypeBuilder.h"
#include "Game/GameStartUp.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"
#include "Game/Kestrum/Graphics/Effects/Rotator_XYZ.h"
#include "Game/Kestrum/Other/ColliderEvents.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitchUpdater.h"
#include "Game/Kestrum/Other/SelfDestroy.h"
#include "Game/Kestrum/Other/TextureScroll.h"
#include "Game/Kestrum/Other/TriggerEvents.h"
#include "Game/Kestrum/Tools/Timer.h"
#include "Game/Kestrum/UI/Bar.h"
#include "Game/Kestrum/UI/InputRect.h"

// One line per described type of the game, by folder.
void RegisterGameTypes()
{
    // Kestrum
    Engine::TypeOf<ColliderEvents>();
    Engine::TypeOf<TriggerEvents>();
    Engine::TypeOf<SelfDestroy>();
    Engine::TypeOf<Kestrum::TextureScroll>();
    Engine::TypeOf<ProcessingSwitch>();
    Engine::TypeOf<ProcessingSwitchUpdater>();
    Engine::TypeOf<Kestrum::Timer>();
    Engine::TypeOf<Kestrum::UI::Bar>();
    Engine::TypeOf<Kestrum::UI::InputRect>();
    Engine::TypeOf<Rotator_XYZ>();

    // Gameplay
    Engine::TypeOf<PlayerCamera>();
}
