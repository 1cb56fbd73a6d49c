/*
 * Draws one mesh once for each entry in the material list, so an empty list draws nothing.
 */
#include "Engine/Rendering/StaticRenderer.h"

#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void StaticRenderer::SetMaterial(MaterialRef value)
{
    if (materials.empty())
        materials.push_back(std::move(value));
    else
        materials.front() = std::move(value);
}

Bounds StaticRenderer::WorldBounds() const
{
    // Without a mesh the bounds shrink to a point at the object's position.
    return mesh ? TransformBounds(mesh->LocalBounds(), Transform().LocalToWorld()) : Bounds(Transform().Position(), {});
}

void StaticRenderer::Submit(Renderer& renderer)
{
    for (const MaterialRef& material : materials)
        renderer.Draw(mesh, material, Transform().LocalToWorld());
}

} // namespace Engine
