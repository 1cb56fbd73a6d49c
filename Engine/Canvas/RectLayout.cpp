#include "Engine/Canvas/RectLayout.h"

#include "Engine/Math/Quaternion.h"

namespace Engine {

Vector2 RectLayout::Size(Vector2 parentSize) const
{
    return Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
}

Rect RectLayout::LocalRect(Vector2 parentSize) const
{
    const Vector2 size = Size(parentSize);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectLayout::LocalPosition(const Rect& parentRect) const
{
    const Vector2 reference {
        anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), reference) + anchoredPosition;
}

Matrix4x4 RectLayout::LocalToParent(const Rect& parentRect) const
{
    const Vector2 position = LocalPosition(parentRect);
    return Matrix4x4::TRS({position.x, position.y, 0}, Quaternion::Euler(0, 0, rotation), scale);
}

Vector2 RectLayout::OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }

Vector2 RectLayout::OffsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot); }

void RectLayout::SetOffsetMin(Vector2 value)
{
    const Vector2 change = value - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += Vector2::Scale(change, Vector2::One() - pivot);
}

void RectLayout::SetOffsetMax(Vector2 value)
{
    const Vector2 change = value - OffsetMax();
    sizeDelta += change;
    anchoredPosition += Vector2::Scale(change, pivot);
}

void RectLayout::SetSizeWithCurrentAnchors(int axis, float size, Vector2 parentSize)
{
    sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectLayout::SetLocalPosition(Vector2 position, const Rect& parentRect)
{
    anchoredPosition += position - LocalPosition(parentRect);
}

} // namespace Engine
