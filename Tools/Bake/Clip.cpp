/*
 * Turns a time into a pose by blending the two stored frames on either side of it.
 */
#include "Tools/Bake/Clip.h"

#include <algorithm>
#include <cmath>

namespace Bake {

Pose Clip::Sample(float time) const
{
    if (frames.size() < 2)
        return frames.front();
    const float at = std::clamp(time * fps, 0.0f, static_cast<float>(frames.size() - 1));
    // Stopping at the last frame but one keeps i + 1 in range: with 31 frames at 30 fps, time 1
    // gives i 29 and t 1.
    const size_t i = std::min(static_cast<size_t>(at), frames.size() - 2);
    const float t = at - static_cast<float>(i);
    const Pose& a = frames[i];
    const Pose& b = frames[i + 1];
    Pose pose = a;
    for (size_t j = 0; j < a.rotation.size(); ++j) {
        pose.rotation[j] = Engine::Quaternion::SlerpUnclamped(a.rotation[j], b.rotation[j], t);
        pose.scale[j] = Engine::Vector3::LerpUnclamped(a.scale[j], b.scale[j], t);
    }
    pose.rootOffset = Engine::Vector3::LerpUnclamped(a.rootOffset, b.rootOffset, t);
    return pose;
}

} // namespace Bake
