#pragma once

#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// Sits the cat down and lies it down when it stands idle.
class PlayerIdleController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    /// The values of the animator's "IdleType".
    enum class IdleAnimationId {
        Standart = 0,
        Sitting = 1,
        Rest = 2,
        Sleep = 3,
    };

    static void Describe(Engine::TypeBuilder<PlayerIdleController>&) { }

    void Initialize() override { }
    /// The variant last written to "IdleType".
    IdleAnimationId CurIdleType() const { return curIdleType; }

private:
    IdleAnimationId curIdleType = IdleAnimationId::Standart;
};
