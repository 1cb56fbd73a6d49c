#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Clock.h"

namespace Engine {

float Time::Delta() { return inPhysicsStep ? FixedDelta() : delta; }

float Time::UnscaledDelta() { return unscaledDelta; }

void Time::SetScale(float value) { scale = value > 0 ? value : 0; }

void Time::Reset(const Clock& source)
{
    clock = &source;
    startSeconds = lastSeconds = source.Seconds();
    scale = 1;
    delta = unscaledDelta = 0;
    gameTime = unscaledTime = realTime = physicsTime = 0;
    frameCount = -1;
    inPhysicsStep = false;
}

void Time::BeginFrame()
{
    ++frameCount;
    if (!clock)
        return;
    const double now = clock->Seconds();
    // The first frame has no duration: it starts the clock.
    const double elapsed = frameCount == 0 ? 0.0 : std::max(0.0, now - lastSeconds);
    lastSeconds = now;
    realTime = now - startSeconds;
    unscaledDelta = static_cast<float>(std::min(elapsed, static_cast<double>(MaxDelta())));
    delta = scale == 0 ? 0.0f : unscaledDelta * scale;
    unscaledTime += unscaledDelta;
    gameTime += delta;
}

bool Time::PhysicsStepDue()
{
    // Compared in double so that many small frames never lose a step to rounding.
    return physicsTime + FixedDelta() <= gameTime + 1e-9;
}

void Time::BeginPhysicsStep()
{
    physicsTime += FixedDelta();
    inPhysicsStep = true;
}

void Time::EndPhysicsStep() { inPhysicsStep = false; }

} // namespace Engine
