#pragma once

#include "Engine/Math/MathUtils.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class PhysicsBody;
struct BodyDesc;
namespace Detail {
struct WorldImpl;
}

/// The physics world: bodies, layers, fixed steps and the queries.
///
/// A step is always FixedStep seconds. After it the world compares the touching pairs with those of the
/// step before and reports trigger and collision events, once per pair and side, in the order of the
/// bodies' ids, exits first. Handlers may enable, disable, reshape or destroy bodies: the events are
/// gathered before any handler runs, and an event whose body is gone is dropped.
///
/// Pairs are only looked for where something can happen: two static bodies never pair, solid bodies pair
/// only when one of them is dynamic, and triggers do not pair with terrain.
class PhysicsWorld {
public:
    static constexpr float FixedStep = 0.02f;

    explicit PhysicsWorld(Vector3 gravity = {0, -9.81f, 0});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    PhysicsLayers& Layers();
    const PhysicsLayers& Layers() const;
    Vector3 Gravity() const;
    void SetGravity(Vector3 value);

    std::unique_ptr<PhysicsBody> CreateBody(const BodyDesc& desc);
    /// The live body with this id, or none.
    PhysicsBody* FindBody(std::uint32_t id) const;

    /// Advances the simulation by FixedStep and reports the events.
    void Step();
    /// The two halves of Step, for a frame loop that runs other work between them.
    void Simulate();
    void DeliverEvents();

    std::function<void(const TriggerEvent&)> onTrigger;
    std::function<void(const CollisionEvent&)> onCollision;

    /// The nearest hit along the ray. A ray that starts on a surface hits it at distance 0.
    bool Raycast(Vector3 origin, Vector3 direction, BodyHit& hit, float maxDistance = Infinity,
        std::uint32_t mask = PhysicsLayers::AllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
    /// Every body the sphere meets along its way, nearest first. Bodies it overlaps at the start have
    /// distance 0 and a normal against the direction.
    std::vector<BodyHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
        std::uint32_t mask = PhysicsLayers::AllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
    /// The same in place of hits' contents; once the lists have grown, it allocates nothing.
    void SphereCastAll(std::vector<BodyHit>& hits, Vector3 origin, float radius, Vector3 direction, float maxDistance,
        std::uint32_t mask = PhysicsLayers::AllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
    /// Bodies that touch or overlap the sphere, by id.
    std::vector<PhysicsBody*> OverlapSphere(Vector3 center, float radius, std::uint32_t mask = PhysicsLayers::AllLayers,
        QueryTriggers triggers = QueryTriggers::Collide) const;
    /// The same, added to bodies (which must hold none of them yet) and sorted with them.
    void OverlapSphere(std::vector<PhysicsBody*>& bodies, Vector3 center, float radius,
        std::uint32_t mask = PhysicsLayers::AllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
    /// Bodies that touch or overlap the oriented box, by id.
    std::vector<PhysicsBody*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation,
        std::uint32_t mask = PhysicsLayers::AllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
    /// As OverlapBox, into the caller's buffer without allocating; returns how many were written. When more
    /// bodies overlap than the buffer holds, the rest are not seen.
    int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, std::span<PhysicsBody*> results,
        std::uint32_t mask = PhysicsLayers::AllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;

    Detail::WorldImpl& Impl() const { return *impl; }

private:
    friend class PhysicsBody;

    std::uint32_t Register(PhysicsBody& body);
    void Unregister(PhysicsBody& body);
    void EndPairsOf(PhysicsBody& body);

    std::unique_ptr<Detail::WorldImpl> impl;
};

} // namespace Engine
