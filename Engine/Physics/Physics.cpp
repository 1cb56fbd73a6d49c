/*
 * Answers scene queries by running them on the PhysicsWorld of the current PhysicsSystem and
 * turning the bodies found into collider references. Casts and overlaps reach the world through
 * SyncedWorld, which syncs transforms first; bodies then become colliders through
 * Collider::FromBody. Layer and gravity calls go to the world without a sync, and ClosestPoint
 * asks the collider itself.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsSystem.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// Queries must get the world from here and not from Bodies() directly, or a collider moved since
// the last sync would be tested at its old pose.
PhysicsWorld& SyncedWorld()
{
    PhysicsSystem& system = PhysicsSystem::Current();
    system.SyncTransforms();
    return system.Bodies();
}

RaycastHit ToSceneHit(const BodyHit& hit)
{
    return {hit.point, hit.normal, hit.distance, Ref<Collider>(Collider::FromBody(hit.body))};
}

// Gives one entry per body, in the order the world returned them.
std::vector<Ref<Collider>> ToColliders(const std::vector<PhysicsBody*>& bodies)
{
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(bodies.size());
    for (PhysicsBody* body : bodies)
        colliders.emplace_back(Collider::FromBody(body));
    return colliders;
}

} // namespace

PhysicsLayers& Physics::Layers() { return PhysicsSystem::Current().Bodies().Layers(); }
int Physics::NameToLayer(std::string_view name) { return Layers().NameToLayer(name); }
const std::string& Physics::LayerToName(int layer) { return Layers().LayerToName(layer); }
Vector3 Physics::Gravity() { return PhysicsSystem::Current().Bodies().Gravity(); }
void Physics::SetGravity(Vector3 value) { PhysicsSystem::Current().Bodies().SetGravity(value); }
void Physics::SyncTransforms() { PhysicsSystem::Current().SyncTransforms(); }

bool Physics::Raycast(
    Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, std::uint32_t mask, QueryTriggers triggers)
{
    BodyHit found;
    const bool any = SyncedWorld().Raycast(origin, direction, found, maxDistance, mask, triggers);
    // Written on a miss too, so the caller's earlier contents are lost and the return value alone
    // tells whether the hit counts.
    hit = ToSceneHit(found);
    return any;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t mask, QueryTriggers triggers)
{
    BodyHit found;
    return SyncedWorld().Raycast(origin, direction, found, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(
    Vector3 origin, float radius, Vector3 direction, float maxDistance, std::uint32_t mask, QueryTriggers triggers)
{
    std::vector<RaycastHit> hits;
    SphereCastAll(hits, origin, radius, direction, maxDistance, mask, triggers);
    return hits;
}

void Physics::SphereCastAll(std::vector<RaycastHit>& hits, Vector3 origin, float radius, Vector3 direction,
    float maxDistance, std::uint32_t mask, QueryTriggers triggers)
{
    // The bodies' hits, kept between calls; queries run on the main thread only.
    static std::vector<BodyHit> found;
    SyncedWorld().SphereCastAll(found, origin, radius, direction, maxDistance, mask, triggers);
    // Old entries go even when nothing was met, so the list never mixes two queries.
    hits.clear();
    for (const BodyHit& hit : found)
        hits.push_back(ToSceneHit(hit));
}

std::vector<Ref<Collider>> Physics::OverlapSphere(
    Vector3 center, float radius, std::uint32_t mask, QueryTriggers triggers)
{
    return ToColliders(SyncedWorld().OverlapSphere(center, radius, mask, triggers));
}

std::vector<Ref<Collider>> Physics::OverlapBox(
    Vector3 center, Vector3 halfExtents, Quaternion rotation, std::uint32_t mask, QueryTriggers triggers)
{
    return ToColliders(SyncedWorld().OverlapBox(center, halfExtents, rotation, mask, triggers));
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
    Quaternion rotation, std::uint32_t mask, QueryTriggers triggers)
{
    std::array<PhysicsBody*, 64> found {};
    // The world gets a span of this size, which bounds both the stack buffer and the caller's
    // slots: 100 slots give room for 64 bodies, 10 slots for 10. The loop below relies on count
    // staying within it.
    const std::size_t room = std::min(results.size(), found.size());
    const int count = SyncedWorld().OverlapBox(
        center, halfExtents, rotation, std::span<PhysicsBody*>(found.data(), room), mask, triggers);
    for (int i = 0; i < count; ++i)
        results[static_cast<std::size_t>(i)] = Ref<Collider>(Collider::FromBody(found[static_cast<std::size_t>(i)]));
    return count;
}

Vector3 Physics::ClosestPoint(Vector3 point, const Collider& collider) { return collider.ClosestPoint(point); }

} // namespace Engine
