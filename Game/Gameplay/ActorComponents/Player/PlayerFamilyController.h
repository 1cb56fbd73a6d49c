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
    /// Every member can lie down now; true without a family.
    bool FamilyCanSleep() const { return true; }
    /// Sends every member to sleep beside the cat.
    void Sleep() { }
    /// Wakes every member.
    void AwakeFamily() { }
};
