/*
 * Answers each reading with a fresh call to the operating system and keeps no state between calls.
 */
#include "Engine/Device/Clock.h"

#include <ctime>

namespace Engine {

std::int64_t SystemClock::LocalSeconds() const
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // tm_gmtoff is the local zone's offset east of UTC in seconds, so at UTC+2 it adds 7200.
    return SimulatedClock::UnixEpochSeconds + static_cast<std::int64_t>(now) + local.tm_gmtoff;
}

std::int64_t SystemClock::SecondsSinceBoot() const
{
    timespec ts {};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec);
}

double SystemClock::MonotonicSeconds() const
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

} // namespace Engine
