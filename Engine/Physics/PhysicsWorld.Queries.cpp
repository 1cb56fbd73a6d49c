/*
 * Answers ray, sphere sweep and overlap queries on the Bullet world. Each query carries a filter
 * that Bullet consults before the exact shape test, so unwanted layers and triggers are dropped
 * early. Rays and sweeps are first cut to the bounds of the world, and the fractions Bullet
 * returns are turned back into lengths. Results with several bodies are sorted, so their order
 * does not depend on how Bullet visits them. The sphere sweep works in scratch lists owned by the
 * world, so two sweeps must not run on one world at the same time.
 */
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Detail/BulletGlue.h"
#include "Engine/Physics/PhysicsBody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace Engine {

using Detail::BodyOf;
using Detail::FromBt;
using Detail::ToBt;

namespace {

/// Rays start this far behind their origin, so that one starting exactly on a surface still meets it.
constexpr float RayBackoff = 1e-3f;
/// Queries longer than this are cut to it; the simulation needs finite ends.
constexpr float LongestQuery = 1e6f;
/// Shapes nearer than this count as touching in overlap tests.
constexpr float TouchTolerance = 1e-4f;

struct QueryFilter {
    std::uint32_t mask;
    QueryTriggers triggers;

    bool Accepts(const PhysicsBody* body) const
    {
        // Collision objects without a PhysicsBody are refused, so the callbacks below normally see
        // only bodies.
        return body && (mask & PhysicsLayers::MaskOf(body->Layer())) != 0
            && !(body->IsTrigger() && triggers == QueryTriggers::Ignore);
    }
    bool Accepts(const btBroadphaseProxy* proxy) const
    {
        return Accepts(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
};

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    QueryFilter filter;
    RayCallback(const btVector3& from, const btVector3& to, QueryFilter filter_)
        : ClosestRayResultCallback(from, to)
        , filter(filter_)
    {
        // The default convex cast misses a box whose face lies within a hair of the ray's start.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    // Replaces Bullet's own group and mask test with the layer mask and trigger rule.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
};

/// Collects the bodies that touch a query shape; each body once.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    std::span<PhysicsBody*> buffer; ///< Fixed buffer, or empty when `list` is used.
    std::vector<PhysicsBody*>* list = nullptr;
    int count = 0;

    explicit OverlapCallback(QueryFilter filter_)
        : filter(filter_)
    {
        // Lets Bullet report pairs that are slightly apart; by default it would want them to
        // touch.
        m_closestDistanceThreshold = TouchTolerance;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
        const btCollisionObjectWrapper* second, int, int) override
    {
        // The probe can arrive as either object and has no body, so whichever side has one is the
        // body found.
        PhysicsBody* body = BodyOf(first->getCollisionObject());
        if (!body)
            body = BodyOf(second->getCollisionObject());
        if (!body || point.getDistance() > TouchTolerance)
            return 0;
        if (list) {
            if (std::find(list->begin(), list->end(), body) == list->end())
                list->push_back(body);
            return 0;
        }
        // Only the entries written so far are compared; the rest of the caller's buffer may hold
        // old pointers.
        const auto used = buffer.first(static_cast<std::size_t>(count));
        // Once the buffer is full, further bodies are dropped. With two slots and three bodies,
        // the two that Bullet met first are kept, not the two with the lowest ids.
        if (count < static_cast<int>(buffer.size()) && std::find(used.begin(), used.end(), body) == used.end())
            buffer[static_cast<std::size_t>(count++)] = body;
        return 0;
    }
};

/// Keeps the nearest hit of every body met by a sweep.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    // Refers to the caller's list, which must outlive the callback.
    std::vector<std::pair<PhysicsBody*, BodyHit>>& hits; ///< Emptied first.

