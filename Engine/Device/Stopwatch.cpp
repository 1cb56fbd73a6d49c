/*
 * Adds up the time of finished runs and, while running, the clock's distance from the last start.
 */
#include "Engine/Device/Stopwatch.h"

#include "Engine/Device/Device.h"

namespace Engine {

Stopwatch::Stopwatch()
    : clock(&Device::Clock())
{
}

Stopwatch::Stopwatch(const Engine::Clock& clock_)
    : clock(&clock_)
{
}

Stopwatch Stopwatch::StartNew()
{
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start()
{
    // A second Start leaves the running measurement as it is.
    if (running)
        return;
    running = true;
    startedAt = clock->Seconds();
}

void Stopwatch::Stop()
{
    if (!running)
        return;
    banked += clock->Seconds() - startedAt;
    running = false;
}

void Stopwatch::Reset()
{
    running = false;
    banked = 0;
}

void Stopwatch::Restart()
{
    Reset();
    Start();
}

// Started at 10, stopped at 13 and started again at 20, a reading at 22 gives 3 + 22 - 20 = 5.
double Stopwatch::ElapsedSeconds() const { return running ? banked + clock->Seconds() - startedAt : banked; }

} // namespace Engine
