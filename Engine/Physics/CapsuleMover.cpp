/*
 * Moves an upright capsule through the Bullet world by sweeps and records what it touched. Move
 * pushes the capsule out of overlaps, then MoveOnce raises it, slides it sideways and lowers it;
 * if a step up does not end on walkable ground, the move is run again without stepping. The passes
 * share position, flags and hits, and the kinematic body receives the pose only at the end. The
 * grounded state from one Move decides whether the next may step up or snap down.
 */
#include "Engine/Physics/CapsuleMover.h"

#include "Engine/Physics/Detail/BulletGlue.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using Detail::BodyOf;
using Detail::FromBt;
using Detail::ToBt;

namespace {

constexpr int SlideIterations = 4;
constexpr int DepenetrationIterations = 4;
// Compared squared against squared lengths, and as it stands against the dot product of a sweep
// hit.
constexpr float Tiny = 1e-6f;
/// A surface whose normal rises less than this is a wall, not something underneath.
constexpr float BelowThreshold = 1e-3f;

/// Accepts what a character stands on or bumps into: solid, other than itself, on a colliding layer.
bool Blocks(const PhysicsBody* other, const PhysicsBody& self, const PhysicsLayers& layers)
{
    return other && other != &self && !other->IsTrigger() && layers.Collides(self.Layer(), other->Layer());
}

struct MoverSweepCallback final : btCollisionWorld::ConvexResultCallback {
    const PhysicsBody& self;
    const PhysicsLayers& layers;
    btVector3 direction;
    btVector3 hitNormal {0, 0, 0};
    btVector3 hitPoint {0, 0, 0};
    const btCollisionObject* hitObject = nullptr;

    MoverSweepCallback(const PhysicsBody& self_, const PhysicsLayers& layers_, btVector3 direction_)
        : self(self_)
        , layers(layers_)
        , direction(direction_)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Blocks(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self, layers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        btVector3 normal = normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface met from its far side, or one the move leaves, does not stop it.
        if (normal.dot(direction) > -Tiny)
            return m_closestHitFraction;
        // Lowering the fraction makes later candidates come nearer to count, so the stored hit
        // ends up as the closest one accepted.
        m_closestHitFraction = result.m_hitFraction;
        hitNormal = normal.normalized();
        hitPoint = result.m_hitPointLocal;
        hitObject = result.m_hitCollisionObject;
        return result.m_hitFraction;
    }
};

struct SurfaceRayCallback final : btCollisionWorld::ClosestRayResultCallback {
    const PhysicsBody& self;
    const PhysicsLayers& layers;

    SurfaceRayCallback(
        const btVector3& from, const btVector3& to, const PhysicsBody& self_, const PhysicsLayers& layers_)
        : ClosestRayResultCallback(from, to)
        , self(self_)
        , layers(layers_)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Blocks(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self, layers);
    }
};

// Gathers one push vector from all contacts of the probe, keeping the strongest value on each axis
// separately.
struct PenetrationCallback final : btCollisionWorld::ContactResultCallback {
    const PhysicsBody& self;
    const PhysicsLayers& layers;
    const btCollisionObject* probe;
    Vector3 push;
    bool any = false;

    PenetrationCallback(const PhysicsBody& self_, const PhysicsLayers& layers_, const btCollisionObject* probe_)
        : self(self_)
        , layers(layers_)
        , probe(probe_)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Blocks(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), self, layers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
        const btCollisionObjectWrapper*, int, int) override
    {
        const float depth = -point.getDistance();
        if (depth <= 1e-4f)
            return 0;
        // Bullet's normal points from the second object toward the first, so it is flipped when
        // the probe is second; the push then always leads the probe outward.
        const Vector3 normal = FromBt(point.m_normalWorldOnB) * (first->getCollisionObject() == probe ? 1.0f : -1.0f);
        // Of several contacts pushing the same way, the deepest decides.
        for (int axis = 0; axis < 3; ++axis) {
            // Two floor contacts 0.02 and 0.03 deep push up by 0.03, not 0.05, while a wall
            // contact can still fill the x axis.
            const float along = normal[axis] * depth;
            if (std::fabs(along) > std::fabs(push[axis]))
                push[axis] = along;
        }
        any = true;
        return 0;
    }
};

} // namespace

