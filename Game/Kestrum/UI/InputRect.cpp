#include "Game/Kestrum/UI/InputRect.h"

namespace Kestrum::UI {

void InputRect::Describe(Engine::TypeBuilder<InputRect>& type) { type.Base<Engine::Graphic>(); }

void InputRect::Draw(Engine::CanvasDrawList& list, const Engine::Matrix4x4& toScreen, Engine::Color tint,
    const Engine::CanvasDrawState& clip)
{
    // Nothing to draw: it exists to take hits.
    static_cast<void>(list);
    static_cast<void>(toScreen);
    static_cast<void>(tint);
    static_cast<void>(clip);
}

} // namespace Kestrum::UI
