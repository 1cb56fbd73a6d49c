/*
 * Places a height grid in the world, answers height and normal queries, and draws it in chunks
 * whose detail falls with distance. The grid is read from baked files on creation, handed in, or
 * made flat the first time Data is called. Changing it through EditData or SetData raises two
 * flags: WorldBounds clears one after measuring the heights again, Submit the other after remaking
 * meshes and material. Only the object's position is applied, not its rotation or scale.
 */
#include "Engine/Rendering/Terrain.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/HeightMap.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

Vector2 CellOf(const TerrainData& heights)
{
    return {heights.Size().x / static_cast<float>(heights.SamplesX() - 1),
        heights.Size().y / static_cast<float>(heights.SamplesZ() - 1)};
}

} // namespace

void Terrain::Describe(TypeBuilder<Terrain>& type)
{
    type.Field("size", &Terrain::size);
    type.Field("samples", &Terrain::samples);
    type.Field("heightmap", &Terrain::heightmap);
    type.Field("splatmap", &Terrain::splatmap);
    type.Field("heightScale", &Terrain::heightScale);
    type.Property("drawCount", &Terrain::DrawCount, nullptr);
    type.Property("triangleCount", &Terrain::TriangleCount, nullptr);
}

void Terrain::OnCreate()
{
    // Data that was set before creation wins over the baked map.
    if (!data && !heightmap.empty())
        LoadBaked();
}

// Fills a separate grid and hands it over only at the end, so a failed height read leaves data as
// it was and Data can still make the flat grid. A splat map that cannot be read is only logged:
// the heights are used with the splat map the grid was built with.
void Terrain::LoadBaked()
{
    HeightMap baked;
    std::string error;
    try {
        if (!HeightMap::Read(AssetFolder::Resolve(heightmap), baked, error)) {
            Log::Error("Terrain: {}", error);
            return;
        }
        auto loaded = std::make_shared<TerrainData>(baked.columns, baked.rows, baked.size);
        for (int z = 0; z < baked.rows; ++z)
            for (int x = 0; x < baked.columns; ++x)
                loaded->SetSampleHeight(x, z, baked.Sample(x, z) * heightScale);
        if (!splatmap.empty()) {
            Bitmap splat;
            if (splat.Load(AssetFolder::Resolve(splatmap).string(), error))
                loaded->Splat() = std::move(splat);
            else
                Log::Error("Terrain: {}", error);
        }
        SetData(std::move(loaded));
    } catch (const std::exception& failure) {
        Log::Error("Terrain: {}", failure.what());
    }
}

const TerrainData& Terrain::Data() const
{
    if (!data)
        data = std::make_shared<TerrainData>(samples, samples, size);
    return *data;
}

// Data runs first so that there is a grid to return. The flags are raised at the call, not at each
// write, so call this again for every batch of edits rather than keeping the reference across
// frames.
TerrainData& Terrain::EditData()
{
    Data();
    changed = true;
    meshesStale = true;
    return *data;
}

void Terrain::SetData(std::shared_ptr<TerrainData> value)
{
    data = std::move(value);
    changed = true;
    meshesStale = true;
}

float Terrain::HeightAt(Vector3 worldPoint) const
{
    const Vector3 corner = Transform().Position();
    return corner.y + Data().HeightAt(worldPoint.x - corner.x, worldPoint.z - corner.z);
}

Vector3 Terrain::NormalAt(Vector3 worldPoint) const
{
    const Vector3 corner = Transform().Position();
    return Data().NormalAt(worldPoint.x - corner.x, worldPoint.z - corner.z);
}

