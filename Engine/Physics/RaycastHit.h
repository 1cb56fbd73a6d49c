#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class Collider;

/// One hit of a ray or a sweep through the scene. A miss leaves the zero point and no collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;
};

} // namespace Engine
