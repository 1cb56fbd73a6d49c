#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Bake {

/// An indexed triangle list.
struct TriangleMesh {
    std::vector<Engine::Vector3> positions;
    std::vector<uint32_t> indices; ///< Three per triangle, counter-clockwise seen from outside.
};

/// The zero surface of a field, meshed on a regular grid: one vertex per cell that the surface
/// crosses, one quad per crossed grid edge. The result is closed when the surface lies inside the box.
class SurfaceNets {
public:
    using Field = std::function<float(Engine::Vector3)>;

    static TriangleMesh Build(const Field& field, Engine::Vector3 low, Engine::Vector3 high, float cell);

    /// Moves a point onto the surface along the field's gradient.
    static Engine::Vector3 Project(const Field& field, Engine::Vector3 p, int steps);
    static Engine::Vector3 Gradient(const Field& field, Engine::Vector3 p, float step);
};

} // namespace Bake
