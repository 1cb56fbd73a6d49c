#pragma once

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

/// Where an element sits inside its parent's rectangle. Anchors are fractions of the parent's
/// rectangle; when they differ on an axis the element stretches with the parent on that axis.
/// Anchored position, size delta and offsets are in layout units (screen pixels divided by the
/// canvas scale factor). Everything here is plain arithmetic, so a rect is right at once after a
/// change, whether or not its object is active.
struct RectLayout {
    Vector2 anchorMin {0.5f, 0.5f};
    Vector2 anchorMax {0.5f, 0.5f};
    Vector2 pivot {0.5f, 0.5f};     ///< Fraction of the own rectangle that sits at the position.
    Vector2 anchoredPosition;       ///< Pivot relative to the anchor reference point.
    Vector2 sizeDelta {100, 100};   ///< Size minus the stretch taken from the parent.
    Vector3 scale = Vector3::One(); ///< 0 is legal: the element collapses to its pivot.
    float rotation = 0;             ///< Degrees about the screen normal, counter-clockwise.

    /// The own rectangle relative to the pivot, for a parent of the given size.
    Rect LocalRect(Vector2 parentSize) const;
    /// The size of the own rectangle for a parent of the given size.
    Vector2 Size(Vector2 parentSize) const;
    /// The pivot in the parent's local space (the parent's pivot is the origin there).
    Vector2 LocalPosition(const Rect& parentRect) const;
    /// Maps the element's local space into the parent's local space.
    Matrix4x4 LocalToParent(const Rect& parentRect) const;

    /// Lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const;
    /// Upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    /// Sets the size on one axis (0 = x, 1 = y) as it would be under a parent of the given size.
    void SetSizeWithCurrentAnchors(int axis, float size, Vector2 parentSize);
    /// Moves the element so its pivot lands on the given point of the parent's local space.
    void SetLocalPosition(Vector2 position, const Rect& parentRect);
};

/// Whether a screen point lies on a rectangle placed by `localToScreen`; rotation and any scale
/// work, and a rectangle collapsed by a scale of 0 is never hit.
bool ContainsScreenPoint(const Matrix4x4& localToScreen, const Rect& localRect, Vector2 screenPoint);

} // namespace Engine
