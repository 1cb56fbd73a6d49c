/*
 * Connects a SliderModel, which holds the number, to the two rectangles that show it. A press or
 * drag is turned into the track's local space and given to the model; if the value moves, the
 * model's callback runs Changed, which updates the look and then tells listeners. The silent
 * setter and a change of direction do not go through that callback, so they refresh the look
 * themselves.
 */
#include "Engine/Canvas/Slider.h"

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scene/Object.h"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Base<Selectable>();
    type.Field("fillRect", &Slider::fillRect);
    type.Field("handleRect", &Slider::handleRect);
    type.Property("direction", &Slider::Direction, &Slider::SetDirection);
    type.Property("minValue", &Slider::MinValue, &Slider::SetMinValue);
    type.Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue);
    type.Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers);
    // Assigning the property takes the silent setter, while the "SetValue" operation below goes
    // through the notifying one.
    type.Property("value", &Slider::Value, &Slider::SetValueWithoutNotify);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
}

Slider::Slider()
{
    // The callback captures this, so the model must stay a part of this very slider.
    model.onValueChanged = [this](float value) { Changed(value); };
}

void Slider::SetValueWithoutNotify(float value)
{
    model.SetValueWithoutNotify(value);
    UpdateVisuals();
}

void Slider::SetDirection(SliderModel::Direction value)
{
    model.SetDirection(value);
    UpdateVisuals();
}

void Slider::Changed(float value)
{
    // The look is refreshed first, so listeners already find the anchors at the new value.
    UpdateVisuals();
    valueChangedEvent.Raise(value);
    InvokeActions(onValueChanged, nullptr, &value);
}

void Slider::UpdateVisuals()
{
    const float t = model.NormalizedValue();
    const bool horizontal = model.GetDirection() == SliderModel::Direction::LeftToRight
        || model.GetDirection() == SliderModel::Direction::RightToLeft;
    const bool reversed = model.GetDirection() == SliderModel::Direction::RightToLeft
        || model.GetDirection() == SliderModel::Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (fillRect) {
        Vector2 min = fillRect->AnchorMin(), max = fillRect->AnchorMax();
        // With t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. Only the slider's
        // own axis is written, so the anchors across it keep their values.
        min[axis] = reversed ? 1 - t : 0;
        max[axis] = reversed ? 1 : t;
        fillRect->SetAnchorMin(min);
        fillRect->SetAnchorMax(max);
    }
    if (handleRect) {
        Vector2 min = handleRect->AnchorMin(), max = handleRect->AnchorMax();
        min[axis] = max[axis] = reversed ? 1 - t : t;
        handleRect->SetAnchorMin(min);
        handleRect->SetAnchorMax(max);
    }
}

bool Slider::HandlesPointer(PointerEventKind kind) const
{
    return kind == PointerEventKind::Down || kind == PointerEventKind::Drag;
}

void Slider::OnPointer(PointerEventKind, const PointerEvent& event)
{
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    Vector2 local;
    if (!IsInteractable() || !rect || !rect->ScreenToLocal(event.position, local))
        return;
    model.SetFromPointer(rect->Rect(), local);
}

} // namespace Engine
