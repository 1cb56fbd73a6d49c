/*
 * Declares a picker that works from its frame callback alone and keeps no state of its own.
 */
#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Collects the clews the cat comes near.
class PlayerClewPicker final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerClewPicker>&) { }

    // Nothing to set up: OnFrame looks up what it needs.
    void Initialize() override { }

private:
    void OnFrame() override;
};
