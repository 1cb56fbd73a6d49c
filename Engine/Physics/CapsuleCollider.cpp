/*
 * Exposes the capsule's four fields by name and builds its shape from them. Each setter stores its
 * value first and then calls RefreshShape, because BuildShape reads the members.
 */
#include "Engine/Physics/CapsuleCollider.h"

namespace Engine {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("direction", &CapsuleCollider::direction);
    type.Field("center", &CapsuleCollider::center);
}

// Radius, height and direction are passed on exactly as stored; neither the setters nor this
// method limits them.
ColliderShape CapsuleCollider::BuildShape() const { return ColliderShape::Capsule(radius, height, direction, center); }

void CapsuleCollider::SetRadius(float value)
{
    radius = value;
    RefreshShape();
}

void CapsuleCollider::SetHeight(float value)
{
    height = value;
    RefreshShape();
}

void CapsuleCollider::SetDirection(int value)
{
    direction = value;
    RefreshShape();
}

void CapsuleCollider::SetCenter(Vector3 value)
{
    center = value;
    RefreshShape();
}

} // namespace Engine
