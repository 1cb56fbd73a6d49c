#pragma once

#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"

/// Hands the carried item to a farm resident that wants it, or drops it.
class PlayerDropCommand final : public CommandBase {
public:
    ::CommandId CommandId() const override { return ::CommandId::Drop; }
    void Execute() override;
};
