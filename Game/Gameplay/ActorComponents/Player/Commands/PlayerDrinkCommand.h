/*
 * Declares the drink command, which overrides Cancel and the progress query because drinking goes
 * on after Execute returns.
 */
#pragma once

#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"

/// Drinks at the nearby water; long-running.
class PlayerDrinkCommand final : public CommandBase {
public:
    ::CommandId CommandId() const override { return ::CommandId::Drink; }
    void Execute() override;
    void Cancel() override;
    float GetExecutedTimePart() const override;
};
