#include "Engine/Canvas/ScrollView.h"

#include "Engine/Canvas/RectMask.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void ScrollView::Describe(TypeBuilder<ScrollView>& type)
{
    type.Field("content", &ScrollView::content);
    type.Field("viewport", &ScrollView::viewport);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("inertia", &ScrollView::inertia);
    type.Field("decelerationRate", &ScrollView::decelerationRate);
}

RectTransform* ScrollView::Viewport() const { return viewport ? viewport.Get() : GetComponent<RectTransform>().Get(); }

void ScrollView::Sync()
{
    model.horizontal = horizontal;
    model.vertical = vertical;
    model.inertia = inertia;
    model.decelerationRate = decelerationRate;
    const RectTransform* view = Viewport();
    if (!content || view == nullptr)
        return;
    model.SetSizes(content->Size(), view->Size());
    // The content's upper-left corner against the viewport's: right and down is scrolled.
    const Vector2 position = content->AnchoredPosition();
    if (!model.IsDragging() && model.Velocity() == Vector2::Zero())
        model.SetOffset({-position.x, position.y});
}

void ScrollView::Place()
{
    if (!content)
        return;
    const Vector2 before = content->AnchoredPosition();
    const Vector2 offset = model.Offset();
    const Vector2 after {horizontal ? -offset.x : before.x, vertical ? offset.y : before.y};
    if (after == before)
        return;
    content->SetAnchoredPosition(after);
    valueChangedEvent.Raise(model.NormalizedPosition());
}

Vector2 ScrollView::NormalizedPosition()
{
    Sync();
    return model.NormalizedPosition();
}

void ScrollView::SetNormalizedPosition(Vector2 value)
{
    Sync();
    model.SetNormalizedPosition(value);
    Place();
}

void ScrollView::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }

void ScrollView::SetHorizontalNormalizedPosition(float value)
{
    SetNormalizedPosition({value, NormalizedPosition().y});
}

bool ScrollView::HandlesPointer(PointerEventKind kind) const
{
    return kind == PointerEventKind::Down || kind == PointerEventKind::Drag || kind == PointerEventKind::Up;
}

void ScrollView::OnPointer(PointerEventKind kind, const PointerEvent& event)
{
    if (kind == PointerEventKind::Down) {
        Sync();
        model.BeginDrag();
        return;
    }
    if (kind == PointerEventKind::Up) {
        model.EndDrag();
        return;
    }
    // A press that began on a control inside starts the drag with its first movement.
    if (!model.IsDragging()) {
        Sync();
        model.BeginDrag();
    }
    // Screen pixels to layout units of the content's parent.
    const RectTransform* view = Viewport();
    const float scale = view != nullptr ? view->Transform().LossyScale().x : 1.0f;
    if (scale == 0)
        return;
    model.Drag(event.delta / scale);
    Place();
}

void ScrollView::OnEnable()
{
    if (RectTransform* view = Viewport(); view != nullptr && !view->Object().GetComponent<RectMask>())
        view->Object().AddComponent<RectMask>();
    Sync();
}

void ScrollView::Advance(float unscaledDeltaTime)
{
    if (!model.IsDragging() && model.Velocity() == Vector2::Zero())
        return;
    Sync();
    model.Step(unscaledDeltaTime);
    Place();
}

} // namespace Engine
