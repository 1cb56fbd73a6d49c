#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

/// Local pose of one joint relative to its parent.
struct JointPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    Matrix4x4 Matrix() const { return Matrix4x4::TRS(position, rotation, scale); }
};

/// The joints of a model, parents before children, with their rest poses and the inverse bind
/// matrices (model space to joint space) that the skinned mesh was bound with.
class Skeleton {
public:
    struct Joint {
        std::string name;
        int parent = -1; ///< Index of the parent joint, -1 for a root of the skeleton.
        JointPose rest;
        Matrix4x4 inverseBind;
    };

    std::vector<Joint> joints;

    int JointCount() const { return static_cast<int>(joints.size()); }
    /// The index of the joint with that name, or -1.
    int Find(std::string_view name) const;
};

} // namespace Engine
