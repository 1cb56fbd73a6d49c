#pragma once

#include <vector>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderable.h"

namespace Engine {

/// Draws one mesh where its object is, once with each of its materials. Mesh and materials can be
/// swapped at any time; a material shared with others is changed for all of them, so give the
/// renderer its own (Material::Clone) before changing one.
class StaticRenderer final : public Renderable {
public:
    Engine::MeshRef Mesh() const { return mesh; }
    void SetMesh(Engine::MeshRef value) { mesh = std::move(value); }
    const std::vector<MaterialRef>& Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialRef> value) { materials = std::move(value); }
    /// The first material, or none.
    MaterialRef Material() const { return materials.empty() ? nullptr : materials.front(); }
    /// Replaces the first material (or adds it).
    void SetMaterial(MaterialRef value);

    Bounds WorldBounds() const override;
    bool HasContent() const override { return mesh && !materials.empty(); }
    void Submit(Renderer& renderer) override;

private:
    Engine::MeshRef mesh;
    std::vector<MaterialRef> materials;
};

} // namespace Engine
