#pragma once

#include <cstdint>

namespace Kestrum {

/// The device's clocks in whole seconds, and splitters of seconds for display.
class TimeUtils {
public:
    enum class TimeType : int {
        System = 0,   ///< Local wall-clock time, counted from 00:00 on 1 January of year 1.
        FromBoot = 1, ///< Time since the device booted.
    };

    /// Whole seconds of the chosen clock; 0 for an unknown kind. Saved stamps pass System.
    static std::int64_t GetDeviceTime(TimeType timeType = TimeType::FromBoot);

    static void SecondsToHMS(std::int64_t secondsInput, int& hours, int& minutes, int& seconds);
    /// Whole hours are dropped.
    static void SecondsToMS(std::int64_t secondsInput, int& minutes, int& seconds);
    static void SecondsToMS(float secondsInput, int& minutes, int& seconds);
};

} // namespace Kestrum
