/*
 * Turns a ColliderShape and its body settings into a Bullet rigid body and keeps the two in step.
 * Configuration setters store the new value and then run the stages that depend on it: ApplyMotion
 * for mass, flags and gravity, PushTransform for the pose, Readd for the world's lists and pairs.
 * Rebuild runs all three after making a new shape. The collider's pose and the Bullet transform
 * differ by shapeOffset, which PushTransform adds and SyncFromSimulation takes away. Bullet reads
 * vertex, index and height buffers in place, so they live in impl beside the shape that points at
 * them.
 */
#include "Engine/Physics/PhysicsBody.h"

#include "Engine/Physics/Detail/BulletGlue.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using Detail::FromBt;
using Detail::ToBt;

namespace {

// Floor for box half extents and for sphere and capsule radii, so a zero size or scale still gives
// a shape with some volume.
constexpr float MinExtent = 1e-4f;
constexpr float ConvexMargin = 0.04f;

std::unique_ptr<btCollisionShape> MakeBox(const ColliderShape& shape)
{
    const Vector3 half = Vector3::Max(shape.ScaledHalfExtents(), {MinExtent, MinExtent, MinExtent});
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // The margin sits inside the box; a thin wall needs a thinner one.
    box->setMargin(std::min(ConvexMargin, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& shape)
{
    const float radius = std::max(shape.ScaledRadius(), MinExtent);
    // Bullet wants the length of the middle part without its caps: height 2 and radius 0.5 give 1.
    // A height below the diameter gives 0, which leaves a sphere.
    const float cylinder = std::max(0.0f, shape.ScaledHeight() - 2 * radius);
    switch (shape.direction) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

std::unique_ptr<btCollisionShape> MakeMesh(const ColliderShape& shape, Detail::BodyImpl& impl)
{
    impl.meshVertices.clear();
    impl.meshIndices.clear();
    if (shape.mesh) {
        // Copied because the Bullet vertex array keeps pointers instead of its own data. The copy
        // stays unscaled; the shape's local scaling and ClosestOnMesh each apply the scale.
        impl.meshVertices = shape.mesh->vertices;
        const auto& indices = shape.mesh->indices;
        const std::size_t count = impl.meshVertices.size();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // A triangle with an index past the vertices is dropped whole, as Bullet would read
            // outside the buffer. With 4 vertices, the indices 0 1 2 0 1 9 leave one triangle. One
            // or two left-over indices at the end are ignored by the loop bound.
            if (indices[i] < count && indices[i + 1] < count && indices[i + 2] < count) {
                for (std::size_t k = 0; k < 3; ++k)
                    impl.meshIndices.push_back(static_cast<int>(indices[i + k]));
            }
        }
    }
    // Also taken for a missing mesh; the body then exists and can be configured but touches
    // nothing.
    if (impl.meshIndices.empty())
        return std::make_unique<btEmptyShape>();
    impl.meshArray = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(impl.meshIndices.size() / 3),
        impl.meshIndices.data(), static_cast<int>(3 * sizeof(int)), static_cast<int>(impl.meshVertices.size()),
        &impl.meshVertices[0].x, static_cast<int>(sizeof(Vector3)));
    auto mesh = std::make_unique<btBvhTriangleMeshShape>(impl.meshArray.get(), true);
    mesh->setLocalScaling(ToBt(shape.scale));
    return mesh;
}

std::unique_ptr<btCollisionShape> MakeTerrain(const ColliderShape& shape, Detail::BodyImpl& impl)
{
    impl.terrainHeights.clear();
    const HeightField* field = shape.terrain.get();
    if (!field || field->columns < 2 || field->rows < 2
        || field->heights.size() < static_cast<std::size_t>(field->columns) * static_cast<std::size_t>(field->rows))
        return std::make_unique<btEmptyShape>();
    const std::size_t count = static_cast<std::size_t>(field->columns) * static_cast<std::size_t>(field->rows);
    // Bullet keeps a pointer to these heights, so the vector must not grow or shrink while the
    // shape is in use.
    impl.terrainHeights.reserve(count);
    // The vertical scale is baked in here, which is why the local scaling below leaves y at 1. The
    // lowest and highest values taken next are then in final units.
    for (std::size_t i = 0; i < count; ++i)
        impl.terrainHeights.push_back(field->heights[i] * field->cellSize.y);
    const auto [low, high] = std::minmax_element(impl.terrainHeights.begin(), impl.terrainHeights.end());
    auto terrain = std::make_unique<btHeightfieldTerrainShape>(
        field->columns, field->rows, impl.terrainHeights.data(), *low, *high, 1, false);
    terrain->setLocalScaling(btVector3(field->cellSize.x, 1, field->cellSize.z));
    // The simulated grid is centred on its bounding box; ours starts at the collider's origin.
    impl.shapeOffset += Vector3 {static_cast<float>(field->columns - 1) * field->cellSize.x * 0.5f,
        (*low + *high) * 0.5f, static_cast<float>(field->rows - 1) * field->cellSize.z * 0.5f};
    return terrain;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, Detail::BodyImpl& impl)
{
    // Set afresh on each build because MakeTerrain adds to it; otherwise every rebuild of a
    // terrain would shift it further.
    impl.shapeOffset = shape.ScaledCenter();
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return MakeBox(shape);
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(shape.ScaledRadius(), MinExtent));
    case ColliderShape::Kind::Capsule:
        return MakeCapsule(shape);
    case ColliderShape::Kind::Mesh:
        return MakeMesh(shape, impl);
    case ColliderShape::Kind::Terrain:
        return MakeTerrain(shape, impl);
    }
    return std::make_unique<btEmptyShape>();
}

