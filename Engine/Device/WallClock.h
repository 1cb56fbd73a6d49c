#pragma once

#include <cstdint>

#include "Engine/Core/Clock.h"

namespace Engine {

/// The device's time of day and time since boot. The application hands one in, so that play tests
/// run on simulated time and give the same results every time.
class WallClock {
public:
    /// Seconds from year 1 to 1970, for turning a Unix time into LocalSeconds.
    static constexpr std::int64_t unixEpochSeconds = 62135596800;

    virtual ~WallClock() = default;

    /// Whole seconds of local wall-clock time counted from 00:00 on 1 January of year 1. Moves with
    /// time-zone and daylight-saving changes and with the user setting the clock.
    virtual std::int64_t LocalSeconds() const = 0;
    /// Whole seconds since the device booted, deep sleep included.
    virtual std::int64_t SecondsSinceBoot() const = 0;
};

/// The operating system's clocks.
class SystemWallClock final : public WallClock {
public:
    std::int64_t LocalSeconds() const override;
    std::int64_t SecondsSinceBoot() const override;
};

/// A wall clock that runs with a (simulated) real-time clock from a chosen local time.
class SimulatedWallClock final : public WallClock {
public:
    explicit SimulatedWallClock(const Clock& realTime, std::int64_t localAtStart = unixEpochSeconds);

    std::int64_t LocalSeconds() const override { return local + Elapsed(); }
    std::int64_t SecondsSinceBoot() const override { return Elapsed(); }
    /// Sets the time of day, as a user changing the device's clock would.
    void SetLocalSeconds(std::int64_t seconds) { local = seconds - Elapsed(); }

private:
    std::int64_t Elapsed() const;

    const Clock& realTime;
    double start;       ///< The real-time clock's reading when this clock was made.
    std::int64_t local; ///< Local seconds at `start`.
};

} // namespace Engine
