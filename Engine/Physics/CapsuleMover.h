#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class PhysicsBody;
class PhysicsWorld;

/// An upright capsule that moves by sweeping and sliding, for characters.
///
/// A move runs in three passes: up (by the move's rise, plus the step offset when walking on ground),
/// sideways (sliding along walls, climbing slopes up to the slope limit) and down (the move's fall, the
/// step taken back, and a snap of up to one step offset onto walkable ground below). Steeper surfaces
/// are walls going up and slides going down; what the capsule rests on is judged by the face under the
/// contact, so the rim of a ledge counts as its top. A step that would end on steep ground is taken back and
/// the move made again without it. Every pass sweeps the whole way, so no speed passes through a wall,
/// and the capsule is pushed out of anything that has moved into it before it sets off. Gravity is the
/// caller's: the capsule moves only when told to.
class CapsuleMover {
public:
    CapsuleMover(PhysicsWorld& world, Vector3 position, int layer = 0);
    ~CapsuleMover();
    CapsuleMover(const CapsuleMover&) = delete;
    CapsuleMover& operator=(const CapsuleMover&) = delete;

    float Radius() const { return radius; }
    void SetRadius(float value);
    /// Full height, caps included; never less than twice the radius.
    float Height() const { return height; }
    void SetHeight(float value);
    /// Centre of the capsule from the position, in the space of the rotation.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    /// Degrees from level; steeper ground cannot be climbed.
    float SlopeLimit() const { return slopeLimit; }
    void SetSlopeLimit(float degrees);

    float skinWidth = 0.08f;                                  ///< Gap the capsule keeps ahead of it, in units.
    float stepOffset = 0.3f;                                  ///< Tallest ledge it walks onto, in units.
    Bounds worldBounds {Vector3::Zero(), {2e5f, 2e5f, 2e5f}}; ///< The position never leaves these.

    Vector3 Position() const { return position; }
    Quaternion Rotation() const { return rotation; }
    /// Places the capsule without sweeping, also while it is switched off.
    void SetPose(Vector3 newPosition, Quaternion newRotation);

    /// A switched-off capsule does not move and is out of the world, so its trigger pairs end.
    bool Enabled() const;
    void SetEnabled(bool value);

    /// Moves by `displacement` at once and returns the CollisionFlags met. Hits() then lists every contact
    /// of the move, the ground included when resting on it.
    std::uint32_t Move(Vector3 displacement);
    bool IsGrounded() const { return grounded; }
    const std::vector<ControllerHit>& Hits() const { return hits; }
    /// Displacement actually made by the last move.
    Vector3 LastMotion() const { return lastMotion; }

    PhysicsBody& Body() const { return *body; }

private:
    struct Sweep {
        bool hit = false;
        float travel = 0; ///< How far the capsule may go.
        Vector3 point;
        Vector3 normal;
        PhysicsBody* other = nullptr;
    };

    bool MoveOnce(Vector3 displacement, bool wasGrounded, bool allowStep);
    float RisePass(float rise, float step);
    void SidePass(Vector3 lateral);
    bool FallPass(float fall, float snap);
    bool SlideDown(Vector3 rest);
    Sweep Cast(Vector3 direction, float distance) const;
    Vector3 SurfaceNormal(const Sweep& sweep) const;
    void Depenetrate();
    void Report(const Sweep& sweep, Vector3 direction, float length);
    bool Walkable(Vector3 normal) const;
    Vector3 CapsuleCenter() const;
    void RebuildShape();
    void PushPose();

    PhysicsWorld* world;
    std::unique_ptr<PhysicsBody> body;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    float radius = 0.5f;
    float height = 2;
    Vector3 center {0, 1, 0};
    float slopeLimit = 45;
    bool grounded = false;
    std::uint32_t flags = 0;
    Vector3 lastMotion;
    std::vector<ControllerHit> hits;
};

} // namespace Engine
