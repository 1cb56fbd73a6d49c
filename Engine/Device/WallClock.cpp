/*
 * Gives local time and time since boot from the operating system, and counts a simulated clock's
 * whole seconds from its creation on another clock.
 */
#include "Engine/Device/WallClock.h"

#include <cmath>
#include <ctime>

namespace Engine {

std::int64_t SystemWallClock::LocalSeconds() const
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return unixEpochSeconds + static_cast<std::int64_t>(now) + local.tm_gmtoff;
}

std::int64_t SystemWallClock::SecondsSinceBoot() const
{
    timespec ts {};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec);
}

SimulatedWallClock::SimulatedWallClock(const Clock& realTime_, std::int64_t localAtStart)
    : realTime(realTime_)
    , start(realTime_.Seconds())
    , local(localAtStart)
{
}

std::int64_t SimulatedWallClock::Elapsed() const
{
    // floor rounds down where a bare cast would cut towards zero: 2.9 gives 2, and -0.5 would give
    // -1.
    return static_cast<std::int64_t>(std::floor(realTime.Seconds() - start));
}

} // namespace Engine
