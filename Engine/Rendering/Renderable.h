#pragma once

#include <vector>

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class Renderer;

/// A component that puts something on screen. Each has its own enabled flag; "visible" means
/// enabled and in the camera's view at the last frame's end. The render system works it out every
/// frame, with or without a GPU, so gameplay that reads it runs the same headless.
class Renderable : public Behaviour {
public:
    ~Renderable() override;

    /// Enabled, active and seen by the camera last frame.
    bool IsVisible() const { return visible; }

    /// The world box round what it draws, for culling.
    virtual Bounds WorldBounds() const = 0;
    /// False while there is nothing to draw (no mesh yet, no particle alive).
    virtual bool HasContent() const = 0;
    /// Hands this frame's draws to the renderer.
    virtual void Submit(Renderer& renderer) = 0;

    /// The active and enabled ones, in the order they were enabled.
    static const std::vector<Renderable*>& Enabled() { return enabledList; }

protected:
    Renderable() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    bool visible = false;
    static inline std::vector<Renderable*> enabledList;
};

} // namespace Engine