CapsuleMover::CapsuleMover(PhysicsWorld& world_, Vector3 position_, int layer)
    : world(&world_)
    , position(position_)
{
    BodyDesc desc;
    desc.shape = ColliderShape::Capsule(radius, height, 1, center);
    desc.position = position;
    desc.layer = layer;
    desc.motion = BodyMotion::Kinematic;
    body = world->CreateBody(desc);
}

CapsuleMover::~CapsuleMover() = default;

void CapsuleMover::SetRadius(float value)
{
    radius = std::max(value, 1e-3f);
    RebuildShape();
}

void CapsuleMover::SetHeight(float value)
{
    // Stored as given; RebuildShape, Cast and Depenetrate raise it to at least twice the radius,
    // so 0.6 with a radius of 0.5 acts as 1.
    height = value;
    RebuildShape();
}

void CapsuleMover::SetCenter(Vector3 value)
{
    center = value;
    RebuildShape();
}

void CapsuleMover::SetSlopeLimit(float degrees) { slopeLimit = Clamp(degrees, 0.0f, 180.0f); }

void CapsuleMover::SetPose(Vector3 newPosition, Quaternion newRotation)
{
    position = newPosition;
    rotation = newRotation;
    RebuildShape();
}

bool CapsuleMover::Enabled() const { return body->Enabled(); }

void CapsuleMover::SetEnabled(bool value)
{
    // The pose goes first so that a body being enabled appears where the mover now stands.
    PushPose();
    body->SetEnabled(value);
}

void CapsuleMover::RebuildShape()
{
    // The capsule stays upright however its object turns; only its centre follows the rotation.
    ColliderShape shape = ColliderShape::Capsule(radius, std::max(height, 2 * radius), 1, rotation * center);
    const ColliderShape& old = body->Shape();
    // Turning changes the shape only when the centre is off the origin, so most of the cost of a
    // pose change is avoided for a centred capsule.
    if (old.radius != shape.radius || old.height != shape.height || !old.center.ExactlyEquals(shape.center))
        body->SetShape(shape);
    PushPose();
}

// RebuildShape has already turned the centre, so giving the body the rotation as well would apply
// it twice.
void CapsuleMover::PushPose() { body->SetPose(position, Quaternion::Identity()); }

Vector3 CapsuleMover::CapsuleCenter() const { return position + rotation * center; }

// At a limit of 45 degrees the bound is about 0.707: a 30 degree slope (0.866) passes and a 60
// degree one (0.5) does not. The small slack admits a slope exactly at the limit.
bool CapsuleMover::Walkable(Vector3 normal) const { return normal.y >= std::cos(slopeLimit * Deg2Rad) - 1e-5f; }

std::uint32_t CapsuleMover::Move(Vector3 displacement)
{
    hits.clear();
    flags = CollisionFlags::None;
    lastMotion = Vector3::Zero();
    // A refused move still clears hits, flags and lastMotion, but leaves position and grounded as
    // they were.
    if (!body->Enabled() || !displacement.IsFinite())
        return flags;
    // This runs before start is taken, so the push survives a retry and is not counted in
    // lastMotion.
    Depenetrate();
    const Vector3 start = position;
    const bool wasGrounded = grounded;
    if (!MoveOnce(displacement, wasGrounded, true)) {
        // The abandoned attempt must leave no trace, or its contacts would be reported along with
        // those of the second one.
        position = start;
        hits.clear();
        flags = CollisionFlags::None;
        MoveOnce(displacement, wasGrounded, false);
    }
    // Clamping before lastMotion is computed makes lastMotion the distance really covered.
    position = worldBounds.ClosestPoint(position);
    grounded = (flags & CollisionFlags::Below) != 0;
    lastMotion = position - start;
    PushPose();
    return flags;
}

