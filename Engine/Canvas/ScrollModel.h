#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

/// What a scroll view knows about its content: how far it is scrolled, dragging and the glide
/// after a flick. Lengths are layout units. The offset is how far the content has moved: x
/// to the left (showing more of its right side), y upward (showing more of its lower part).
class ScrollModel {
public:
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; ///< Fraction of the glide speed left after one second.

    void SetSizes(Vector2 content, Vector2 viewport);
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    /// How far the content can move on each axis; 0 when it fits.
    Vector2 MaxOffset() const;

    /// x: 0 at the left end, 1 at the right end. y: 1 at the top, 0 at the bottom. An axis on
    /// which the content fits reads 0 across and 1 down.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void BeginDrag();
    /// Pointer movement in layout units (y up), as it comes with the drag event.
    void Drag(Vector2 pointerDelta);
    void EndDrag();
    bool IsDragging() const { return dragging; }
    Vector2 Velocity() const { return velocity; }

    /// Advances the glide; while dragging it measures the speed for the glide to come.
    void Step(float deltaTime);

private:
    Vector2 Clamped(Vector2 value) const;

    Vector2 content;
    Vector2 viewport;
    Vector2 offset;
    Vector2 velocity;
    Vector2 dragSinceStep;
    bool dragging = false;
};

} // namespace Engine
