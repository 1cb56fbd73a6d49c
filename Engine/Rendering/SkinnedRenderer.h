#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderable.h"

namespace Engine {

class Transform;

/// Draws a skinned mesh bent by bones that are scene Transforms, skinned on the GPU. The bones are
/// listed in the order of the mesh's bind poses; a missing bone leaves its part at rest.
class SkinnedRenderer final : public Renderable {
public:
    static void Describe(TypeBuilder<SkinnedRenderer>& type);

    Engine::MeshRef Mesh() const { return mesh; }
    void SetMesh(Engine::MeshRef value) { mesh = std::move(value); }
    const std::vector<MaterialRef>& Materials() const { return materials; }
    void SetMaterials(std::vector<MaterialRef> value) { materials = std::move(value); }
    MaterialRef Material() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(MaterialRef value);
    const std::vector<Ref<Engine::Transform>>& Bones() const { return bones; }
    void SetBones(std::vector<Ref<Engine::Transform>> value) { bones = std::move(value); }

    /// The skinning matrices of the present pose, in the renderer's own space.
    std::vector<Matrix4x4> Palette() const;
    /// A static copy of the mesh in the present pose, in the renderer's space.
    Engine::MeshRef BakeMesh() const;

    Bounds WorldBounds() const override;
    bool HasContent() const override { return mesh && !materials.empty(); }
    void Submit(Renderer& renderer) override;

private:
    Engine::MeshRef mesh;
    std::vector<MaterialRef> materials;
    std::vector<Ref<Engine::Transform>> bones;
};

} // namespace Engine
