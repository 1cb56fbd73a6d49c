#pragma once

#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <cmath>
#include <memory>
#include <vector>

namespace PhysicsFixtures {

using namespace Engine;

inline std::unique_ptr<PhysicsBody> MakeBody(PhysicsWorld& world, ColliderShape shape, Vector3 position,
    BodyMotion motion = BodyMotion::Static, bool trigger = false, Quaternion rotation = Quaternion::Identity())
{
    BodyDesc desc;
    desc.shape = std::move(shape);
    desc.position = position;
    desc.rotation = rotation;
    desc.motion = motion;
    desc.trigger = trigger;
    return world.CreateBody(desc);
}

/// A 200 x 200 slab whose top face is at y = 0.
inline std::unique_ptr<PhysicsBody> MakeGround(PhysicsWorld& world)
{
    return MakeBody(world, ColliderShape::Box({200, 1, 200}), {0, -0.5f, 0});
}

/// A flat square mesh at height y, 40 wide, centred on the origin.
inline std::shared_ptr<TriangleMesh> FlatMesh(float y)
{
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-20, y, -20}, {20, y, -20}, {20, y, 20}, {-20, y, 20}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

/// A ramp that starts at ground level at z = startZ and rises toward +z at `degrees`, 10 wide and 20 long.
inline std::shared_ptr<TriangleMesh> RampMesh(float startZ, float degrees)
{
    const float length = 20;
    const float rise = length * std::tan(degrees * 3.14159265f / 180);
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-5, 0, startZ}, {5, 0, startZ}, {5, rise, startZ + length}, {-5, rise, startZ + length}};
    mesh->indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

/// A flat terrain grid of 11 x 11 samples, 4 units apart, whose surface is at height y; it spans
/// (-20, -20) to (20, 20).
inline std::shared_ptr<HeightField> FlatField(float y)
{
    auto field = std::make_shared<HeightField>();
    field->columns = 11;
    field->rows = 11;
    field->cellSize = {4, 1, 4};
    field->heights.assign(121, y);
    return field;
}

} // namespace PhysicsFixtures
