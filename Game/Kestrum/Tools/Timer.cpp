/*
 * Counts down from an interval to zero in steps supplied by the caller, with the starting value
 * applied only by the first Update.
 */
#include "Game/Kestrum/Tools/Timer.h"

#include <limits>

#include "Engine/Math/MathUtils.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

namespace Kestrum {

void Timer::Describe(Engine::TypeBuilder<Timer>& type)
{
    type.Enum<StartState>("StartState", {{StartState::Full, "Full"}, {StartState::Elapsed, "Elapsed"}});
    type.Field("interval", &Timer::interval);
    type.Field("timeLeft", &Timer::timeLeft, ReadonlyInspectorAttribute {});
    type.Field("startState", &Timer::startState);
    type.Field("IsPaused", &Timer::isPaused);
}

Timer::Timer(float interval_, StartState startState_)
    : interval(interval_)
    , startState(startState_)
{
}

void Timer::Update(float deltaTime)
{
    if (firstPass) {
        timeLeft = startState == StartState::Elapsed ? 0 : interval;
        firstPass = false;
    }
    if (isPaused || timeLeft <= 0)
        return;
    timeLeft = Engine::Clamp(timeLeft - deltaTime, minimum, std::numeric_limits<float>::max());
}

void Timer::Restart()
{
    timeLeft = interval;
    isPaused = false;
    // Restart stands in for the first pass; otherwise the next Update would reload the start state
    // and, with Elapsed, drop the full interval back to 0.
    firstPass = false;
}

} // namespace Kestrum
