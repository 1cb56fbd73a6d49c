/*
 * Supplies a terrain shape from a shared height field. The field comes either from SetField, which
 * also calls RefreshShape, or from a baked height map read at creation. A failed read is logged
 * and leaves the field null.
 */
#include "Engine/Physics/TerrainCollider.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/HeightMap.h"

namespace Engine {

void TerrainCollider::Describe(TypeBuilder<TerrainCollider>& type)
{
    type.Base<Collider>();
    type.Field("heightmap", &TerrainCollider::heightmap);
    type.Field("heightScale", &TerrainCollider::heightScale);
}

void TerrainCollider::OnCreate()
{
    // A field set before creation wins over the asset path.
    if (field || heightmap.empty())
        return;
    HeightMap baked;
    std::string error;
    try {
        if (!HeightMap::Read(AssetFolder::Resolve(heightmap), baked, error)) {
            Log::Error("TerrainCollider: {}", error);
            return;
        }
    } catch (const std::exception& failure) {
        Log::Error("TerrainCollider: {}", failure.what());
        return;
    }
    auto grid = std::make_shared<HeightField>();
    grid->columns = baked.columns;
    grid->rows = baked.rows;
    // Samples sit on the cell corners, so there is one cell fewer than samples: 5 columns over 100
    // units give cells 25 wide. The y part scales the heights.
    grid->cellSize = {baked.size.x / static_cast<float>(baked.columns - 1), heightScale,
        baked.size.y / static_cast<float>(baked.rows - 1)};
    grid->heights = std::move(baked.heights);
    // Set before the body is made in OnEnable, so no shape is built twice.
    field = std::move(grid);
}

ColliderShape TerrainCollider::BuildShape() const { return ColliderShape::Terrain(field); }

void TerrainCollider::SetField(std::shared_ptr<const HeightField> value)
{
    field = std::move(value);
    RefreshShape();
}

} // namespace Engine
