#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Hands carried food to the farm residents that want it.
class PlayerFarmResident final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerFarmResident>&) { }

    void Initialize() override { }
    bool CanSatisfyFarmResident() const { return false; }
    void SatisfyFarmResident() { }
};
