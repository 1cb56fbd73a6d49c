#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Rendering/ScreenLayer.h"

namespace Engine {

class ShaderLibrary;
struct RenderStats;

/// Draws screen layers over the finished picture: one draw per batch, blended with straight
/// alpha, clipped where a batch asks. Keeps one GPU texture per screen texture id.
class ScreenPass {
public:
    ScreenPass() = default;
    ~ScreenPass();
    ScreenPass(const ScreenPass&) = delete;
    ScreenPass& operator=(const ScreenPass&) = delete;

    /// Draws every layer in order into the bound target of the given pixel size.
    void Draw(const std::vector<const ScreenLayer*>& layers, int width, int height, ShaderLibrary& shaders,
        RenderStats& stats);
    /// How many times layer vertices have gone to the GPU.
    std::uint64_t Uploads() const { return uploads; }

private:
    struct GpuTexture {
        std::uint32_t name = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
    };

    /// A layer's vertices on the GPU.
    struct Buffers {
        std::uint32_t vertexArray = 0;
        std::uint32_t vertexBuffer = 0;
        std::uint32_t indexBuffer = 0;
        std::uint64_t generation = 0;
        bool used = false; ///< Drawn in this frame.
    };

    void EnsureContext();
    Buffers MakeBuffers() const;
    static void DeleteBuffers(Buffers& buffers);
    /// The layer's buffers bound, uploaded again only when the layer has changed.
    void BindLayer(const ScreenLayer& layer);
    void Bind(const ScreenTexture& texture);

    std::map<std::uint64_t, Buffers> layerBuffers; ///< By layer id; id 0 shares one set, filled each time.
    std::uint64_t uploads = 0;
    std::uint32_t white = 0;      ///< A 1x1 white texture for batches without one.
    std::uint32_t generation = 0; ///< The context the names belong to.
    std::map<int, GpuTexture> textures;
};

} // namespace Engine
