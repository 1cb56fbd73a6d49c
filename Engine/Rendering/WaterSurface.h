#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderable.h"

namespace Engine {

/// A translucent moving water surface at its object's height, spreading over size along +x and +z
/// from its position. Where a terrain lies below, the water darkens with depth and fades out at
/// the shore. Seen from farther than farDistance, a coarser grid of the same depths is drawn.
class WaterSurface final : public Renderable {
public:
    static void Describe(TypeBuilder<WaterSurface>& type);

    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

    Bounds WorldBounds() const override;
    bool HasContent() const override { return size.x > 0 && size.y > 0; }
    void Submit(Renderer& renderer) override;

    /// Ground distance from the eye to the surface beyond which the coarse grid is drawn.
    static constexpr float farDistance = 150;

private:
    void Build();
    MeshRef BuildGrid(float spacing) const;

    Vector2 size = {40, 40};                    ///< Units along x and z.
    Color shallowColor = {0.35f, 0.75f, 0.78f}; ///< As seen on screen.
    Color deepColor = {0.1f, 0.35f, 0.55f};
    MeshRef mesh;
    MeshRef farMesh; ///< A vertex every nine units rather than every three.
    MaterialRef material;
    Vector3 builtAt; ///< Position the depths were measured from.
};

} // namespace Engine
