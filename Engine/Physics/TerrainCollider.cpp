#include "Engine/Physics/TerrainCollider.h"

namespace Engine {

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& type) { type.Base<Collider>(); }

ColliderShape TerrainCollider::BuildShape() const { return ColliderShape::Terrain(field); }

void TerrainCollider::SetField(std::shared_ptr<const HeightField> value)
{
    field = std::move(value);
    RefreshShape();
}

} // namespace Engine
