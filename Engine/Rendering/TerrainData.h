#pragma once

#include <vector>

#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

/// Ground as a grid of heights with a splat map, its corner at (0, 0) of its own space.
///
/// The splat map covers the whole terrain: red marks dirt roads, green sandy banks, blue darker
/// grass; where all are zero the ground is grass in several greens. The mesh is cut into square
/// chunks so that the parts out of view are culled.
class TerrainData {
public:
    /// samplesX by samplesZ heights spread over size.x by size.z units, all zero to begin with.
    TerrainData(int samplesX, int samplesZ, Vector2 size);

    int SamplesX() const { return samplesX; }
    int SamplesZ() const { return samplesZ; }
    Vector2 Size() const { return size; }

    /// Height in units of the sample at column x, row z; clamped to the grid.
    float SampleHeight(int x, int z) const;
    void SetSampleHeight(int x, int z, float height);
    /// Height under a point, bilinear between samples; clamped to the edge outside.
    float HeightAt(float x, float z) const;
    /// The upward surface normal under a point.
    Vector3 NormalAt(float x, float z) const;

    Bitmap& Splat() { return splat; }
    const Bitmap& Splat() const { return splat; }

    /// Meshes of at most chunkCells by chunkCells cells each, in the terrain's space, row by row
    /// from z = 0 with x fastest. step > 1 keeps every step-th sample (and each chunk's last), for
    /// the ground far away; skirt > 0 hangs a curtain that deep from each chunk's rim.
    std::vector<MeshRef> BuildChunks(int chunkCells = 32, int step = 1, float skirt = 0) const;
    /// A terrain material with the splat map and the default grass, dirt and sand colours.
    MaterialRef CreateMaterial() const;

private:
    Vector2 CellSize() const;

    int samplesX;
    int samplesZ;
    Vector2 size;
    std::vector<float> heights; ///< Row by row, x fastest.
    Bitmap splat;
};

} // namespace Engine
