#include "Engine/Rendering/Terrain.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void Terrain::Describe(TypeBuilder<Terrain>& type)
{
    type.Field("size", &Terrain::size);
    type.Field("samples", &Terrain::samples);
}

TerrainData& Terrain::Data()
{
    if (!data)
        data = std::make_shared<TerrainData>(samples, samples, size);
    return *data;
}

void Terrain::SetData(std::shared_ptr<TerrainData> value)
{
    data = std::move(value);
    chunks.clear();
    material.reset();
}

float Terrain::HeightAt(Vector3 worldPoint)
{
    const Vector3 corner = Transform().Position();
    return corner.y + Data().HeightAt(worldPoint.x - corner.x, worldPoint.z - corner.z);
}

Vector3 Terrain::NormalAt(Vector3 worldPoint)
{
    const Vector3 corner = Transform().Position();
    return Data().NormalAt(worldPoint.x - corner.x, worldPoint.z - corner.z);
}

Bounds Terrain::WorldBounds() const
{
    const Vector2 extent = Size();
    float low = 0, high = 0;
    if (data)
        for (int z = 0; z < data->SamplesZ(); ++z)
            for (int x = 0; x < data->SamplesX(); ++x) {
                low = std::fmin(low, data->SampleHeight(x, z));
                high = std::fmax(high, data->SampleHeight(x, z));
            }
    const Vector3 corner = Transform().Position();
    Bounds bounds(corner + Vector3(0, low, 0), Vector3::Zero());
    bounds.Encapsulate(corner + Vector3(extent.x, high, extent.y));
    return bounds;
}

void Terrain::Submit(Renderer& renderer)
{
    if (chunks.empty()) {
        chunks = Data().BuildChunks();
        material = Data().CreateMaterial();
    }
    const Matrix4x4 place = Matrix4x4::Translate(Transform().Position());
    for (const MeshRef& chunk : chunks)
        renderer.Draw(chunk, material, place);
}

} // namespace Engine
