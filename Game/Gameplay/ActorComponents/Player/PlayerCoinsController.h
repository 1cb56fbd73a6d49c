#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Collects the coins the cat touches, and pays the reward for finding every clew.
class PlayerCoinsController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerCoinsController>&) { }

    void Initialize() override;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnClewPick();
};
