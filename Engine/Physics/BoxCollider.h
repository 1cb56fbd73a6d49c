#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A box collider; size and centre are in the object's space.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

protected:
    ColliderShape BuildShape() const override;

private:
    Vector3 size {1, 1, 1}; ///< Full edge lengths, in units.
    Vector3 center;
};

} // namespace Engine