    SweepCallback(QueryFilter filter_, std::vector<std::pair<PhysicsBody*, BodyHit>>& hits_)
        : filter(filter_)
        , hits(hits_)
    {
        hits.clear();
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        PhysicsBody* body = BodyOf(result.m_hitCollisionObject);
        if (!body)
            return 1;
        // Bullet may give the normal in the hit object's own space; the object's rotation then
        // brings it into world space.
        const btVector3 normal = normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Here `distance` holds the fraction of the sweep, from 0 to 1. SphereCastAll multiplies
        // it by the length afterwards.
        BodyHit hit {FromBt(result.m_hitPointLocal), FromBt(normal).Normalized(), result.m_hitFraction, body};
        // One body can be reported several times, for instance by different parts of its shape.
        // Fractions 0.6 and then 0.4 leave the hit at 0.4.
        auto found = std::find_if(hits.begin(), hits.end(), [body](const auto& entry) { return entry.first == body; });
        if (found == hits.end())
            hits.emplace_back(body, hit);
        else if (hit.distance < found->second.distance)
            found->second = hit;
        // Returning the whole length keeps the sweep going past this hit.
        return 1;
    }
};

/// Shortens a query to where it leaves the bounds of everything in the world, so that a long ray does not
/// walk the cells of a terrain far past its edge. Negative when the query cannot meet anything.
float ClipToWorld(const btDiscreteDynamicsWorld& world, Vector3 origin, Vector3 unit, float length, float radius)
{
    btVector3 low, high;
    world.getBroadphase()->getBroadphaseAabb(low, high);
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        // The bounds grow by the query's radius plus one unit, so shapes at the very edge are not
        // cut off.
        const float lo = low[axis] - radius - 1, hi = high[axis] + radius + 1;
        // A direction parallel to this pair of planes never crosses them, and dividing by it would
        // blow up. The origin must then lie between them already.
        if (std::fabs(unit[axis]) < 1e-12f) {
            if (origin[axis] < lo || origin[axis] > hi)
                return -1;
            continue;
        }
        // Distances at which the line crosses the two planes. With lo -11, hi 11, origin -20 and
        // direction +1 they are 9 and 31: a query of length 100 is cut to 31, while one of length
        // 5 ends before 9 and misses.
        float t0 = (lo - origin[axis]) / unit[axis];
        float t1 = (hi - origin[axis]) / unit[axis];
        // A negative direction meets the high plane first.
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // Only the far end is shortened; the start stays at the origin, so distances need no
    // correction.
    return enter <= leave ? leave : -1;
}

void SortHits(std::vector<BodyHit>& hits)
{
    std::sort(hits.begin(), hits.end(), [](const BodyHit& a, const BodyHit& b) {
        // The id breaks ties, which are common because every body overlapped at the start has
        // distance 0.
        return a.distance != b.distance ? a.distance < b.distance : a.body->Id() < b.body->Id();
    });
}

void SortBodies(std::span<PhysicsBody*> bodies)
{
    std::sort(
        bodies.begin(), bodies.end(), [](const PhysicsBody* a, const PhysicsBody* b) { return a->Id() < b->Id(); });
}

} // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, BodyHit& hit, float maxDistance, std::uint32_t mask,
    QueryTriggers triggers) const
{
    // Reset first, so that an early return leaves an empty hit.
    hit = {};
    const Vector3 unit = direction.Normalized();
    // The negated comparison also rejects NaN, which `maxDistance < 0` would let through.
    if (unit == Vector3::Zero() || !(maxDistance >= 0) || !origin.IsFinite())
        return false;
    const float length = ClipToWorld(impl->world, origin, unit, std::min(maxDistance, LongestQuery), 0);
    if (length < 0)
        return false;
    const btVector3 from = ToBt(origin - unit * RayBackoff);
    const btVector3 to = ToBt(origin + unit * length);
    RayCallback callback(from, to, {mask, triggers});
    impl->world.rayTest(from, to, callback);
    if (!callback.hasHit())
        return false;
    hit.point = FromBt(callback.m_hitPointWorld);
    hit.normal = FromBt(callback.m_hitNormalWorld).Normalized();
    // The fraction spans the backoff as well, so it is scaled by the full length and the backoff
    // is taken off. For length 10 and a wall 5 away, 5.001 / 10.001 * 10.001 - 0.001 gives 5. A
    // surface just behind the origin would come out below zero and is raised to 0.
    hit.distance = std::max(0.0f, callback.m_closestHitFraction * (length + RayBackoff) - RayBackoff);
    hit.body = BodyOf(callback.m_collisionObject);
    return hit.body != nullptr;
}

std::vector<BodyHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
    std::uint32_t mask, QueryTriggers triggers) const
{
    std::vector<BodyHit> hits;
    SphereCastAll(hits, origin, radius, direction, maxDistance, mask, triggers);
    return hits;
}

