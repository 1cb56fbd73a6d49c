#include "Game/Kestrum/Other/ProcessingSwitch/LoadBalancingUtils.h"

#include "Engine/Core/Time.h"

namespace Kestrum {

std::int64_t LoadBalancingUtils::FramePeriod(float duration)
{
    const auto period = static_cast<std::int64_t>(duration * 30);
    // The minimum of 1 keeps the modulo in ByFrames from dividing by zero.
    return period < 1 ? 1 : period;
}

bool LoadBalancingUtils::ByFrames(int elemIndex, float duration)
{
    const std::int64_t period = FramePeriod(duration);
    // With a duration of 0.5 the period is 15, so index 17 is due on frames 2, 17 and 32.
    return elemIndex % period == Engine::Time::FrameCount() % period;
}

} // namespace Kestrum
