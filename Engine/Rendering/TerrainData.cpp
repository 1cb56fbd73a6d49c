/*
 * Holds the height samples and splat map of a terrain, and turns them into chunk meshes and a
 * material. Samples sit on the corners of cells, so there is one cell fewer than samples along
 * each side. HeightAt blends the stored samples, NormalAt takes slopes from HeightAt, and
 * BuildChunks uses both samples and normals for its vertices. Meshes and material are made from
 * the state at the time of the call and do not follow later edits.
 */
#include "Engine/Rendering/TerrainData.h"

#include <algorithm>

namespace Engine {

// At least two samples a side keep the divisions by samples - 1 away from zero and give HeightAt a
// full cell to blend. The heights and splat map are sized from the clamped members, which works
// because those are declared first. The splat map starts with one texel per sample.
TerrainData::TerrainData(int samplesX_, int samplesZ_, Vector2 size_)
    : samplesX(std::max(samplesX_, 2))
    , samplesZ(std::max(samplesZ_, 2))
    , size(size_)
    , heights(static_cast<std::size_t>(samplesX) * samplesZ, 0.0f)
    , splat(samplesX, samplesZ, Color(0, 0, 0, 1))
{
}

Vector2 TerrainData::CellSize() const
{
    return {size.x / static_cast<float>(samplesX - 1), size.y / static_cast<float>(samplesZ - 1)};
}

float TerrainData::SampleHeight(int x, int z) const
{
    x = Clamp(x, 0, samplesX - 1);
    z = Clamp(z, 0, samplesZ - 1);
    return heights[static_cast<std::size_t>(z) * samplesX + x];
}

void TerrainData::SetSampleHeight(int x, int z, float height)
{
    // Writes outside the grid are dropped rather than clamped as reads are, so they cannot
    // overwrite the edge samples.
    if (x < 0 || z < 0 || x >= samplesX || z >= samplesZ)
        return;
    heights[static_cast<std::size_t>(z) * samplesX + x] = height;
}

float TerrainData::HeightAt(float x, float z) const
{
    const Vector2 cell = CellSize();
    const float gx = Clamp(x / cell.x, 0.0f, static_cast<float>(samplesX - 1));
    const float gz = Clamp(z / cell.y, 0.0f, static_cast<float>(samplesZ - 1));
    // The cell index stops at samples - 2 so that a right-hand neighbour exists. At the far edge
    // of 257 samples gx is 256, x0 becomes 255 and fx 1, which yields the last sample exactly.
    const int x0 = std::min(static_cast<int>(gx), samplesX - 2), z0 = std::min(static_cast<int>(gz), samplesZ - 2);
    const float fx = gx - x0, fz = gz - z0;
    const float near = LerpUnclamped(SampleHeight(x0, z0), SampleHeight(x0 + 1, z0), fx);
    const float far = LerpUnclamped(SampleHeight(x0, z0 + 1), SampleHeight(x0 + 1, z0 + 1), fx);
    return LerpUnclamped(near, far, fz);
}

Vector3 TerrainData::NormalAt(float x, float z) const
{
    const Vector2 cell = CellSize();
    // Slopes are measured across two cells, one to each side. With cells of 2 units and heights 1
    // and 3 either side in x, the slope is 2 / 4 = 0.5 and the normal is (-0.5, 1, 0) before
    // normalising.
    const float dx = HeightAt(x + cell.x, z) - HeightAt(x - cell.x, z);
    const float dz = HeightAt(x, z + cell.y) - HeightAt(x, z - cell.y);
    return Vector3(-dx / (2.0f * cell.x), 1.0f, -dz / (2.0f * cell.y)).Normalized();
}

std::vector<MeshRef> TerrainData::BuildChunks(int chunkCells, int step, float skirt) const
{
    // A chunk size or step of zero would keep the loops below from ever advancing.
    chunkCells = std::max(chunkCells, 1);
    step = std::max(step, 1);
    const Vector2 cell = CellSize();
    std::vector<MeshRef> chunks;
    for (int cz = 0; cz < samplesZ - 1; cz += chunkCells)
        for (int cx = 0; cx < samplesX - 1; cx += chunkCells) {
            // The last chunk of a row or column takes what is left: 100 cells in chunks of 32 give
            // 32, 32, 32 and 4.
            const int cellsX = std::min(chunkCells, samplesX - 1 - cx),
                      cellsZ = std::min(chunkCells, samplesZ - 1 - cz);
            // Every step-th sample, and always the chunk's last, so neighbours share their edges.
            std::vector<int> columns, rows;
            for (int x = cx; x < cx + cellsX; x += step)
                columns.push_back(x);
            // The loop stops before the end, so the last sample is never added twice: 4 cells at
            // step 2 give 0, 2, 4, and 5 cells give 0, 2, 4, 5.
            columns.push_back(cx + cellsX);
            for (int z = cz; z < cz + cellsZ; z += step)
                rows.push_back(z);
            rows.push_back(cz + cellsZ);
            std::vector<Vector3> positions, normals;
            std::vector<Vector2> uvs;
            auto vertex = [&](int x, int z, float drop) {
                const float wx = x * cell.x, wz = z * cell.y;
                positions.push_back({wx, SampleHeight(x, z) - drop, wz});
                // The normal comes from the full grid whatever the step, so vertices shared by
                // neighbouring chunks or by different details are lit alike. A dropped vertex
                // keeps the normal and texture coordinates of the ground above it.
                normals.push_back(NormalAt(wx, wz));
                // Half a texel in, so each vertex reads its own splat sample.
                uvs.push_back({(x + 0.5f) / samplesX, (z + 0.5f) / samplesZ});
                return static_cast<std::uint32_t>(positions.size() - 1);
            };
            // The surface vertices must come first, row by row, because the triangle indices below
            // are computed from that layout.
            for (int z : rows)
                for (int x : columns)
                    vertex(x, z, 0);
            std::vector<std::uint32_t> triangles;
            const auto row = static_cast<std::uint32_t>(columns.size());
            for (std::uint32_t z = 0; z + 1 < rows.size(); ++z)
                for (std::uint32_t x = 0; x + 1 < row; ++x) {
                    // With 33 columns the first cell has a = 0, b = 1, c = 33, d = 34. The order
                    // a, c, d and a, d, b makes both triangles face up.
                    const std::uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
                    triangles.insert(triangles.end(), {a, c, d, a, d, b});
                }
            if (skirt > 0) {
                // A curtain hanging from the chunk's rim hides the cracks where a neighbour is drawn
                // more coarsely; both faces, so it shows from either side.
                auto curtain = [&](int x0, int z0, int x1, int z1) {
                    // Each curtain piece adds four vertices of its own, so a chunk with 32 cells a
                    // side at step 1 gains 4 * 32 * 4 = 512.
                    const std::uint32_t a = vertex(x0, z0, 0), b = vertex(x1, z1, 0);
                    const std::uint32_t c = vertex(x0, z0, skirt), d = vertex(x1, z1, skirt);
                    triangles.insert(triangles.end(), {a, b, d, a, d, c, a, d, b, a, c, d});
                };
                for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
                    curtain(columns[i], rows.front(), columns[i + 1], rows.front());
                    curtain(columns[i], rows.back(), columns[i + 1], rows.back());
                }
                for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
                    curtain(columns.front(), rows[i], columns.front(), rows[i + 1]);
                    curtain(columns.back(), rows[i], columns.back(), rows[i + 1]);
                }
            }
            auto mesh = Mesh::Create("terrain chunk");
            mesh->SetPositions(std::move(positions));
            mesh->SetNormals(std::move(normals));
            mesh->SetUvs(std::move(uvs));
            mesh->SetTriangles(std::move(triangles));
            chunks.push_back(std::move(mesh));
        }
    return chunks;
}

MaterialRef TerrainData::CreateMaterial() const
{
    auto material = Material::Create(Material::Shading::Terrain);
    // Splat rows run with z, the same way as the mesh's texture coordinates.
    material->texture = Texture::FromImage(splat, Texture::Wrap::Clamp);
    // The ground only receives the sun's shadow: hills are too gentle to shade one another up
    // close, and the shadow pass is kept for what stands on the ground.
    material->castShadows = false;
    material->SetVector("grassLight", {0.5f, 0.74f, 0.3f, 1});
    material->SetVector("grassDark", {0.3f, 0.55f, 0.2f, 1});
    material->SetVector("grassWarm", {0.68f, 0.76f, 0.3f, 1});
    material->SetVector("dirt", {0.7f, 0.55f, 0.38f, 1});
    material->SetVector("sand", {0.9f, 0.82f, 0.6f, 1});
    return material;
}

} // namespace Engine
