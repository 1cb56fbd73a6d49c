#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

enum class PointerPhase {
    Began,
    Moved,
    Stationary,
    Ended,
};

/// A finger on the screen, or the mouse while its left button is held.
struct Pointer {
    static constexpr int mouseId = -1;

    int id = 0;       ///< Touches count from 0, the smallest free number first; the mouse is mouseId.
    Vector2 position; ///< Screen pixels, origin bottom left.
    Vector2 delta;    ///< Movement since the last frame, in pixels.
    PointerPhase phase = PointerPhase::Began;

    bool IsMouse() const { return id == mouseId; }
};

} // namespace Engine
