#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// The cat's family: its members, their places and their meals.
class PlayerFamilyController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerFamilyController>&) { }

    void Initialize() override { }
    /// Gives one nearby free food to the member that needs it most.
    void Eat() { }
    /// Sends every member into stealth with the cat.
    void Invisibility() { }
    /// Brings every member out of stealth.
    void CancelInvisibility() { }
};
