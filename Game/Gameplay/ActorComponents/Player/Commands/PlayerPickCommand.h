/*
 * Gives the pick command its id and the same Eat and Drink cancel mask that the jump command has.
 */
#pragma once

#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"

/// Picks up the nearest pickable item.
class PlayerPickCommand final : public CommandBase {
public:
    ::CommandId CommandId() const override { return ::CommandId::Pick; }
    ::CommandId CancelMask() const override { return ::CommandId::Eat | ::CommandId::Drink; }
    void Execute() override;
};
