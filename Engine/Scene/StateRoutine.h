#pragma once

#include "Engine/Core/Routine.h"

namespace Engine {

class Behaviour;

/// The one routine that drives a behaviour's current state. A state change stops it and starts
/// the next state's routine, whose first step runs at once and may change the state again: the
/// latest change owns the routine, and a routine whose change was overtaken is stopped.
class StateRoutine {
public:
    /// Stops the running routine, if any.
    void Stop(Behaviour& owner);
    /// Begins a state change and starts routine (none: the state has no routine) on owner. False
    /// when the routine's first step already made a later change, which then owns the routine.
    bool Start(Behaviour& owner, Routine* routine);

    explicit operator bool() const { return static_cast<bool>(handle); }

private:
    RoutineHandle handle;
    unsigned changes = 0; ///< counts the changes begun, so that only the latest keeps its routine
};

} // namespace Engine
