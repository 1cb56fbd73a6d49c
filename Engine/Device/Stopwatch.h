#pragma once

#include "Engine/Core/Clock.h"

namespace Engine {

/// Measures real time on a clock, by default the device's.
class Stopwatch {
public:
    Stopwatch();
    explicit Stopwatch(const Clock& clock);

    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return running; }
    /// Seconds counted while running.
    double ElapsedSeconds() const;
    double ElapsedMilliseconds() const { return ElapsedSeconds() * 1000.0; }

private:
    const Clock* clock;
    bool running = false;
    double startedAt = 0; ///< Clock reading at the last start.
    double banked = 0;    ///< Seconds from earlier runs.
};

} // namespace Engine
