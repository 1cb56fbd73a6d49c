#pragma once

#include <algorithm>
#include <cmath>

#include "Tools/Bake/Animator.h"

namespace Bake {

/// Follows one paw through a gait while the body moves at the clip's speed: while the paw bears
/// weight it must stay where it was put down. Returns the farthest it strays, in model units.
inline float WorstSlide(const Clip& clip, const Skeleton& skeleton, int paw, float duty, float phase)
{
    const float speed = Animator::ClipSpeed(clip);
    const float duration = clip.Duration();
    float worst = 0;
    Engine::Vector3 planted;
    bool first = true;
    for (int i = 0; i <= 200; ++i) {
        const float s = duty * (0.05f + 0.9f * static_cast<float>(i) / 200.0f);
        float t = (s - phase) * duration;
        t -= std::floor(t / duration) * duration;
        const Engine::Vector3 world
            = skeleton.Solve(clip.Sample(t)).position[static_cast<size_t>(paw)] + Engine::Vector3(0, 0, speed * t);
        if (first) {
            planted = world;
            first = false;
        }
        // Where the loop wraps inside a stance the body has gone one stride further.
        Engine::Vector3 d = world - planted;
        d.z -= std::round(d.z / clip.stride) * clip.stride;
        worst = std::max(worst, d.Magnitude());
    }
    return worst;
}

} // namespace Bake