Bounds Terrain::WorldBounds() const
{
    const TerrainData& heights = Data();
    if (changed) {
        // Only the height range is cached. The position is added on every call, so moving the
        // terrain needs no new scan.
        lowest = highest = heights.SampleHeight(0, 0);
        for (int z = 0; z < heights.SamplesZ(); ++z)
            for (int x = 0; x < heights.SamplesX(); ++x) {
                lowest = std::fmin(lowest, heights.SampleHeight(x, z));
                highest = std::fmax(highest, heights.SampleHeight(x, z));
            }
        changed = false;
    }
    const Vector3 corner = Transform().Position();
    Bounds bounds(corner + Vector3(0, lowest, 0), Vector3::Zero());
    bounds.Encapsulate(corner + Vector3(heights.Size().x, highest, heights.Size().y));
    return bounds;
}

void Terrain::Submit(Renderer& renderer)
{
    const TerrainData& heights = Data();
    if (meshesStale) {
        // The curtains reach below the deepest step a coarser neighbour can cut.
        const Vector2 cell = CellOf(heights);
        const float skirt = std::fmax(cell.x, cell.y) * 2.0f;
        fine = heights.BuildChunks(chunkCells, 1, skirt);
        middle = heights.BuildChunks(chunkCells, 2, skirt);
        wideMiddle = heights.BuildChunks(chunkCells * 2, 2, skirt);
        coarse = heights.BuildChunks(chunkCells * 2, 4, skirt);
        // Rounds up, so a partial chunk at the far edge counts: 257 samples give 255 / 32 + 1 = 8
        // chunks, 98 samples give 96 / 32 + 1 = 4, the last one cell wide.
        chunksX = (heights.SamplesX() - 2) / chunkCells + 1;
        chunksZ = (heights.SamplesZ() - 2) / chunkCells + 1;
        material = heights.CreateMaterial();
        meshesStale = false;
    }
    const Vector3 corner = Transform().Position();
    const Matrix4x4 place = Matrix4x4::Translate(corner);
    const Vector2 span = CellOf(heights) * static_cast<float>(chunkCells);
    const Vector3 eye = renderer.Camera().position - corner;
    // Distance on the ground from the eye to the nearest point of a block of fine chunks.
    auto distance = [&](int x0, int z0, int count) {
        const float lowX = x0 * span.x, lowZ = z0 * span.y;
        // Both differences are negative while the eye is over the block, which makes the distance
        // 0. Height above the ground is ignored.
        const float dx = std::fmax(std::fmax(lowX - eye.x, eye.x - (lowX + span.x * count)), 0.0f);
        const float dz = std::fmax(std::fmax(lowZ - eye.z, eye.z - (lowZ + span.y * count)), 0.0f);
        return std::sqrt(dx * dx + dz * dz);
    };
    drawCount = triangleCount = 0;
    auto draw = [&](const MeshRef& chunk) {
        if (renderer.Draw(chunk, material, place)) {
            ++drawCount;
            triangleCount += static_cast<int>(chunk->TriangleCount());
        }
    };
    const int coarseX = (chunksX + 1) / 2;
    for (int z = 0; z < (chunksZ + 1) / 2; ++z)
        for (int x = 0; x < coarseX; ++x) {
            // With the default grid a fine chunk spans 125 units. For an eye at x = 300, level in
            // z with the block over 0 to 250, the block is 50 away and is split: its first chunk,
            // 175 away, is drawn from middle, its second, 50 away, from fine.
            const float away = distance(x * 2, z * 2, 2);
            if (away > middleDistance) {
                // BuildChunks returns chunks row by row with x fastest, and this index must follow
                // that order.
                const std::size_t index = static_cast<std::size_t>(z) * coarseX + x;
                draw(away > coarseDistance ? coarse[index] : wideMiddle[index]);
                continue;
            }
            // With an odd number of fine chunks the last block holds only one along that side,
            // hence the limits.
            for (int fz = z * 2; fz < std::min(z * 2 + 2, chunksZ); ++fz)
                for (int fx = x * 2; fx < std::min(x * 2 + 2, chunksX); ++fx) {
                    const std::size_t index = static_cast<std::size_t>(fz) * chunksX + fx;
                    draw(distance(fx, fz, 1) > middleDistance ? middle[index] : fine[index]);
                }
        }
}

} // namespace Engine
