/*
 * Declares the stealth command, whose cancel mask 4 | 8 = 12 names eating and drinking and no
 * other command.
 */
#pragma once

#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"

/// Switches stealth on or off.
class PlayerInvisibilityCommand final : public CommandBase {
public:
    ::CommandId CommandId() const override { return ::CommandId::Invisibility; }
    ::CommandId CancelMask() const override { return ::CommandId::Eat | ::CommandId::Drink; }
    void Execute() override;
};
