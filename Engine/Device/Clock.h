#pragma once

#include <cstdint>

namespace Engine {

/// Where the engine reads the time of day and real time from. The application hands one in, so
/// that play tests run on a simulated clock and give the same results every time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Whole seconds of local wall-clock time counted from 00:00 on 1 January of year 1. Moves with
    /// time-zone and daylight-saving changes and with the user setting the clock.
    virtual std::int64_t LocalSeconds() const = 0;
    /// Whole seconds since the device booted, deep sleep included.
    virtual std::int64_t SecondsSinceBoot() const = 0;
    /// Seconds of real time from an arbitrary start; never goes back.
    virtual double MonotonicSeconds() const = 0;
};

/// The operating system's clocks.
class SystemClock final : public Clock {
public:
    std::int64_t LocalSeconds() const override;
    std::int64_t SecondsSinceBoot() const override;
    double MonotonicSeconds() const override;
};

/// A clock that moves only when told to.
class SimulatedClock final : public Clock {
public:
    /// Seconds from year 1 to 1970, for turning a Unix time into LocalSeconds.
    static constexpr std::int64_t UnixEpochSeconds = 62135596800;

    explicit SimulatedClock(std::int64_t localSeconds = UnixEpochSeconds)
        : local(localSeconds)
    {
    }

    std::int64_t LocalSeconds() const override { return local + static_cast<std::int64_t>(elapsed); }
    std::int64_t SecondsSinceBoot() const override { return static_cast<std::int64_t>(elapsed); }
    double MonotonicSeconds() const override { return elapsed; }

    /// Moves every reading forward; negative values are ignored.
    void Advance(double seconds)
    {
        if (seconds > 0)
            elapsed += seconds;
    }
    /// Sets the wall clock, as a user changing the device's time would; real time goes on.
    void SetLocalSeconds(std::int64_t seconds) { local = seconds - static_cast<std::int64_t>(elapsed); }

private:
    std::int64_t local;
    double elapsed = 0; ///< Seconds since the clock was made.
};

} // namespace Engine
