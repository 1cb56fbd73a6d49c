#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

/// A vertex of flat geometry drawn over the world, in render-target pixels with the origin at the
/// bottom left.
struct ScreenVertex {
    Vector2 position;
    Vector2 uv;
    Color colour; ///< Straight alpha.
};

/// Pixels kept on the CPU that screen geometry samples. The renderer uploads them again whenever
/// version changes. Rows run bottom to top.
struct ScreenTexture {
    enum class Format {
        Alpha8,
        Rgba8
    };
    int id = 0; ///< Stable per texture: the renderer keeps one GPU copy per id.
    std::uint64_t version = 0;
    Format format = Format::Rgba8;
    int width = 0;
    int height = 0;
    const std::uint8_t* pixels = nullptr;
};

/// One draw of screen geometry.
struct ScreenBatch {
    enum class Shading {
        Image,       ///< RGBA sampled and tinted; no texture draws plain colour.
        DistanceText ///< An Alpha8 distance field whose edge is at 0.5, tinted, with an optional outline.
    };
    ScreenTexture texture; ///< id 0: none.
    Shading shading = Shading::Image;
    Color outlineColour = Color::Clear();
    float outlineWidth = 0; ///< In distance units (0..0.5) beyond the edge.
    bool clipped = false;
    Rect clip; ///< Render-target pixels, when clipped.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A layer of flat geometry (a canvas) handed to the renderer for one frame.
struct ScreenLayer {
    /// Stable per layer, 0 for a one-off: the renderer keeps the vertices of a layer with an id
    /// and uploads them again only when `generation` changes.
    std::uint64_t id = 0;
    std::uint64_t generation = 0;
    std::vector<ScreenVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<ScreenBatch> batches;

    void Clear()
    {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

} // namespace Engine
