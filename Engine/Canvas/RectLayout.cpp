#include "Engine/Canvas/RectLayout.h"

#include <cmath>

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

bool ContainsScreenPoint(const Matrix4x4& localToScreen, const Rect& localRect, Vector2 screenPoint)
{
    Vector2 corners[4];
    const Vector2 local[4] = {localRect.Min(), {localRect.x + localRect.width, localRect.y}, localRect.Max(),
        {localRect.x, localRect.y + localRect.height}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = localToScreen.MultiplyPoint3x4({local[i].x, local[i].y, 0});
        corners[i] = {p.x, p.y};
    }
    // The quad is convex: the point is on it when it lies on the inner side of all four edges,
    // whichever way a mirroring scale has turned them.
    float area = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    if (!(std::fabs(area) > 1e-12f))
        return false;
    const float sign = area > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % 4];
        const float side = (b.x - a.x) * (screenPoint.y - a.y) - (b.y - a.y) * (screenPoint.x - a.x);
        if (side * sign < 0)
            return false;
    }
    return true;
}

} // namespace Engine
