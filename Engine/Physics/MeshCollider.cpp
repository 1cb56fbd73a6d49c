/*
 * Supplies a collider's shape from a shared triangle mesh and refreshes that shape whenever the
 * mesh is replaced.
 */
#include "Engine/Physics/MeshCollider.h"

namespace Engine {

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) { type.Base<Collider>(); }

ColliderShape MeshCollider::BuildShape() const { return ColliderShape::Mesh(mesh); }

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> value)
{
    mesh = std::move(value);
    RefreshShape();
}

} // namespace Engine
