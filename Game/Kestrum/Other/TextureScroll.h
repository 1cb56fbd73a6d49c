#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Behaviour.h"

namespace Kestrum {

/// Scrolls the main texture of its object's material at a constant speed.
class TextureScroll final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<TextureScroll>& type);

    /// The material being scrolled: the renderer's own instance.
    const Engine::MaterialRef& ScrolledMaterial() const { return material; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Advance(float deltaTime);
    void TakeMaterial();

    bool useFixedUpdate = true; ///< Advance in the physics step rather than each frame.
    float speedX = 0.05f;       ///< Texture offset units per second.
    float speedY = 0.05f;
    Engine::MaterialRef material;
};

} // namespace Kestrum
