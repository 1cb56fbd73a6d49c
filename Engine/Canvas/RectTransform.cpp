#include "Engine/Canvas/RectTransform.h"

#include <algorithm>
#include <map>

#include "Engine/Canvas/LayoutGroupComponent.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {

std::uint64_t nextSerial = 1;

std::map<std::uint64_t, RectTransform*>& BySerial()
{
    static std::map<std::uint64_t, RectTransform*> elements;
    return elements;
}

} // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type)
{
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    type.Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

RectTransform::RectTransform()
    : serial(nextSerial++)
{
    BySerial()[serial] = this;
}

RectTransform::~RectTransform() { BySerial().erase(serial); }

RectTransform* RectTransform::FindBySerial(std::uint64_t id)
{
    const auto found = BySerial().find(id);
    return found == BySerial().end() ? nullptr : found->second;
}

RectTransform* RectTransform::ParentRectTransform() const
{
    Engine::Transform* parent = Transform().Parent();
    return parent != nullptr ? parent->Object().GetComponent<RectTransform>().Get() : nullptr;
}

Engine::Rect RectTransform::ParentRect() const
{
    const RectTransform* parent = ParentRectTransform();
    return parent != nullptr ? parent->Rect() : Engine::Rect {};
}

Engine::Rect RectTransform::Rect() const { return layout.LocalRect(ParentRect().Size()); }

void RectTransform::Reconcile() const
{
    if (!applied)
        return;
    const Vector3 local = Transform().LocalPosition();
    const Vector2 now {local.x, local.y};
    if (now.x != lastApplied.x || now.y != lastApplied.y) {
        layout.anchoredPosition += now - lastApplied;
        lastApplied = now;
    }
}

void RectTransform::Apply()
{
    Reconcile();
    const Vector2 position = layout.LocalPosition(ParentRect());
    const Vector3 local = Transform().LocalPosition();
    if (!applied || local.x != position.x || local.y != position.y)
        Transform().SetLocalPosition({position.x, position.y, local.z});
    lastApplied = position;
    applied = true;
    // Children anchored to this rectangle move and stretch with it.
    Engine::Transform& own = Transform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        if (Ref<RectTransform> child = own.GetChild(i).Object().GetComponent<RectTransform>())
            child->Apply();
    }
    if (Ref<LayoutGroupComponent> group = Object().GetComponent<LayoutGroupComponent>())
        group->Rebuild();
}

Vector2 RectTransform::AnchoredPosition() const
{
    Reconcile();
    return layout.anchoredPosition;
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    Reconcile();
    if (applied && layout.anchorMin.x == value.x && layout.anchorMin.y == value.y)
        return;
    layout.anchorMin = value;
    Apply();
    NotifyParentLayout();
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    Reconcile();
    if (applied && layout.anchorMax.x == value.x && layout.anchorMax.y == value.y)
        return;
    layout.anchorMax = value;
    Apply();
    NotifyParentLayout();
}

void RectTransform::SetPivot(Vector2 value)
{
    Reconcile();
    layout.pivot = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    Reconcile();
    if (applied && layout.anchoredPosition.x == value.x && layout.anchoredPosition.y == value.y)
        return;
    layout.anchoredPosition = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    Reconcile();
    if (applied && layout.sizeDelta.x == value.x && layout.sizeDelta.y == value.y)
        return;
    layout.sizeDelta = value;
    Apply();
    NotifyParentLayout();
}

Vector2 RectTransform::OffsetMin() const
{
    Reconcile();
    return layout.OffsetMin();
}

Vector2 RectTransform::OffsetMax() const
{
    Reconcile();
    return layout.OffsetMax();
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    Reconcile();
    layout.SetOffsetMin(value);
    Apply();
    NotifyParentLayout();
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    Reconcile();
    layout.SetOffsetMax(value);
    Apply();
    NotifyParentLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    Reconcile();
    layout.SetSizeWithCurrentAnchors(axis, size, ParentRect().Size());
    Apply();
    NotifyParentLayout();
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const
{
    const Engine::Rect r = Rect();
    const Vector2 local[4] = {r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
    const Matrix4x4& toScreen = Transform().LocalToWorld();
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = toScreen.MultiplyPoint3x4({local[i].x, local[i].y, 0});
        corners[i] = {p.x, p.y};
    }
}

Engine::Rect RectTransform::ScreenRect() const
{
    Vector2 corners[4];
    GetWorldCorners(corners);
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    return Engine::ContainsScreenPoint(Transform().LocalToWorld(), Rect(), screenPoint);
}

bool RectTransform::ScreenToLocal(Vector2 screenPoint, Vector2& local) const
{
    const Vector3 scale = Transform().LossyScale();
    if (scale.x == 0 || scale.y == 0)
        return false;
    const Vector3 p = Transform().InverseTransformPoint({screenPoint.x, screenPoint.y, Transform().Position().z});
    local = {p.x, p.y};
    return std::isfinite(local.x) && std::isfinite(local.y);
}

void RectTransform::OnEnable()
{
    Apply();
    NotifyParentLayout();
}

void RectTransform::OnDisable() { NotifyParentLayout(); }

void RectTransform::NotifyParentLayout()
{
    Engine::Transform* parent = Transform().Parent();
    if (parent == nullptr)
        return;
    if (Ref<LayoutGroupComponent> group = parent->Object().GetComponent<LayoutGroupComponent>())
        group->Rebuild();
}

} // namespace Engine
