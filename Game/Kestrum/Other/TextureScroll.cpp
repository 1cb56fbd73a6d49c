#include "Game/Kestrum/Other/TextureScroll.h"

#include "Engine/Core/Time.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Scene/Object.h"

namespace Kestrum {

namespace {

/// The first material of the object's renderer, static or skinned; replace swaps it in.
template<class R> bool Swap(const Engine::Ref<R>& renderer, Engine::MaterialRef& taken)
{
    if (!renderer)
        return false;
    if (renderer->Material() != taken) {
        // Scroll a copy of our own so that other renderers sharing the material keep still.
        taken = renderer->Material() ? renderer->Material()->Clone() : nullptr;
        if (taken)
            renderer->SetMaterial(taken);
    }
    return true;
}

} // namespace

void TextureScroll::Describe(Engine::TypeBuilder<TextureScroll>& type)
{
    type.Field("useFixedUpdate", &TextureScroll::useFixedUpdate);
    type.Field("speedX", &TextureScroll::speedX);
    type.Field("speedY", &TextureScroll::speedY);
}

void TextureScroll::OnEnable() { TakeMaterial(); }

void TextureScroll::TakeMaterial()
{
    if (!Swap(GetComponent<Engine::StaticRenderer>(), material))
        Swap(GetComponent<Engine::SkinnedRenderer>(), material);
}

void TextureScroll::OnFrame()
{
    if (!useFixedUpdate)
        Advance(Engine::Time::Delta());
}

void TextureScroll::OnPhysicsStep()
{
    if (useFixedUpdate)
        Advance(Engine::Time::FixedDelta());
}

void TextureScroll::Advance(float deltaTime)
{
    TakeMaterial();
    if (material)
        material->textureOffset += Engine::Vector2 {speedX * deltaTime, speedY * deltaTime};
}

} // namespace Kestrum
