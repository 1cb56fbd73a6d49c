#pragma once

// Private to Engine/Physics: the simulation library's types behind PhysicsWorld and PhysicsBody. No header
// outside this folder includes it.

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/PhysicsLayers.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class PhysicsBody;
}

namespace Engine::Detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

/// The body of the world that owns this collision object, or none for a query's own object.
inline PhysicsBody* BodyOf(const btCollisionObject* object)
{
    return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

struct BodyImpl {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<Vector3> meshVertices; ///< Copy the mesh shape reads from, before scale.
    std::vector<int> meshIndices;      ///< Only triangles whose three indices are valid.
    std::vector<float> terrainHeights; ///< Copy the terrain shape reads from, heights scaled.
    Vector3 shapeOffset;               ///< Centre of the simulated shape in the body's space, scale included.
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
};

/// Decides which pairs the broadphase keeps; see PhysicsWorld.
struct PairFilter final : btOverlapFilterCallback {
    const PhysicsLayers* layers = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

using PairKey = std::pair<std::uint32_t, std::uint32_t>; ///< Lower id first.

struct PairRecord {
    std::vector<ContactPoint> contacts; ///< Normals point at the lower id.
};

using PairMap = std::map<PairKey, PairRecord>;

/// A contact change, as a step reports it.
struct OutgoingContact {
    ContactPhase phase;
    bool trigger;
    PairKey key;
    std::vector<ContactPoint> contacts;
};

struct WorldImpl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher {&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world {&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    PhysicsLayers layers;
    Vector3 gravity;
    std::uint32_t nextId = 1;
    std::unordered_map<std::uint32_t, PhysicsBody*> bodies; ///< For lookups by id only, never walked.
    PairMap triggerPairs;
    PairMap collisionPairs;
    std::vector<PairKey> endedTriggers; ///< Pairs ended by disabling, reported at the next step.
    std::vector<PairKey> endedCollisions;
    // Working space of a step's report, kept so that a step whose contacts are those of the last
    // allocates nothing: the pairs being found, the records of ended pairs for reuse, the changes.
    PairMap triggersNow;
    PairMap collisionsNow;
    std::vector<PairMap::node_type> spareRecords;
    std::vector<OutgoingContact> outgoing;
    // Working space of the queries, which call no game code.
    std::vector<PhysicsBody*> queryBodies;
    std::vector<std::pair<PhysicsBody*, BodyHit>> sweepHits;
};

} // namespace Engine::Detail
