#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// How a surface is shaded and blended.
///
/// Colours are written as they look on screen, the way content gives them ("#RRGGBB"); shaders light
/// in linear light and convert back. Materials are shared; Clone gives a renderer its own instance
/// to change at run time without touching the others.
class Material {
public:
    /// The shader family; each reads the parameters named beside it.
    enum class Shading {
        Lit,      ///< Sun, sky light, shadow and haze.
        Unlit,    ///< Colour times texture, with haze.
        Terrain,  ///< Lit ground from a splat map in the texture slot (r dirt, g sand, b grass shade).
        Water,    ///< Translucent waves; vector "deepColor"; vertex alpha carries the depth in units.
        Particle, ///< Soft round billboards in vertex colours.
    };

    enum class Blend {
        Opaque,
        Alpha,    ///< Drawn after opaque surfaces, back to front.
        Additive, ///< Drawn after opaque surfaces, adds light.
    };

    /// Queues drawn in increasing order; surfaces that blend default to the transparent one.
    static constexpr int opaqueQueue = 2000;
    static constexpr int transparentQueue = 3000;

    static std::shared_ptr<Material> Create(Shading shading = Shading::Lit);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    Shading shading = Shading::Lit;
    Color color = Color::White();
    TextureRef texture;             ///< None reads as white.
    Vector2 textureOffset = {0, 0}; ///< Added to texture coordinates after scaling.
    Vector2 textureScale = {1, 1};
    bool depthWrite = true;
    bool castShadows = true;
    bool receiveShadows = true;
    bool doubleSided = false;

    Blend BlendMode() const { return blend; }
    /// Sets the blend and, unless a queue was chosen, the queue and depth write that go with it.
    void SetBlendMode(Blend mode);
    int RenderQueue() const { return queue; }
    void SetRenderQueue(int value);

    /// Named shader switches; each one that is on becomes a define in the shader's variant
    /// ("VERTEX_COLOR" multiplies by vertex colours, "OCCLUSION" reads baked occlusion from vertex
    /// alpha, "NO_FOG" skips haze).
    void SetSwitch(const std::string& name, bool on);
    bool Switch(const std::string& name) const;
    const std::map<std::string, bool>& Switches() const { return switches; }

    /// Extra named values a shading reads, given to the shader as vec4 uniforms "u_<name>".
    void SetVector(const std::string& name, Vector4 value) { vectors[name] = value; }
    Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const;
    const std::map<std::string, Vector4>& Vectors() const { return vectors; }

    bool Transparent() const { return blend != Blend::Opaque; }

private:
    Blend blend = Blend::Opaque;
    int queue = opaqueQueue;
    bool queueChosen = false;
    std::map<std::string, bool> switches;
    std::map<std::string, Vector4> vectors;
};

using MaterialRef = std::shared_ptr<Material>;

} // namespace Engine
