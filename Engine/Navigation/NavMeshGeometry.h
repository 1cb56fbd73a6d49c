#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Engine {

/// Triangle soup for the bake, with an area index per triangle.
class NavMeshGeometry {
public:
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c, int area = 0);
    /// Two triangles a, b, c, d in order around the quad.
    void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, int area = 0);
    /// An axis-aligned solid box, all six faces.
    void AddBox(Vector3 min, Vector3 max, int area = 0);

    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<std::uint8_t>& Areas() const { return areas; }
    int TriangleCount() const { return static_cast<int>(areas.size()); }

private:
    std::vector<Vector3> vertices;
    std::vector<int> indices;        ///< Three per triangle, into vertices.
    std::vector<std::uint8_t> areas; ///< One per triangle.
};

} // namespace Engine
