#pragma once

#include "Engine/Core/ScratchLists.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>

namespace Engine {

class CapsuleMover;

/// The character's upright capsule, moved only by Move (see CapsuleMover for how it sweeps and slides).
/// Each contact of a move reaches every IControllerHitHandler on the object before Move returns.
/// Gravity is the caller's. To place the character, switch the component off, set the transform and
/// switch it on: trigger pairs end and begin again as they should.
class CharacterController final : public Collider {
public:
    static void Describe(TypeBuilder<CharacterController>& type);
    CharacterController();
    ~CharacterController() override;

    /// Moves by displacement at once and returns the CollisionFlags met; nothing while switched off.
    std::uint32_t Move(Vector3 displacement);
    bool IsGrounded() const;
    std::uint32_t LastCollisionFlags() const { return lastFlags; }
    /// Motion of the last move per second of this frame; zero in a frame of time 0.
    Vector3 Velocity() const;

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    float SlopeLimit() const { return slopeLimit; }
    void SetSlopeLimit(float degrees);
    float StepOffset() const { return stepOffset; }
    void SetStepOffset(float value);
    float SkinWidth() const { return skinWidth; }
    void SetSkinWidth(float value);
    const Bounds& WorldBounds() const { return worldBounds; }
    void SetWorldBounds(const Bounds& value);

    PhysicsBody* Body() const override;

protected:
    ColliderShape BuildShape() const override;
    void CreateBody(PhysicsSystem& system) override;
    void SyncFromTransform(bool force) override;
    void SyncToTransform() override { }
    void ReleaseBody() override;

private:
    void ApplySettings();

    float radius = 0.5f;     ///< Units.
    float height = 2;        ///< Units, caps included.
    Vector3 center;          ///< Capsule centre in the object's space.
    float slopeLimit = 45;   ///< Degrees.
    float stepOffset = 0.3f; ///< Units.
    float skinWidth = 0.08f; ///< Units.
    Bounds worldBounds {Vector3::Zero(), {2e5f, 2e5f, 2e5f}};
    std::unique_ptr<CapsuleMover> mover;
    std::uint32_t lastFlags = 0;
    /// A move's contacts and the components told of them, kept from move to move.
    ScratchLists<ControllerHit> hitLists;
    ScratchLists<Component*> receiverLists;
};

} // namespace Engine
