#pragma once

#include <vector>

#include "Engine/Animation/Skeleton.h"

namespace Engine {

/// One local pose per joint of a skeleton.
class Pose {
public:
    Pose() = default;
    /// The skeleton at rest.
    explicit Pose(const Skeleton& skeleton);
    /// Back to the skeleton at rest, keeping the room already taken.
    void Reset(const Skeleton& skeleton);

    std::vector<JointPose> joints;

    /// Moves this pose toward other by weight (0 keeps this, 1 gives other): positions and scales
    /// linearly, rotations by slerp the short way. Poses of different sizes blend their common joints.
    void BlendToward(const Pose& other, float weight);
    static Pose Blend(const Pose& a, const Pose& b, float weight);

    /// Each joint's matrix in model space; joints must list parents first.
    std::vector<Matrix4x4> ModelSpace(const Skeleton& skeleton) const;
    /// The skinning matrices (model space of the posed joint times its inverse bind), one per
    /// joint: identity for every joint at rest.
    std::vector<Matrix4x4> SkinningPalette(const Skeleton& skeleton) const;
};

} // namespace Engine
