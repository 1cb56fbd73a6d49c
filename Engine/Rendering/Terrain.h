#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderable.h"
#include "Engine/Rendering/TerrainData.h"

namespace Engine {

/// The ground: a height grid whose corner is at its object's position, world (0, 0) for a terrain
/// at the origin, spreading over size along +x and +z.
class Terrain final : public Renderable {
public:
    static void Describe(TypeBuilder<Terrain>& type);

    /// Extent in units along x and z.
    Vector2 Size() const { return data ? data->Size() : size; }
    /// The heights and splat map; a flat grid of the configured size until one is given.
    const TerrainData& Data() const;
    /// The same, to change: the meshes and bounds are remade on the next frame.
    TerrainData& EditData();
    void SetData(std::shared_ptr<TerrainData> value);

    /// World height of the ground under a world point, clamped at the edges.
    float HeightAt(Vector3 worldPoint) const;
    /// The ground's upward normal under a world point.
    Vector3 NormalAt(Vector3 worldPoint) const;

    /// Chunks drawn and their triangles in the last frame the camera saw.
    int DrawCount() const { return drawCount; }
    int TriangleCount() const { return triangleCount; }

    Bounds WorldBounds() const override;
    bool HasContent() const override { return true; }
    void Submit(Renderer& renderer) override;

    /// Cells a side of a fine chunk; a wide chunk holds two by two of them. A wide chunk that the
    /// eye is within middleDistance of is drawn as its four chunks.
    static constexpr int chunkCells = 32;
    /// Ground distances from the eye beyond which the ground is drawn with every second, then
    /// every fourth sample.
    static constexpr float middleDistance = 60;
    static constexpr float coarseDistance = 250;

private:
    void OnCreate() override;
    /// Reads the baked height and splat maps named by the fields.
    void LoadBaked();

    std::string heightmap;       ///< Asset path of a baked height map; empty for a flat grid.
    std::string splatmap;        ///< Asset path of a splat picture, rows from z = 0; any size.
    float heightScale = 1;       ///< Multiplies the baked heights.
    Vector2 size = {1000, 1000}; ///< Units, used until data is given.
    int samples = 257;           ///< Heights per side of a flat default grid.
    mutable std::shared_ptr<TerrainData> data;
    /// The ground in three details, built from data on first draw: every sample and every second
    /// one in chunks of chunkCells, every second and every fourth in chunks twice as wide.
    std::vector<MeshRef> fine;
    std::vector<MeshRef> middle;
    std::vector<MeshRef> wideMiddle;
    std::vector<MeshRef> coarse;
    int chunksX = 0; ///< Fine chunks along x and z.
    int chunksZ = 0;
    int drawCount = 0;
    int triangleCount = 0;
    MaterialRef material;
    mutable float lowest = 0; ///< Lowest and highest sample, kept while heights stay.
    mutable float highest = 0;
    mutable bool changed = true; ///< Heights changed since the bounds were measured.
    bool meshesStale = true;     ///< Heights or splat changed since the meshes were made.
};

} // namespace Engine
