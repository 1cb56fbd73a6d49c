#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A sphere collider; the radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

protected:
    ColliderShape BuildShape() const override;

private:
    float radius = 0.5f; ///< Units.
    Vector3 center;
};

} // namespace Engine
