#include "Engine/Rendering/WaterSurface.h"

#include "Engine/Rendering/MeshShapes.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Terrain.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void WaterSurface::Describe(TypeBuilder<WaterSurface>& type)
{
    type.Field("size", &WaterSurface::size);
    type.Field("shallowColor", &WaterSurface::shallowColor);
    type.Field("deepColor", &WaterSurface::deepColor);
}

void WaterSurface::SetSize(Vector2 value)
{
    size = value;
    mesh.reset();
}

Bounds WaterSurface::WorldBounds() const
{
    const Vector3 corner = Transform().Position();
    Bounds bounds(corner, Vector3::Zero());
    bounds.Encapsulate(corner + Vector3(size.x, 0, size.y));
    return bounds;
}

void WaterSurface::Build()
{
    // About one vertex every three units: enough for the depth to follow the shore smoothly.
    const int cellsX = std::clamp(static_cast<int>(size.x / 3), 1, 256);
    const int cellsZ = std::clamp(static_cast<int>(size.y / 3), 1, 256);
    mesh = MeshShapes::Grid(size, cellsX, cellsZ);
    builtAt = Transform().Position();
    Ref<Terrain> ground = FindObjectOfType<Terrain>();
    std::vector<Color> depths;
    for (const Vector3& p : mesh->Positions()) {
        const Vector3 world = builtAt + p;
        const float depth = ground ? world.y - ground->HeightAt(world) : 10.0f;
        depths.push_back(Color(1, 1, 1, depth));
    }
    mesh->SetColors(std::move(depths));
    material = Material::Create(Material::Shading::Water);
}

void WaterSurface::Submit(Renderer& renderer)
{
    if (!mesh || !(Transform().Position() == builtAt))
        Build();
    material->color = shallowColor;
    material->SetVector("deepColor", {deepColor.r, deepColor.g, deepColor.b, 1});
    renderer.Draw(mesh, material, Matrix4x4::Translate(builtAt));
}

} // namespace Engine
