#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Physics/PhysicsTypes.h"
#include "Engine/Physics/RaycastHit.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Collider;

/// The scene's physics queries. Each first pushes moved transforms into their bodies, so it sees this
/// frame's poses. Masks have bit n for layer n.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = PhysicsLayers::AllLayers;

    static PhysicsLayers& Layers();
    /// The layer with this name, -1 when none has it.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    static Vector3 Gravity();
    static void SetGravity(Vector3 value);

    /// The nearest hit; a miss leaves the zero point. A ray starting on a surface hits it at distance 0.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
        std::uint32_t mask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity, std::uint32_t mask = AllLayers,
        QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider the sphere meets, nearest first; those it starts in have distance 0.
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
        float maxDistance = Infinity, std::uint32_t mask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    /// The same in place of hits' contents; once the lists have grown, it allocates nothing.
    static void SphereCastAll(std::vector<RaycastHit>& hits, Vector3 origin, float radius, Vector3 direction,
        float maxDistance = Infinity, std::uint32_t mask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Ref<Collider>> OverlapSphere(
        Vector3 center, float radius, std::uint32_t mask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    /// Colliders touching the oriented box, triggers included unless told otherwise.
    static std::vector<Ref<Collider>> OverlapBox(Vector3 center, Vector3 halfExtents,
        Quaternion rotation = Quaternion::Identity(), std::uint32_t mask = AllLayers,
        QueryTriggers triggers = QueryTriggers::Collide);
    /// As OverlapBox into results, without allocating; returns the count written (at most 64). The
    /// slots after it are left alone.
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
        Quaternion rotation = Quaternion::Identity(), std::uint32_t mask = AllLayers,
        QueryTriggers triggers = QueryTriggers::Collide);
    /// The point of collider nearest to point; point itself when inside.
    static Vector3 ClosestPoint(Vector3 point, const Collider& collider);
    /// Pushes moved transforms into their bodies now.
    static void SyncTransforms();
};

} // namespace Engine
