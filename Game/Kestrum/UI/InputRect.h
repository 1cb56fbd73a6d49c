#pragma once

#include "Engine/Canvas/Graphic.h"

namespace Kestrum::UI {

/// An invisible interface graphic that only takes pointer input: a transparent area that
/// receives touches without drawing a picture or causing a redraw.
class InputRect final : public Engine::Graphic {
public:
    static void Describe(Engine::TypeBuilder<InputRect>& type);

    void Draw(Engine::CanvasDrawList& list, const Engine::Matrix4x4& toScreen, Engine::Color tint,
        const Engine::CanvasDrawState& clip) override;
};

} // namespace Kestrum::UI
