#pragma once

namespace Engine {

/// A source of real time in seconds. The application owns one and hands it to the world, so a
/// simulated clock plays exactly the same game as the system one.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since an arbitrary fixed start; never goes back.
    virtual double Seconds() const = 0;
};

/// The monotonic system clock.
class SystemClock final : public Clock {
public:
    double Seconds() const override;
};

/// A clock that moves only when told to, for play scripts and tests.
class SimulatedClock final : public Clock {
public:
    double Seconds() const override { return now; }
    void Advance(double seconds) { now += seconds; }
    void Set(double seconds) { now = seconds; }

private:
    double now = 0;
};

} // namespace Engine
