#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Shows the effect of a level-up.
class PlayerLevelUpEffectController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerLevelUpEffectController>&) { }

    void Initialize() override { }
};
