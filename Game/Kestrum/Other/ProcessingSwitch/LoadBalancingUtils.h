#pragma once

#include <cstdint>

namespace Kestrum {

/// Spreads per-frame work over frames, assuming 30 frames per second.
class LoadBalancingUtils {
public:
    /// True on one frame in every duration × 30 (at least every frame), staggered by elemIndex.
    static bool ByFrames(int elemIndex, float duration);
    /// Frames in an interval of duration seconds: 30 × duration cut to a whole number, at least 1.
    static std::int64_t FramePeriod(float duration);
};

} // namespace Kestrum
