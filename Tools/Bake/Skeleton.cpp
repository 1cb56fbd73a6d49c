/*
 * Turns local joint rotations into model-space transforms and back. Solve walks the joints once
 * and relies on parents standing before their children. Rest rotations are identity, so plain
 * differences of rest positions serve as local offsets. Pose arrays must match the joints in
 * number and order, as RestPose makes them.
 */
#include "Tools/Bake/Skeleton.h"

namespace Bake {

using Engine::Quaternion;
using Engine::Vector3;

int Skeleton::Find(const std::string& name) const
{
    for (size_t i = 0; i < joints.size(); ++i)
        if (joints[i].name == name)
            return static_cast<int>(i);
    // Callers must test for -1 before using the result as an index.
    return -1;
}

Pose Skeleton::RestPose() const
{
    Pose pose;
    pose.rotation.assign(joints.size(), Quaternion::Identity());
    pose.scale.assign(joints.size(), Vector3::One());
    return pose;
}

Vector3 Skeleton::LocalOffset(int joint) const
{
    const Joint& j = joints[static_cast<size_t>(joint)];
    return j.parent < 0 ? j.rest : j.rest - joints[static_cast<size_t>(j.parent)].rest;
}

PoseWorld Skeleton::Solve(const Pose& pose) const
{
    PoseWorld world;
    world.rotation.resize(joints.size());
    world.position.resize(joints.size());
    world.scale = pose.scale;
    for (size_t i = 0; i < joints.size(); ++i) {
        const int parent = joints[i].parent;
        if (parent < 0) {
            world.rotation[i] = pose.rotation[i];
            world.position[i] = joints[i].rest + pose.rootOffset;
            continue;
        }
        const size_t p = static_cast<size_t>(parent);
        // Normalizing at each joint keeps rounding errors from building up down a long chain.
        world.rotation[i] = (world.rotation[p] * pose.rotation[i]).Normalized();
        world.position[i] = world.position[p] + world.rotation[p] * LocalOffset(static_cast<int>(i));
    }
    return world;
}

void Skeleton::SetWorldRotation(Pose& pose, const PoseWorld& solved, int joint, Quaternion world) const
{
    const int parent = joints[static_cast<size_t>(joint)].parent;
    const Quaternion parentWorld = parent < 0 ? Quaternion::Identity() : solved.rotation[static_cast<size_t>(parent)];
    // Solve computes world = parent * local, so local = inverse(parent) * world. The solved pose
    // is left as it was, so run Solve again before setting a child of this joint.
    pose.rotation[static_cast<size_t>(joint)] = (Quaternion::Inverse(parentWorld) * world).Normalized();
}

} // namespace Bake
