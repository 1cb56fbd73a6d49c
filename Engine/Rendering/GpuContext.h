#pragma once

#include <cstdint>

namespace Engine {

/// Tells GPU objects whether the context they were made in still exists.
///
/// Meshes and textures are shared and may outlive the renderer (a scene held by a test, a cached
/// model). Each remembers the generation it was uploaded in and frees its GPU names only while that
/// generation is current; otherwise the names went with the context.
class GpuContext {
public:
    /// Called by the renderer when it starts on a fresh context.
    static void Begin();
    /// Called by the renderer before its context goes.
    static void End();
    /// The live generation, or 0 when no context is live.
    static std::uint32_t Current();
};

} // namespace Engine
