#pragma once

#include "Game/Gameplay/ActorComponents/Player/Commands/CommandId.h"

/// An action the player asks of the cat. The brain decides from CommandId, CancelMask and
/// CanForceRun whether it may run; a long-running command is executing until CompleteExecution
/// or Cancel.
class CommandBase {
public:
    virtual ~CommandBase() = default;

    virtual ::CommandId CommandId() const { return commandId; }
    /// The running commands this one interrupts.
    virtual ::CommandId CancelMask() const { return ::CommandId::None; }
    /// May run beside whatever runs.
    virtual bool CanForceRun() const { return false; }
    virtual void Execute() = 0;
    virtual void Cancel() { isExecuting = false; }
    virtual void CompleteExecution() { isExecuting = false; }
    /// The part of the work done, 0 to 1.
    virtual float GetExecutedTimePart() const { return 0; }

    bool IsExecuting() const { return isExecuting; }

protected:
    bool isExecuting = false;

private:
    ::CommandId commandId = ::CommandId::None; ///< Nothing sets it: each command overrides CommandId.
};
