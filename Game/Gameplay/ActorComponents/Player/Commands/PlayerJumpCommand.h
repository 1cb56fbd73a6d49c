/*
 * Identifies the jump to the command system by its id and a cancel mask that joins Eat and Drink.
 */
#pragma once

#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"

/// Jumps, under the movement's own conditions.
class PlayerJumpCommand final : public CommandBase {
public:
    ::CommandId CommandId() const override { return ::CommandId::Jump; }
    ::CommandId CancelMask() const override { return ::CommandId::Eat | ::CommandId::Drink; }
    void Execute() override;
};
