/*
 * Keeps a list of local joint poses and turns it into matrices. Reset fills the list from the
 * skeleton's rest poses, BlendToward mixes another pose in, and ModelSpace chains the local
 * matrices down the hierarchy for SkinningPalette to build on.
 */
#include "Engine/Animation/Pose.h"

#include <algorithm>

namespace Engine {

Pose::Pose(const Skeleton& skeleton) { Reset(skeleton); }

void Pose::Reset(const Skeleton& skeleton)
{
    joints.clear();
    joints.reserve(skeleton.joints.size());
    for (const Skeleton::Joint& joint : skeleton.joints)
        joints.push_back(joint.rest);
}

void Pose::BlendToward(const Pose& other, float weight)
{
    if (weight <= 0)
        return;
    const std::size_t count = std::min(joints.size(), other.joints.size());
    for (std::size_t i = 0; i < count; ++i) {
        JointPose& joint = joints[i];
        const JointPose& target = other.joints[i];
        if (weight >= 1) {
            // Copying at full weight gives the target exactly, with no rounding from the
            // interpolation.
            joint = target;
            continue;
        }
        joint.position = Vector3::Lerp(joint.position, target.position, weight);
        joint.rotation = Quaternion::Slerp(joint.rotation, target.rotation, weight);
        joint.scale = Vector3::Lerp(joint.scale, target.scale, weight);
    }
}

Pose Pose::Blend(const Pose& a, const Pose& b, float weight)
{
    Pose result = a;
    result.BlendToward(b, weight);
    return result;
}

std::vector<Matrix4x4> Pose::ModelSpace(const Skeleton& skeleton) const
{
    std::vector<Matrix4x4> result(skeleton.joints.size());
    for (std::size_t i = 0; i < result.size(); ++i) {
        // A pose with fewer joints than the skeleton is completed with rest poses.
        const Matrix4x4 local = i < joints.size() ? joints[i].Matrix() : skeleton.joints[i].rest.Matrix();
        const int parent = skeleton.joints[i].parent;
        // This reads the parent's finished matrix, so a parent listed after its child would
        // contribute a matrix not yet computed.
        result[i] = parent >= 0 ? result[static_cast<std::size_t>(parent)] * local : local;
    }
    return result;
}

std::vector<Matrix4x4> Pose::SkinningPalette(const Skeleton& skeleton) const
{
    std::vector<Matrix4x4> palette = ModelSpace(skeleton);
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = palette[i] * skeleton.joints[i].inverseBind;
    return palette;
}

} // namespace Engine
