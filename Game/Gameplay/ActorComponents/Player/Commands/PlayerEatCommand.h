/*
 * Declares the eat command, which overrides Cancel and the progress query because a meal outlasts
 * the Execute call.
 */
#pragma once

#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"

/// Eats the nearby food; long-running.
class PlayerEatCommand final : public CommandBase {
public:
    ::CommandId CommandId() const override { return ::CommandId::Eat; }
    void Execute() override;
    void Cancel() override;
    float GetExecutedTimePart() const override;
};
