#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"

class ActorCombat;

/// Attacks the target in the attack box and turns the cat toward it.
class PlayerAttackCommand final : public CommandBase {
public:
    ::CommandId CommandId() const override { return ::CommandId::Attack; }
    ::CommandId CancelMask() const override { return ::CommandId::Eat | ::CommandId::Drink; }
    void Execute() override;
    /// Stops the turn and completes: the attack animation has ended.
    void CancelRotate();

private:
    /// Turns the cat toward the target's position at the start, at most rotationSpeed degrees a second.
    Engine::Routine Rotate(Engine::Ref<ActorCombat> target);

    Engine::RoutineHandle rotateRoutine; ///< The running turn, on the movement component.
};
