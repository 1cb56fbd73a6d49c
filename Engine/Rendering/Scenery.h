#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderable.h"
#include "Engine/Scene/SceneryData.h"

namespace Engine {

/// The map's baked scenery (trees, bushes, rocks, flowers, fences, buildings), drawn instanced:
/// one draw per model part in each cell near enough to the camera for that kind. Copies are placed
/// in world space, whatever the object's pose.
class Scenery final : public Renderable {
public:
    static void Describe(TypeBuilder<Scenery>& type);

    const std::string& Path() const { return path; }
    /// Replaces the cell list with the file at an asset path; a file that cannot be read is logged
    /// as an error and leaves no scenery.
    void SetPath(std::string value);
    /// Copies in every cell, for tests and budgets.
    int InstanceCount() const;
    /// Draw calls and triangles of the last frame's scenery that the camera saw.
    int DrawCount() const { return drawCount; }
    int TriangleCount() const { return triangleCount; }

    Bounds WorldBounds() const override { return bounds; }
    bool HasContent() const override { return !batches.empty(); }
    void Submit(Renderer& renderer) override;

private:
    /// One part of one kind's model in one cell, with the matrices of all its copies there.
    struct Batch {
        MeshRef mesh;
        MaterialRef material;
        std::vector<Matrix4x4> instances;
        Vector2 cellMin; ///< The cell's corner and far corner on the ground, units.
        Vector2 cellMax;
        float viewDistance = 0;
    };

    void OnCreate() override;
    void Load();

    std::string path; ///< Asset path of the baked cell list.
    std::vector<Batch> batches;
    int instanceCount = 0;
    int drawCount = 0;
    int triangleCount = 0;
    bool started = false; ///< OnCreate has run, so a new path is read at once.
    Bounds bounds;
};

} // namespace Engine
