/*
 * Poses a mesh from scene Transforms and hands it to the renderer. Palette works out one skinning
 * matrix per bind pose, which BakeMesh and Submit use, while WorldBounds goes through the same
 * sums on its own. Nothing is cached, so each call sees the bones as they stand at that moment.
 */
#include "Engine/Rendering/SkinnedRenderer.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void SkinnedRenderer::Describe(TypeBuilder<SkinnedRenderer>& type) { type.Field("bones", &SkinnedRenderer::bones); }

void SkinnedRenderer::SetMaterial(MaterialRef value)
{
    // Only the first material is replaced; others stay.
    if (materials.empty())
        materials.push_back(std::move(value));
    else
        materials.front() = std::move(value);
}

std::vector<Matrix4x4> SkinnedRenderer::Palette() const
{
    if (!mesh)
        return {};
    const std::vector<Matrix4x4>& bindPoses = mesh->BindPoses();
    // Takes the renderer's own transform out of the bones, because Submit passes it separately and
    // it would otherwise count twice.
    const Matrix4x4 worldToLocal = Transform().WorldToLocal();
    std::vector<Matrix4x4> boneToMesh(bindPoses.size());
    for (std::size_t i = 0; i < bindPoses.size(); ++i) {
        // The list may be shorter than the bind poses; surplus bones are ignored.
        Engine::Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // A bone that is gone holds its part at rest: its matrix undoes the bind pose.
        boneToMesh[i] = bone ? worldToLocal * bone->LocalToWorld() : bindPoses[i].Inverse();
    }
    return SkinningPalette(boneToMesh, bindPoses);
}

MeshRef SkinnedRenderer::BakeMesh() const
{
    if (!mesh)
        return nullptr;
    const std::vector<Matrix4x4> palette = Palette();
    return mesh->BakePose(palette);
}

Bounds SkinnedRenderer::WorldBounds() const
{
    if (!mesh)
        return Bounds(Transform().Position(), {});
    // The palette's matrices one by one, as Palette() makes them, without keeping them.
    Bounds local = mesh->LocalBounds();
    const std::vector<Matrix4x4>& bindPoses = mesh->BindPoses();
    const Matrix4x4 worldToLocal = Transform().WorldToLocal();
    for (std::size_t i = 0; i < bindPoses.size(); ++i) {
        const Engine::Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // Must stay the same as in Palette, or the bounds drift from the drawn pose.
        const Matrix4x4 boneToMesh = bone ? worldToLocal * bone->LocalToWorld() : bindPoses[i].Inverse();
        const Matrix4x4 skinning = boneToMesh * bindPoses[i];
        local.Encapsulate(skinning.MultiplyPoint3x4(mesh->LocalBounds().Min()));
        local.Encapsulate(skinning.MultiplyPoint3x4(mesh->LocalBounds().Max()));
    }
    return TransformBounds(local, Transform().LocalToWorld());
}

void SkinnedRenderer::Submit(Renderer& renderer)
{
    // Worked out once and shared by every material's draw.
    const std::vector<Matrix4x4> palette = Palette();
    for (const MaterialRef& material : materials)
        renderer.DrawSkinned(mesh, material, Transform().LocalToWorld(), palette);
}

} // namespace Engine
