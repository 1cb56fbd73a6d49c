#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A collider of a model's triangles; it never moves by itself (a Rigidbody makes it kinematic).
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    const std::shared_ptr<const TriangleMesh>& Mesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const TriangleMesh> value);

protected:
    ColliderShape BuildShape() const override;

private:
    std::shared_ptr<const TriangleMesh> mesh;
};

} // namespace Engine
