#pragma once

#include <string>
#include <vector>

#include "Tools/Bake/Skeleton.h"

namespace Bake {

/// An animation sampled at a fixed rate. A looping clip's last frame equals its first.
struct Clip {
    std::string name;
    bool loop = false;
    float fps = 30;
    std::vector<Pose> frames;
    float stride = 0; ///< For a gait: the distance the body moves in one loop, so feet stay planted.

    float Duration() const { return frames.size() < 2 ? 0 : static_cast<float>(frames.size() - 1) / fps; }
    /// The pose at a time, blending neighbouring frames as a player of the file would (linear
    /// translations, spherical rotations).
    Pose Sample(float time) const;
};

} // namespace Bake
