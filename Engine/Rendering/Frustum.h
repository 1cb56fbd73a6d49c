#pragma once

#include <array>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Matrix4x4.h"

namespace Engine {

/// The six planes of a view volume, for culling without a GPU.
class Frustum {
public:
    Frustum() = default;
    /// The planes of a world-to-clip matrix (GL clip space, z from -1 to 1).
    explicit Frustum(const Matrix4x4& viewProjection);

    /// False only when the box lies wholly outside one plane; a box that touches is kept.
    bool Intersects(const Bounds& box) const;
    bool Contains(Vector3 point) const;

private:
    /// a, b, c, d with the inside where a*x + b*y + c*z + d >= 0.
    std::array<Vector4, 6> planes {};
};

} // namespace Engine
