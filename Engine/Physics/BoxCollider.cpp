/*
 * Exposes the box's two fields by name and builds its shape from them; the setters store the value
 * before calling RefreshShape, because BuildShape reads the members.
 */
#include "Engine/Physics/BoxCollider.h"

namespace Engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
    type.Field("center", &BoxCollider::center);
}

ColliderShape BoxCollider::BuildShape() const { return ColliderShape::Box(size, center); }

void BoxCollider::SetSize(Vector3 value)
{
    size = value;
    RefreshShape();
}

void BoxCollider::SetCenter(Vector3 value)
{
    center = value;
    RefreshShape();
}

} // namespace Engine
