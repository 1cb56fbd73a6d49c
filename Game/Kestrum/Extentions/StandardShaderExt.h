#pragma once

namespace Engine {
class Material;
}

/// Switches a lit material between its render modes.
class StandardShaderExt {
public:
    enum class BlendMode : int {
        Opaque = 0,
        Cutout = 1,
        Fade = 2,
        Transparent = 3,
    };

    /// Sets the blend, depth write, alpha switches and queue of the mode; other values change
    /// nothing.
    static void ChangeRenderMode(Engine::Material& standardShaderMaterial, BlendMode blendMode);
};
