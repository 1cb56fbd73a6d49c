#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderable.h"
#include "Engine/Scene/SceneryData.h"

namespace Engine {

/// The map's baked scenery (trees, bushes, rocks, flowers, fences, buildings). On loading, the copies
/// in each cell are merged into one mesh for every view distance and look of material, so a cell
/// costs a draw or a few. A cell farther than farDistance shows each kind's far model (the
/// model's path with ".Far.glb" for ".glb"), when it has one, and a block of two by two cells
/// that far is drawn as one mesh. Copies are placed in world space, whatever the object's pose.
/// A merged mesh is made the first time it is drawn, so a game that draws nothing holds none.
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
    /// Merged meshes, near and far ones counted once.
    int PieceCount() const { return static_cast<int>(pieces.size()); }

    /// Ground distance from the eye to a cell beyond which far models are shown.
    static constexpr float farDistance = 130;

    Bounds WorldBounds() const override { return bounds; }
    bool HasContent() const override { return !pieces.empty(); }
    void Submit(Renderer& renderer) override;

private:
    /// A model's mesh placed in the world, one of the copies a merged mesh is made of.
    struct Placed {
        MeshRef mesh;
        Matrix4x4 place;
    };
    /// A merged mesh, made from its copies when first asked for.
    struct Merged {
        std::vector<Placed> copies; ///< Emptied once the mesh is made.
        MeshRef mesh;
        bool made = false;

        const MeshRef& Get();
    };

    /// The copies of the kinds that share a view distance and a look in one cell, merged.
    struct Piece {
        Merged mesh;
        Merged far; ///< The same copies as far models; none when no kind of the look has one.
        MaterialRef material;
        Vector2 cellMin; ///< The cell's corner and far corner on the ground, units.
        Vector2 cellMax;
        float viewDistance = 0;
    };

    void OnCreate() override;
    void Load();

    std::string path; ///< Asset path of the baked cell list.
    /// Two by two cells' pieces of one look, and all their copies as far models in one mesh.
    struct Block {
        Merged far;
        MaterialRef material;
        Vector2 cellMin;
        Vector2 cellMax;
        float viewDistance = 0;
        std::vector<std::size_t> pieces; ///< Indices into pieces.
    };

    std::vector<Piece> pieces;
    std::vector<Block> blocks;
    int instanceCount = 0;
    int drawCount = 0;
    int triangleCount = 0;
    bool started = false; ///< OnCreate has run, so a new path is read at once.
    Bounds bounds;
};

} // namespace Engine
