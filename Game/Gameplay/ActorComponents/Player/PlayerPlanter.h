#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Plants vegetables in the gardens.
class PlayerPlanter final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerPlanter>&) { }

    void Initialize() override { }
};
