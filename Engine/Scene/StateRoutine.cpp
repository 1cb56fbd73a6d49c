/*
 * Numbers each state change before starting its routine. If the routine's first step starts
 * another change, the number no longer matches, so the outer call stops its own routine and leaves
 * the newer handle alone.
 */
#include "Engine/Scene/StateRoutine.h"

#include <utility>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

void StateRoutine::Stop(Behaviour& owner)
{
    if (handle)
        owner.StopRoutine(handle);
    handle = {};
}

bool StateRoutine::Start(Behaviour& owner, Routine* routine)
{
    const unsigned change = ++changes;
    if (!routine)
        return true;
    RoutineHandle started = owner.StartRoutine(std::move(*routine));
    if (change != changes) {
        if (started)
            owner.StopRoutine(started);
        return false;
    }
    handle = started;
    return true;
}

} // namespace Engine
