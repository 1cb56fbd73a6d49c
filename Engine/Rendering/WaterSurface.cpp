/*
 * Draws a flat water grid whose vertex colours carry the depth of the water over the terrain.
 * Build measures the depths once for a near and a far grid, and Submit picks one by ground
 * distance, rebuilding first if the surface has moved or been resized.
 */
#include "Engine/Rendering/WaterSurface.h"

#include <algorithm>
#include <cmath>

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
    // Dropping the near mesh is enough: Submit then rebuilds both grids.
    mesh.reset();
}

Bounds WaterSurface::WorldBounds() const
{
    const Vector3 corner = Transform().Position();
    Bounds bounds(corner, Vector3::Zero());
    bounds.Encapsulate(corner + Vector3(size.x, 0, size.y));
    return bounds;
}

MeshRef WaterSurface::BuildGrid(float spacing) const
{
    // A side of 40 units gives 13 cells at spacing 3 and 4 at spacing 9. The cap of 256 widens the
    // cells of very large surfaces.
    const int cellsX = std::clamp(static_cast<int>(size.x / spacing), 1, 256);
    const int cellsZ = std::clamp(static_cast<int>(size.y / spacing), 1, 256);
    MeshRef grid = MeshShapes::Grid(size, cellsX, cellsZ);
    Ref<Terrain> ground = FindObjectOfType<Terrain>();
    std::vector<Color> depths;
    for (const Vector3& p : grid->Positions()) {
        const Vector3 world = builtAt + p;
        // Depth goes into alpha in world units and is negative where the ground rises above the
        // water. Without a terrain it is 10 everywhere.
        const float depth = ground ? world.y - ground->HeightAt(world) : 10.0f;
        depths.push_back(Color(1, 1, 1, depth));
    }
    grid->SetColors(std::move(depths));
    return grid;
}

void WaterSurface::Build()
{
    builtAt = Transform().Position();
    // About one vertex every three units: enough for the depth to follow the shore smoothly. From
    // afar the ground in front hides the shore's line, and nine units do.
    mesh = BuildGrid(3);
    farMesh = BuildGrid(9);
    material = Material::Create(Material::Shading::Water);
}

void WaterSurface::Submit(Renderer& renderer)
{
    if (!mesh || !(Transform().Position() == builtAt))
        Build();
    // Set on every draw because Build replaces the material.
    material->color = shallowColor;
    material->SetVector("deepColor", {deepColor.r, deepColor.g, deepColor.b, 1});
    const Vector3 eye = renderer.Camera().position;
    const float dx = std::fmax(std::fmax(builtAt.x - eye.x, eye.x - (builtAt.x + size.x)), 0.0f);
    const float dz = std::fmax(std::fmax(builtAt.z - eye.z, eye.z - (builtAt.z + size.y)), 0.0f);
    // Comparing squares spares the root.
    const bool far = dx * dx + dz * dz > farDistance * farDistance;
    renderer.Draw(far ? farMesh : mesh, material, Matrix4x4::Translate(builtAt));
}

} // namespace Engine
