#include "Engine/Rendering/Terrain.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/HeightMap.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void Terrain::Describe(TypeBuilder<Terrain>& type)
{
    type.Field("size", &Terrain::size);
    type.Field("samples", &Terrain::samples);
    type.Field("heightmap", &Terrain::heightmap);
    type.Field("splatmap", &Terrain::splatmap);
    type.Field("heightScale", &Terrain::heightScale);
}

void Terrain::OnCreate()
{
    if (!data && !heightmap.empty())
        LoadBaked();
}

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
    if (meshesStale) {
        chunks = Data().BuildChunks();
        material = Data().CreateMaterial();
        meshesStale = false;
    }
    const Matrix4x4 place = Matrix4x4::Translate(Transform().Position());
    for (const MeshRef& chunk : chunks)
        renderer.Draw(chunk, material, place);
}

} // namespace Engine
