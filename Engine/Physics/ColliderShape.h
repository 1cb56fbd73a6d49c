#pragma once

#include "Engine/Math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Triangles for a mesh collider, shared between every collider that uses the model.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices; ///< Three per triangle, counter-clockwise seen from outside.
};

/// A grid of heights for a terrain collider. Sample (x, z) lies at (x * cellSize.x, heights[z * columns + x],
/// z * cellSize.z) in the collider's space, so the grid starts at its origin and grows along +x and +z.
struct HeightField {
    int columns = 0;            ///< Samples along x, at least 2.
    int rows = 0;               ///< Samples along z, at least 2.
    Vector3 cellSize {1, 1, 1}; ///< Spacing along x and z; y scales the heights.
    std::vector<float> heights; ///< columns * rows values, row by row.

    /// Height of the surface at a point of the collider's space, by the grid's triangles; clamped to the edges.
    float HeightAt(float x, float z) const;
    float Sample(int x, int z) const;
};

/// What a collider looks like, in the space of its object. Sizes are before the object's scale.
struct ColliderShape {
    enum class Kind {
        Box,
        Sphere,
        Capsule,
        Mesh,
        Terrain
    };

    Kind kind = Kind::Box;
    Vector3 center;          ///< Offset of the shape from its object, in the object's space.
    Vector3 size {1, 1, 1};  ///< Box: full edge lengths.
    float radius = 0.5f;     ///< Sphere and capsule.
    float height = 2;        ///< Capsule: full height, caps included; never below twice the radius.
    int direction = 1;       ///< Capsule: axis 0 = x, 1 = y, 2 = z.
    Vector3 scale {1, 1, 1}; ///< The object's world scale.
    std::shared_ptr<const TriangleMesh> mesh;
    std::shared_ptr<const HeightField> terrain;

    static ColliderShape Box(Vector3 size, Vector3 center = {});
    static ColliderShape Sphere(float radius, Vector3 center = {});
    static ColliderShape Capsule(float radius, float height, int direction = 1, Vector3 center = {});
    static ColliderShape Mesh(std::shared_ptr<const TriangleMesh> mesh);
    static ColliderShape Terrain(std::shared_ptr<const HeightField> terrain);

    /// Box half extents after scale.
    Vector3 ScaledHalfExtents() const;
    /// Sphere or capsule radius after scale (largest scale across the axis).
    float ScaledRadius() const;
    /// Capsule full height after scale, at least twice the scaled radius.
    float ScaledHeight() const;
    Vector3 ScaledCenter() const { return Vector3::Scale(center, scale); }
};

} // namespace Engine
