/*
 * Supplies a sphere shape from a stored radius and centre; both setters store first and then call
 * RefreshShape, so that BuildShape reads the new value.
 */
#include "Engine/Physics/SphereCollider.h"

namespace Engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
    type.Field("center", &SphereCollider::center);
}

ColliderShape SphereCollider::BuildShape() const { return ColliderShape::Sphere(radius, center); }

void SphereCollider::SetRadius(float value)
{
    radius = value;
    RefreshShape();
}

void SphereCollider::SetCenter(Vector3 value)
{
    center = value;
    RefreshShape();
}

} // namespace Engine