bool IsConcave(const ColliderShape& shape)
{
    return shape.kind == ColliderShape::Kind::Mesh || shape.kind == ColliderShape::Kind::Terrain;
}

/// Smallest distance from the shape's centre to its surface, which the swept test of fast bodies uses.
float InnerRadius(const ColliderShape& shape)
{
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        const Vector3 half = shape.ScaledHalfExtents();
        return std::min({half.x, half.y, half.z});
    }
    case ColliderShape::Kind::Sphere:
    case ColliderShape::Kind::Capsule:
        return shape.ScaledRadius();
    default:
        return 0;
    }
}

// Tests the corner and edge regions of the triangle in turn and returns from the first that holds
// p, leaving the face for last. With a (0,0,0), b (1,0,0), c (0,1,0) and p (0.5,-1,0): d1 is 0.5,
// d3 is -0.5 and vc is -1, so the edge ab answers with (0.5,0,0).
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c)
{
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Here p projects into the face, and va, vb and vc divided by their sum are the weights of a,
    // b and c.
    const float denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Checks every triangle, so the cost grows with the mesh. Squared distances suffice for comparing,
// and the first triangle wins a tie. With no triangles the point comes back unchanged.
Vector3 ClosestOnMesh(const Detail::BodyImpl& impl, Vector3 local, Vector3 scale)
{
    Vector3 best = local;
    float bestDistance = Infinity;
    for (std::size_t i = 0; i + 2 < impl.meshIndices.size(); i += 3) {
        const auto vertex = [&](std::size_t k) {
            return Vector3::Scale(impl.meshVertices[static_cast<std::size_t>(impl.meshIndices[i + k])], scale);
        };
        const Vector3 q = ClosestOnTriangle(local, vertex(0), vertex(1), vertex(2));
        const float distance = Vector3::SqrDistance(q, local);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = q;
        }
    }
    return best;
}

} // namespace

PhysicsBody::PhysicsBody(PhysicsWorld& world_, const BodyDesc& desc)
    : world(&world_)
    , id(0)
    , shape(desc.shape)
    , position(desc.position)
    , rotation(desc.rotation)
    , layer(desc.layer)
    , trigger(desc.trigger)
    , enabled(false)
    , motion(desc.motion)
    , mass(std::max(desc.mass, 1e-4f))
    , useGravity(desc.useGravity)
    , continuous(desc.continuous)
    , user(desc.user)
    , impl(std::make_unique<Detail::BodyImpl>())
{
    // Registration gives the id before anything else happens. The body starts as disabled so that
    // SetEnabled sees a change and adds it to the world; with desc.enabled false it stays out.
    id = world->Register(*this);
    Rebuild();
    SetEnabled(desc.enabled);
}

PhysicsBody::~PhysicsBody()
{
    // Bullet's world holds a raw pointer to the rigid body, so it must let go before impl is
    // destroyed.
    if (impl->inWorld)
        world->Impl().world.removeRigidBody(impl->body.get());
    world->Unregister(*this);
}

void PhysicsBody::Rebuild()
{
    // The new shape stays in a local until the body points at it. Storing it in impl at once would
    // free the old shape while the body still used it.
    auto newShape = MakeShape(shape, *impl);
    if (!impl->body) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, newShape.get());
        info.m_angularDamping = 0.05f;
        impl->body = std::make_unique<btRigidBody>(info);
        impl->body->setUserPointer(this);
    } else {
        impl->body->setCollisionShape(newShape.get());
    }
    impl->shape = std::move(newShape);
    // The order matters: ApplyMotion computes inertia from the stored shape, PushTransform uses
    // the new shapeOffset, and Readd then lets the world form its pairs from the final state.
    // During construction Readd does nothing, as the body is not in the world yet.
    ApplyMotion();
    PushTransform(true);
    Readd();
}

