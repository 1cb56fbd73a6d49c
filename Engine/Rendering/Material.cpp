/*
 * Builds materials and sets depth write, shadow casting and draw queue from the blend mode, until
 * SetRenderQueue pins the queue.
 */
#include "Engine/Rendering/Material.h"

namespace Engine {

std::shared_ptr<Material> Material::Create(Shading shading)
{
    auto material = std::make_shared<Material>();
    material->shading = shading;
    if (shading == Shading::Water)
        material->SetBlendMode(Blend::Alpha);
    else if (shading == Shading::Particle)
        material->SetBlendMode(Blend::Additive);
    return material;
}

void Material::SetBlendMode(Blend mode)
{
    blend = mode;
    depthWrite = mode == Blend::Opaque;
    // Works one way: returning to Opaque leaves castShadows as it was, so a caller that wants
    // shadows back sets it afterwards.
    if (mode != Blend::Opaque)
        castShadows = false;
    // After SetRenderQueue(2500), a change to Alpha keeps 2500 instead of moving to 3000.
    if (!queueChosen)
        queue = mode == Blend::Opaque ? opaqueQueue : transparentQueue;
}

void Material::SetRenderQueue(int value)
{
    queue = value;
    queueChosen = true;
}

void Material::SetSwitch(const std::string& name, bool on) { switches[name] = on; }

bool Material::Switch(const std::string& name) const
{
    auto found = switches.find(name);
    return found != switches.end() && found->second;
}

Vector4 Material::GetVector(const std::string& name, Vector4 fallback) const
{
    auto found = vectors.find(name);
    return found != vectors.end() ? found->second : fallback;
}

} // namespace Engine
