#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Rendering/ScreenLayer.h"
#include "Engine/Scene/Subsystem.h"

namespace Engine {

class CanvasSystem;
class Renderer;

/// Joins the canvases to input and drawing: hands the frame's pointers, typed text and editing
/// keys to the canvas at the frame's start, and the canvases' draw lists to the renderer as screen
/// layers after they are laid out. It takes two places in the frame: itself for input, and
/// DrawStage() for drawing.
class CanvasBridge final : public Subsystem {
public:
    static constexpr int inputOrder = 15; ///< After input, before the game's frame.
    static constexpr int drawOrder = 95;  ///< After the canvases have drawn, before rendering.

    CanvasBridge(CanvasSystem& canvas, Renderer* renderer);

    void FrameStart() override;
    void ApplicationPause(bool paused) override;
    Subsystem& DrawStage() { return drawStage; }
    /// Whether canvas layers go to the renderer this frame.
    void SetDrawing(bool value) { drawing = value; }

private:
    class Stage final : public Subsystem {
    public:
        explicit Stage(CanvasBridge& bridge_)
            : bridge(bridge_)
        {
        }
        void Present() override { bridge.Submit(); }

    private:
        CanvasBridge& bridge;
    };

    void Submit();

    CanvasSystem& canvas;
    Renderer* renderer;
    std::vector<int> pressed; ///< Pointers the canvas has seen go down and not up.
    struct Layer {
        ScreenLayer screen;
        std::uint64_t listGeneration = 0;
        bool copied = false;
    };
    /// By canvas: a canvas whose list was not filled anew keeps its vertices here and in the renderer.
    std::map<std::uint64_t, Layer> layers;
    std::uint64_t generations = 0; ///< The last generation handed out: unique over all layers.
    bool drawing = true;
    Stage drawStage {*this};
};

} // namespace Engine