bool CapsuleMover::MoveOnce(Vector3 displacement, bool wasGrounded, bool allowStep)
{
    const Vector3 lateral {displacement.x, 0, displacement.z};
    const bool walking = lateral.SqrMagnitude() > Tiny * Tiny;
    // Stepping needs ground from the previous move, sideways motion and no upward motion, so a
    // jump cannot climb a ledge this way.
    const float wantedStep = allowStep && wasGrounded && walking && displacement.y <= 0 ? stepOffset : 0.0f;
    const float rise = std::max(displacement.y, 0.0f);
    const float step = RisePass(rise, wantedStep);
    SidePass(lateral);
    // Walking on ground keeps to it going downhill; a jump does not.
    const float snap = wasGrounded && displacement.y <= 0 ? stepOffset : 0.0f;
    // The height gained by stepping is added to the fall. With y = -0.1 and a step of 0.3 the fall
    // is 0.4, a net drop of 0.1 if nothing is underneath.
    const bool onWalkable = FallPass(std::max(-displacement.y, 0.0f) + step, snap);
    return step <= 0 || onWalkable;
}

float CapsuleMover::RisePass(float rise, float step)
{
    if (rise + step <= 0)
        return 0;
    const Sweep sweep = Cast(Vector3::Up(), rise + step);
    position += Vector3::Up() * sweep.travel;
    // A hit within the requested rise is a bumped head; one farther up only shortens the step and
    // sets no flag.
    if (sweep.hit && sweep.travel < rise + skinWidth) {
        flags |= CollisionFlags::Above;
        Report(sweep, Vector3::Up(), rise);
    }
    return std::max(0.0f, sweep.travel - rise);
}

void CapsuleMover::SidePass(Vector3 lateral)
{
    Vector3 remaining = lateral;
    for (int i = 0; i < SlideIterations && remaining.SqrMagnitude() > Tiny * Tiny; ++i) {
        const float length = remaining.Magnitude();
        const Vector3 direction = remaining / length;
        const Sweep sweep = Cast(direction, length);
        position += direction * sweep.travel;
        if (!sweep.hit)
            return;
        Report(sweep, direction, length);
        Vector3 rest = direction * (length - sweep.travel);
        // A walkable slope turns the rest of the move uphill; anything steeper is treated as an
        // upright wall, so sideways motion cannot climb it.
        if (Walkable(sweep.normal)) {
            rest = Vector3::ProjectOnPlane(rest, sweep.normal);
        } else {
            flags |= CollisionFlags::Sides;
            const Vector3 wall = Vector3 {sweep.normal.x, 0, sweep.normal.z}.Normalized();
            if (wall == Vector3::Zero())
                return;
            // Only the part going into the wall is removed: (1, 0, 1) against a wall facing (-1,
            // 0, 0) leaves (0, 0, 1).
            rest -= wall * Vector3::Dot(rest, wall);
        }
        // Stopping once the slide no longer goes forward keeps the capsule from being turned back
        // in a corner.
        if (Vector3::Dot(rest, lateral) <= 0)
            return;
        remaining = rest;
    }
}

bool CapsuleMover::FallPass(float fall, float snap)
{
    const Sweep sweep = Cast(Vector3::Down(), fall + snap);
    const bool walkable = sweep.hit && Walkable(SurfaceNormal(sweep));
    // Ground found only within the snap range counts if it is walkable; otherwise the capsule
    // falls by fall alone and the snap is dropped.
    if (!sweep.hit || (sweep.travel > fall && !walkable)) {
        position += Vector3::Down() * fall;
        return false;
    }
    position += Vector3::Down() * sweep.travel;
    Report(sweep, Vector3::Down(), fall);
    if (sweep.normal.y > BelowThreshold)
        flags |= CollisionFlags::Below;
    if (walkable)
        return true;
    // An unwalkable hit gets here only with travel no greater than fall, so the remainder never
    // points up.
    return SlideDown(Vector3::ProjectOnPlane(Vector3::Down() * (fall - sweep.travel), sweep.normal));
}

