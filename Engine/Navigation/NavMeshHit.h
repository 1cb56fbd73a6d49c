#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {

/// The result of a position sample. A failed sample keeps the empty result, whose position is infinite.
struct NavMeshHit {
    Vector3 position = Vector3::PositiveInfinity();
    Vector3 normal;            ///< Up for a found point, zero otherwise.
    float distance = Infinity; ///< From the sampled point to the found one.
    int mask = 0;              ///< Area bit of the polygon found.
    bool hit = false;
};

} // namespace Engine
