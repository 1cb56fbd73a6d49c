#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Bake {

struct Joint {
    std::string name;
    int parent = -1;      ///< Index of a joint listed earlier, or -1 for the root.
    Engine::Vector3 rest; ///< Model-space position in the rest pose; rest rotations are identity.
};

/// Local rotations (and scales) per joint plus the root's offset from its rest position.
struct Pose {
    std::vector<Engine::Quaternion> rotation;
    std::vector<Engine::Vector3> scale;
    Engine::Vector3 rootOffset;
};

/// World transforms of every joint for one pose.
struct PoseWorld {
    std::vector<Engine::Quaternion> rotation;
    std::vector<Engine::Vector3> position;
    std::vector<Engine::Vector3> scale; ///< Own scale only: scale does not pass to children.
};

/// A tree of joints with parents before children.
class Skeleton {
public:
    std::vector<Joint> joints;

    int Find(const std::string& name) const;
    Pose RestPose() const;
    PoseWorld Solve(const Pose& pose) const;
    /// The joint's rest offset from its parent (its local translation).
    Engine::Vector3 LocalOffset(int joint) const;
    /// Sets a joint's local rotation so its world rotation becomes world, given the parents' pose.
    void SetWorldRotation(Pose& pose, const PoseWorld& solved, int joint, Engine::Quaternion world) const;
};

} // namespace Bake
