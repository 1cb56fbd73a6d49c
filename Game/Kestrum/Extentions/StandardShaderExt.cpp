/*
 * Turns a render mode into a full row of material settings and writes the whole row. Since Apply
 * sets every setting each time, nothing of the previous mode lingers, and a new setting must be
 * given in all four rows.
 */
#include "Game/Kestrum/Extentions/StandardShaderExt.h"

#include "Engine/Rendering/Material.h"

namespace {

/// Blend, depth write, the three alpha switches and the queue (-1: the shading's own) of a mode.
struct RenderMode {
    Engine::Material::Blend blend;
    bool depthWrite;
    bool alphaTest;
    bool alphaBlend;
    bool premultipliedAlpha;
    int queue;
};

void Apply(Engine::Material& material, const RenderMode& mode)
{
    material.SetBlendMode(mode.blend);
    material.depthWrite = mode.depthWrite;
    material.SetSwitch("ALPHA_TEST", mode.alphaTest);
    material.SetSwitch("ALPHA_BLEND", mode.alphaBlend);
    material.SetSwitch("PREMULTIPLIED_ALPHA", mode.premultipliedAlpha);
    // A negative queue stands for the opaque queue, so the opaque row needs no number of its own.
    material.SetRenderQueue(mode.queue < 0 ? Engine::Material::opaqueQueue : mode.queue);
}

} // namespace

void StandardShaderExt::ChangeRenderMode(Engine::Material& standardShaderMaterial, BlendMode blendMode)
{
    using Blend = Engine::Material::Blend;
    switch (blendMode) {
    case BlendMode::Opaque:
        Apply(standardShaderMaterial, {Blend::Opaque, true, false, false, false, -1});
        break;
    case BlendMode::Cutout:
        Apply(standardShaderMaterial, {Blend::Opaque, true, true, false, false, 2450});
        break;
    case BlendMode::Fade:
        // Shares blend, depth write and queue with Transparent; only the alpha switch that is on
        // differs.
        Apply(standardShaderMaterial, {Blend::Alpha, false, false, true, false, 3000});
        break;
    case BlendMode::Transparent:
        Apply(standardShaderMaterial, {Blend::Alpha, false, false, false, true, 3000});
        break;
    }
}