void PhysicsWorld::SphereCastAll(std::vector<BodyHit>& hits, Vector3 origin, float radius, Vector3 direction,
    float maxDistance, std::uint32_t mask, QueryTriggers triggers) const
{
    hits.clear();
    const Vector3 unit = direction.Normalized();
    // A zero radius is refused here, while OverlapSphere accepts it.
    if (unit == Vector3::Zero() || !(maxDistance >= 0) || !(radius > 0) || !origin.IsFinite())
        return;
    // A path that misses the world's bounds becomes length 0: the overlap test below still runs,
    // but the sweep is skipped.
    const float length
        = std::max(0.0f, ClipToWorld(impl->world, origin, unit, std::min(maxDistance, LongestQuery), radius));
    // Bodies the sphere already overlaps are hit at once; the sweep cannot see those reliably.
    std::vector<PhysicsBody*>& start = impl->queryBodies;
    // OverlapSphere appends, so bodies of an earlier query would otherwise be reported again.
    start.clear();
    OverlapSphere(start, origin, radius, mask, triggers);
    // No real contact point is known for these, so the sphere's centre stands in for it.
    for (PhysicsBody* body : start)
        hits.push_back({origin, -unit, 0, body});
    if (length > 0) {
        btSphereShape sphere(radius);
        const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
        const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
        SweepCallback callback({mask, triggers}, impl->sweepHits);
        impl->world.convexSweepTest(&sphere, from, to, callback);
        for (auto& [body, hit] : callback.hits) {
            // Already listed at distance 0; a second entry would break the rule of one hit per
            // body.
            if (std::find(start.begin(), start.end(), body) != start.end())
                continue;
            // From fraction to length: 0.25 of a sweep of 8 is 2.
            hit.distance *= length;
            hits.push_back(hit);
        }
    }
    SortHits(hits);
}

std::vector<PhysicsBody*> PhysicsWorld::OverlapSphere(
    Vector3 center, float radius, std::uint32_t mask, QueryTriggers triggers) const
{
    std::vector<PhysicsBody*> bodies;
    OverlapSphere(bodies, center, radius, mask, triggers);
    return bodies;
}

void PhysicsWorld::OverlapSphere(
    std::vector<PhysicsBody*>& bodies, Vector3 center, float radius, std::uint32_t mask, QueryTriggers triggers) const
{
    // Bad input, NaN included, leaves the caller's list as it was.
    if (!(radius >= 0) || !center.IsFinite())
        return;
    // A zero radius becomes a tiny sphere, so the call works as a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world; contactTest only compares it with what is there.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback callback({mask, triggers});
    callback.list = &bodies;
    impl->world.contactTest(&probe, callback);
    SortBodies(bodies);
}

namespace {

// A box shape and the object that points at it, kept together for one query. A copy's object would
// still point at the first box, so use it where it was made.
struct BoxProbe {
    btBoxShape box;
    btCollisionObject object;

    BoxProbe(Vector3 center, Vector3 halfExtents, Quaternion rotation)
        : box(ToBt(Vector3::Max(halfExtents, {1e-4f, 1e-4f, 1e-4f})))
    {
        const Vector3 half = Vector3::Max(halfExtents, {1e-4f, 1e-4f, 1e-4f});
        // Bullet takes the margin out of the half extents, so a thin box needs a smaller one. Half
        // extents (1, 0.1, 1) give 0.02, and (1, 1, 1) gives the upper limit of 0.04.
        box.setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
        object.setCollisionShape(&box);
        object.setWorldTransform(btTransform(ToBt(rotation), ToBt(center)));
    }
};

} // namespace

std::vector<PhysicsBody*> PhysicsWorld::OverlapBox(
    Vector3 center, Vector3 halfExtents, Quaternion rotation, std::uint32_t mask, QueryTriggers triggers) const
{
    std::vector<PhysicsBody*> bodies;
    if (!center.IsFinite() || !halfExtents.IsFinite())
        return bodies;
    BoxProbe probe(center, halfExtents, rotation);
    OverlapCallback callback({mask, triggers});
    callback.list = &bodies;
    impl->world.contactTest(&probe.object, callback);
    SortBodies(bodies);
    return bodies;
}

int PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<PhysicsBody*> results,
    std::uint32_t mask, QueryTriggers triggers) const
{
    // With no room for results the world is not searched at all.
    if (results.empty() || !center.IsFinite() || !halfExtents.IsFinite())
        return 0;
    BoxProbe probe(center, halfExtents, rotation);
    OverlapCallback callback({mask, triggers});
    callback.buffer = results;
    impl->world.contactTest(&probe.object, callback);
    // Sorts only the part that was written; slots past the count keep their old contents.
    SortBodies(results.first(static_cast<std::size_t>(callback.count)));
    return callback.count;
}

} // namespace Engine