// Spends the rest of a fall along steep surfaces and returns true once it meets walkable ground;
// it ends early when nothing is left to go down.
bool CapsuleMover::SlideDown(Vector3 rest)
{
    for (int i = 0; i < SlideIterations && rest.SqrMagnitude() > Tiny * Tiny && rest.y < 0; ++i) {
        const float length = rest.Magnitude();
        const Vector3 direction = rest / length;
        const Sweep sweep = Cast(direction, length);
        position += direction * sweep.travel;
        if (!sweep.hit)
            return false;
        Report(sweep, direction, length);
        if (sweep.normal.y > BelowThreshold)
            flags |= CollisionFlags::Below;
        else
            flags |= CollisionFlags::Sides;
        if (Walkable(SurfaceNormal(sweep)))
            return true;
        rest = Vector3::ProjectOnPlane(direction * (length - sweep.travel), sweep.normal);
    }
    return false;
}

// Sweeps the capsule along a direction, which must have unit length, and returns how far it may
// go; the position is left to the caller.
CapsuleMover::Sweep CapsuleMover::Cast(Vector3 direction, float distance) const
{
    Sweep sweep;
    sweep.travel = distance;
    const float reach = distance + skinWidth;
    const float capsuleRadius = radius;
    // Bullet takes the length between the cap centres: height 2 with radius 0.5 gives 1.
    const float cylinder = std::max(0.0f, std::max(height, 2 * radius) - 2 * radius);
    btCapsuleShape shape(capsuleRadius, cylinder);
    const Vector3 from = CapsuleCenter();
    const btTransform start(btQuaternion::getIdentity(), ToBt(from));
    const btTransform end(btQuaternion::getIdentity(), ToBt(from + direction * reach));
    MoverSweepCallback callback(*body, world->Layers(), ToBt(direction));
    world->Impl().world.convexSweepTest(&shape, start, end, callback);
    if (!callback.hitObject)
        return sweep;
    sweep.hit = true;
    // The sweep looks skinWidth too far and backs off by as much, which keeps a gap. For a skin of
    // 0.1 and a distance of 1, a surface 0.6 ahead allows 0.5; one nearer than the skin allows 0,
    // never a backward move.
    sweep.travel = Clamp(callback.m_closestHitFraction * reach - skinWidth, 0.0f, distance);
    sweep.point = FromBt(callback.hitPoint);
    sweep.normal = FromBt(callback.hitNormal);
    sweep.other = BodyOf(callback.hitObject);
    return sweep;
}

Vector3 CapsuleMover::SurfaceNormal(const Sweep& sweep) const
{
    // A ray just beyond the contact, away from the capsule's axis, finds the face the capsule is
    // reaching onto; on a plain surface that is the contact's own.
    const Vector3 axis = CapsuleCenter();
    const Vector3 outward = Vector3 {sweep.point.x - axis.x, 0, sweep.point.z - axis.z}.Normalized() * 0.02f;
    const btVector3 from = ToBt(sweep.point + outward + Vector3::Up() * 0.05f);
    const btVector3 to = ToBt(sweep.point + outward + Vector3::Down() * 0.05f);
    SurfaceRayCallback callback(from, to, *body, world->Layers());
    world->Impl().world.rayTest(from, to, callback);
    // A ray that misses or meets another body says nothing about this contact, so the sweep's own
    // normal is used.
    if (callback.hasHit() && BodyOf(callback.m_collisionObject) == sweep.other)
        return FromBt(callback.m_hitNormalWorld).Normalized();
    return sweep.normal;
}

void CapsuleMover::Depenetrate()
{
    const float cylinder = std::max(0.0f, std::max(height, 2 * radius) - 2 * radius);
    btCapsuleShape shape(radius, cylinder);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    // One push can lead into another overlap, so the test repeats from the new position, up to the
    // iteration limit.
    for (int i = 0; i < DepenetrationIterations; ++i) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(CapsuleCenter())));
        PenetrationCallback callback(*body, world->Layers(), &probe);
        // The mover's own body still stands at its old pose here; Blocks leaves it out, so the
        // probe does not collide with it.
        world->Impl().world.contactTest(&probe, callback);
        if (!callback.any)
            return;
        position += callback.push;
    }
}

void CapsuleMover::Report(const Sweep& sweep, Vector3 direction, float length)
{
    // The length is what the pass asked for, not what was travelled, and leaves out any step or
    // snap distance.
    hits.push_back({sweep.other, sweep.point, sweep.normal, direction, length});
}

} // namespace Engine
