/*
 * Reads the device clocks and splits a number of seconds into parts for display. The splitters are
 * pure arithmetic and do not depend on which clock the seconds came from.
 */
#include "Game/Kestrum/Utils/TimeUtils.h"

#include <cmath>

#include "Engine/Device/Device.h"

namespace Kestrum {

std::int64_t TimeUtils::GetDeviceTime(TimeType timeType)
{
    switch (timeType) {
    case TimeType::System:
        return Engine::Device::WallClock().LocalSeconds();
    case TimeType::FromBoot:
        return Engine::Device::WallClock().SecondsSinceBoot();
    }
    return 0;
}

// 3725 seconds make 62 whole minutes and 5 seconds, then 1 hour and 2 minutes. Hours are not
// wrapped at 24.
void TimeUtils::SecondsToHMS(std::int64_t secondsInput, int& hours, int& minutes, int& seconds)
{
    const std::int64_t totalMinutes = secondsInput / 60;
    seconds = static_cast<int>(secondsInput % 60);
    hours = static_cast<int>(totalMinutes / 60);
    minutes = static_cast<int>(totalMinutes % 60);
}

// 3725 seconds give 2 minutes and 5 seconds, without the hour.
void TimeUtils::SecondsToMS(std::int64_t secondsInput, int& minutes, int& seconds)
{
    minutes = static_cast<int>((secondsInput / 60) % 60);
    seconds = static_cast<int>(secondsInput % 60);
}

// Fractions are cut off, not rounded: 125.7 gives 2 minutes and 5 seconds.
void TimeUtils::SecondsToMS(float secondsInput, int& minutes, int& seconds)
{
    minutes = static_cast<int>(static_cast<std::int64_t>(secondsInput / 60) % 60);
    seconds = static_cast<int>(std::fmod(secondsInput, 60.0f));
}

} // namespace Kestrum