void PhysicsBody::ApplyMotion()
{
    btRigidBody& body = *impl->body;
    int flags = body.getCollisionFlags()
        & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT
            | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // The simulation cannot move a concave shape by contacts, so such a body is moved only by hand.
    const BodyMotion effective = motion == BodyMotion::Dynamic && IsConcave(shape) ? BodyMotion::Kinematic : motion;
    if (effective == BodyMotion::Dynamic) {
        btVector3 inertia(0, 0, 0);
        impl->shape->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
    } else {
        body.setMassProps(0, btVector3(0, 0, 0));
        flags |= effective == BodyMotion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                 : btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    // Must follow setMassProps, which sets Bullet's static flag for mass 0. Writing the flags
    // afterwards keeps a kinematic body from being marked static as well.
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    if (effective == BodyMotion::Dynamic && useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet turns this acceleration into a force using the current mass, so it comes after
        // setMassProps.
        body.setGravity(ToBt(world->Gravity()));
    } else {
        // Without this flag Bullet would give the body the world's gravity again when it is added
        // or when the world's gravity changes.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    const float inner = InnerRadius(shape);
    const bool sweep = effective == BodyMotion::Dynamic && continuous && inner > 0;
    // A threshold of 0 turns the sweep off. A sphere of radius 0.5 is swept once it moves more
    // than 0.25 in a step, using an inner sphere of 0.4.
    body.setCcdMotionThreshold(sweep ? inner * 0.5f : 0.0f);
    body.setCcdSweptSphereRadius(sweep ? inner * 0.8f : 0.0f);
    if (effective == BodyMotion::Static) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
}

void PhysicsBody::Readd()
{
    if (!impl->inWorld)
        return;
    btDiscreteDynamicsWorld& dynamics = world->Impl().world;
    // Removing and adding drops the broadphase pairs and files the body again as static or not,
    // which Bullet decides when adding.
    dynamics.removeRigidBody(impl->body.get());
    dynamics.addRigidBody(impl->body.get());
    // Adding a static body puts it to sleep in Bullet, so one that has since become movable must
    // be woken by force. The state also stops it from falling asleep at rest.
    if (!impl->body->isStaticObject())
        impl->body->forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsBody::PushTransform(bool teleport)
{
    btRigidBody& body = *impl->body;
    // Bullet centres the shape on its body, so the offset goes into the transform, turned with the
    // body: offset (1,0,0) under a quarter turn about y moves the centre along z.
    const btTransform transform(ToBt(rotation), ToBt(position + rotation * impl->shapeOffset));
    body.setWorldTransform(transform);
    // A kinematic body keeps its previous pose so that the step derives its velocity from the move.
    if (teleport || !body.isKinematicObject())
        body.setInterpolationWorldTransform(transform);
    // Refreshes the broadphase box, so queries made before the next step find the body at its new
    // place.
    if (impl->inWorld)
        world->Impl().world.updateSingleAabb(&body);
}

void PhysicsBody::SyncFromSimulation()
{
    const btTransform& transform = impl->body->getWorldTransform();
    // Rotation comes first because the position is found by removing the offset turned by the new
    // rotation.
    rotation = FromBt(transform.getRotation());
    position = FromBt(transform.getOrigin()) - rotation * impl->shapeOffset;
}

void PhysicsBody::SetShape(const ColliderShape& value)
{
    shape = value;
    Rebuild();
}

void PhysicsBody::SetPose(Vector3 newPosition, Quaternion newRotation)
{
    position = newPosition;
    rotation = newRotation;
    PushTransform(false);
}

void PhysicsBody::SetEnabled(bool value)
{
    if (value == enabled)
        return;
    enabled = value;
    btDiscreteDynamicsWorld& dynamics = world->Impl().world;
    if (!value) {
        // Pairs are ended while the body is still in the world, before Bullet's removal discards
        // its own record of them.
        world->EndPairsOf(*this);
        dynamics.removeRigidBody(impl->body.get());
        impl->inWorld = false;
        return;
    }
    btRigidBody& body = *impl->body;
    if (!body.isStaticOrKinematicObject()) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.clearForces();
    }
    impl->inWorld = true;
    dynamics.addRigidBody(&body);
    if (!body.isStaticObject())
        body.forceActivationState(DISABLE_DEACTIVATION);
    // Counts as a teleport because SetPose leaves a kinematic body's previous pose behind. Moved
    // from x 0 to x 10 while disabled, it would otherwise start with the velocity of a 10 unit
    // move in one step.
    PushTransform(true);
}

void PhysicsBody::SetTrigger(bool value)
{
    if (value == trigger)
        return;
    trigger = value;
    ApplyMotion();
    Readd();
}

void PhysicsBody::SetLayer(int value)
{
    if (value == layer)
        return;
    layer = value;
    // Contacts and pairs made under the old layer are dropped, so the world decides them anew.
    Readd();
}

void PhysicsBody::SetMotion(BodyMotion value)
{
    if (value == motion)
        return;
    motion = value;
    ApplyMotion();
    PushTransform(true);
    Readd();
}

void PhysicsBody::SetMass(float value)
{
    // Bullet takes mass 0 as immovable, so a dynamic body needs a mass above zero.
    mass = std::max(value, 1e-4f);
    ApplyMotion();
}

void PhysicsBody::SetUseGravity(bool value)
{
    useGravity = value;
    ApplyMotion();
}

Vector3 PhysicsBody::Velocity() const { return FromBt(impl->body->getLinearVelocity()); }

void PhysicsBody::SetVelocity(Vector3 value)
{
    // Ignored for static and kinematic bodies, which includes a mesh or terrain body set to
    // Dynamic, since ApplyMotion makes it kinematic.
    if (!impl->body->isStaticOrKinematicObject())
        impl->body->setLinearVelocity(ToBt(value));
}

Vector3 PhysicsBody::AngularVelocity() const { return FromBt(impl->body->getAngularVelocity()); }

void PhysicsBody::SetAngularVelocity(Vector3 value)
{
    if (!impl->body->isStaticOrKinematicObject())
        impl->body->setAngularVelocity(ToBt(value));
}

void PhysicsBody::AddVelocity(Vector3 change) { SetVelocity(Velocity() + change); }

Bounds PhysicsBody::WorldBounds() const
{
    btVector3 low, high;
    // Computed from the shape and not from the broadphase, so it also works while the body is
    // disabled.
    impl->shape->getAabb(impl->body->getWorldTransform(), low, high);
    const Vector3 lo = FromBt(low), hi = FromBt(high);
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

Vector3 PhysicsBody::ClosestPoint(Vector3 point) const
{
    const Quaternion inverse = Quaternion::Inverse(rotation);
    // Brings the point into the shape's own frame, where its centre is the origin and its axes are
    // straight. Cases that find the point inside leave result equal to local, and the last line
    // maps that back to the given point.
    const Vector3 local = inverse * (point - position) - impl->shapeOffset;
    Vector3 result = local;
    switch (shape.kind) {
    case ColliderShape::Kind::Box: {
        const Vector3 half = shape.ScaledHalfExtents();
        result = {Clamp(local.x, -half.x, half.x), Clamp(local.y, -half.y, half.y), Clamp(local.z, -half.z, half.z)};
        break;
    }
    case ColliderShape::Kind::Sphere: {
        const float radius = shape.ScaledRadius();
        if (local.SqrMagnitude() > radius * radius)
            result = local.Normalized() * radius;
        break;
    }
    case ColliderShape::Kind::Capsule: {
        const float radius = shape.ScaledRadius();
        const float half = std::max(0.0f, shape.ScaledHeight() * 0.5f - radius);
        Vector3 axis;
        axis[shape.direction] = 1;
        // The nearest point on the segment between the cap centres. For height 2, radius 0.5 and
        // the y axis, half is 0.5; local (3,0.2,0) gives spine (0,0.2,0) and the result
        // (0.5,0.2,0).
        const Vector3 spine = axis * Clamp(Vector3::Dot(local, axis), -half, half);
        const Vector3 away = local - spine;
        if (away.SqrMagnitude() > radius * radius)
            result = spine + away.Normalized() * radius;
        break;
    }
    case ColliderShape::Kind::Mesh:
        result = ClosestOnMesh(*impl, local, shape.scale);
        break;
    case ColliderShape::Kind::Terrain: {
        // Below the surface counts as inside; above it, the surface straight down (or at the nearest edge).
        const Vector3 grid = local + impl->shapeOffset - shape.center;
        const HeightField* field = shape.terrain.get();
        if (!field || field->columns < 2 || field->rows < 2)
            break;
        const float width = static_cast<float>(field->columns - 1) * field->cellSize.x;
        const float depth = static_cast<float>(field->rows - 1) * field->cellSize.z;
        const Vector3 clamped {Clamp(grid.x, 0.0f, width), grid.y, Clamp(grid.z, 0.0f, depth)};
        const float height = field->HeightAt(clamped.x, clamped.z);
        const bool inside = clamped.x == grid.x && clamped.z == grid.z && grid.y <= height;
        if (!inside)
            result = Vector3 {clamped.x, std::min(grid.y, height), clamped.z} - impl->shapeOffset + shape.center;
        break;
    }
    }
    return position + rotation * (result + impl->shapeOffset);
}

} // namespace Engine
