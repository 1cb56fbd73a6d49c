#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Bake {

/// A still model of scenery: vertices with colour, in the engine's axes (left-handed, y up), each
/// triangle wound so that Cross(b - a, c - a) faces out.
struct PropMesh {
    struct Vertex {
        Engine::Vector3 position;
        Engine::Vector3 normal;
        Engine::Color color; ///< sRGB, with occlusion already multiplied in.
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> triangles;
    bool castsShadow = true; ///< False writes "castShadows": false in the material's extras.

    /// Adds a triangle with its own three vertices and a flat normal.
    void AddFlat(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 c, Engine::Color color);
    void Append(const PropMesh& other);
    /// The lowest and highest corner of the vertices.
    void Extent(Engine::Vector3& low, Engine::Vector3& high) const;

    /// A binary glTF file: one mesh, one primitive with COLOR_0, one rough white material, z negated
    /// and triangles turned round as the engine's loader expects.
    std::vector<uint8_t> EncodeGlb(const char* name) const;
};

} // namespace Bake
