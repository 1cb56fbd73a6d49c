#pragma once

#include <cstdint>

#include "Engine/Rendering/Bitmap.h"

namespace Engine {

/// The frame the renderer draws into, at its own size, multisampled or not.
///
/// With multisampling the frame is drawn into a multisampled buffer and resolved into a plain one;
/// screenshots and the window read the plain one. Needs a current context.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Remakes the buffers when the size or the sample count changed. Samples are clamped to what
    /// the driver offers; 0 or 1 means none.
    void Configure(int width, int height, int samples);
    int Width() const { return width; }
    int Height() const { return height; }
    int Samples() const { return samples; }

    /// Binds the buffer to draw the frame into and sets the viewport.
    void BindForDrawing() const;
    /// Resolves the multisampled frame into the plain one; nothing without multisampling.
    void Resolve() const;
    /// Copies the frame into the window's framebuffer, scaled to its size.
    void BlitToScreen(int screenWidth, int screenHeight) const;
    /// The resolved frame as RGBA pixels, top row first.
    Bitmap ReadPixels() const;

private:
    void Release();

    int width = 0;
    int height = 0;
    int samples = 0;
    std::uint32_t multisampleFramebuffer = 0;
    std::uint32_t multisampleColor = 0;
    std::uint32_t multisampleDepth = 0;
    std::uint32_t framebuffer = 0; ///< The plain frame.
    std::uint32_t color = 0;
    std::uint32_t depth = 0;
};

/// The sun's depth map: a square depth texture compared in the shaders for soft shadows.
class ShadowMap {
public:
    explicit ShadowMap(int size = 2048);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    int Size() const { return size; }
    void BindForDrawing() const;
    void BindTexture(int unit) const;

private:
    int size;
    std::uint32_t framebuffer = 0;
    std::uint32_t texture = 0;
};

} // namespace Engine
