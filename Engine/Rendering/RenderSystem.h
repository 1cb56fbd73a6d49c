#pragma once

#include "Engine/Rendering/DebugDraw.h"
#include "Engine/Rendering/RenderEnvironment.h"
#include "Engine/Rendering/RenderStats.h"
#include "Engine/Scene/Subsystem.h"

#include <vector>

namespace Engine {

class Renderable;
class Renderer;

/// Rendering's place in the frame, at the present stage: it works out which renderers the main
/// camera sees and, when there is a GPU, draws the frame into the renderer's target.
///
/// With no renderer (a headless run, the play-test tool's simulation) it still computes
/// visibility, from the same camera at the same pixel size, so the game runs the same either way.
class RenderSystem final : public Subsystem {
public:
    /// renderer may be null for a headless run; the system does not own it.
    explicit RenderSystem(Renderer* renderer = nullptr);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void Present() override;

    /// Sky, haze and shadow reach; the sun and sky light come from the Light component.
    RenderEnvironment environment;
    /// Shapes for the debug pass of this frame.
    DebugDraw& Debug();
    /// Whether frames are drawn; visibility is worked out either way. The play-test tool draws only
    /// the frames it is asked for.
    void SetDrawing(bool value) { drawing = value; }
    bool Drawing() const { return drawing; }
    /// What the last frame cost; zero when headless.
    const RenderStats& Stats() const { return stats; }

private:
    void UpdateVisibility();
    void Draw();

    Renderer* renderer;
    DebugDraw headlessDebug;
    RenderStats stats;
    bool drawing = true;
    unsigned appliedSettings = 0;      ///< The RenderSettings revision last handed to the renderer.
    std::vector<Renderable*> walkList; ///< The enabled renderers, copied for a walk over them.
};

} // namespace Engine
