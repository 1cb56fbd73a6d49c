#pragma once

#include "Game/Gameplay/ActorComponents/Player/Commands/CommandBase.h"

/// Gives one nearby food to the family member that needs it most.
class FamilyEatCommand final : public CommandBase {
public:
    ::CommandId CommandId() const override { return ::CommandId::FamilyEat; }
    bool CanForceRun() const override { return true; }
    void Execute() override;
};
