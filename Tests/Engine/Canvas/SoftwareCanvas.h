#pragma once

#include <string>
#include <vector>

#include "Engine/Canvas/CanvasDrawList.h"
#include "Engine/Canvas/CanvasTexture.h"

/// Draws a canvas draw list on the CPU the way the renderer's canvas shader does, so tests can
/// look at pixels and write pictures. Pixel (0, 0) is the bottom left.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height, Engine::Color background);

    void Draw(const Engine::CanvasDrawList& list);
    Engine::Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool WritePng(const std::string& path) const;
    /// Writes a texture as it is stored (distance fields as grey).
    static bool WriteTexturePng(const Engine::CanvasTexture& texture, const std::string& path);

private:
    void DrawTriangle(const Engine::CanvasVertex* v[3], const Engine::CanvasDrawState& state);
    Engine::Color Sample(const Engine::CanvasTexture* texture, Engine::Vector2 uv) const;

    int width;
    int height;
    std::vector<Engine::Color> pixels;
};
