#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A capsule collider along one of the object's axes.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);
    /// Full height, caps included.
    float Height() const { return height; }
    void SetHeight(float value);
    /// 0 = x, 1 = y, 2 = z.
    int Direction() const { return direction; }
    void SetDirection(int value);
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

protected:
    ColliderShape BuildShape() const override;

private:
    float radius = 0.5f; ///< Units.
    float height = 2;    ///< Units, caps included.
    int direction = 1;   ///< Axis: 0 = x, 1 = y, 2 = z.
    Vector3 center;
};

} // namespace Engine
