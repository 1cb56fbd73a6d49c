#pragma once

#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"

/// Lies the cat down to sleep; long-running.
class PlayerSleepCommand final : public CommandBase {
public:
    ::CommandId CommandId() const override { return ::CommandId::Sleep; }
    void Execute() override;
    bool ReadyToAutoSleep() const;
};
