#pragma once

#include "Engine/Canvas/CanvasAction.h"
#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Canvas/Selectable.h"
#include "Engine/Canvas/SliderModel.h"
#include "Engine/Core/Event.h"

namespace Engine {

class RectTransform;

/// A value picked along a track: the pointer sets it on press and drag. The fill stretches to
/// the value and the handle sits on it. Setting the value without notifying updates the look
/// and tells nobody.
class Slider final : public Selectable, public PointerHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Slider();

    Event<float> valueChangedEvent;
    CanvasActionList onValueChanged;
    Ref<RectTransform> fillRect;   ///< Stretched from the start to the value.
    Ref<RectTransform> handleRect; ///< Placed at the value.

    float Value() const { return model.Value(); }
    void SetValue(float value) { model.SetValue(value); }
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return model.NormalizedValue(); }
    void SetNormalizedValue(float value) { model.SetNormalizedValue(value); }
    float MinValue() const { return model.MinValue(); }
    void SetMinValue(float value) { model.SetRange(value, model.MaxValue()); }
    float MaxValue() const { return model.MaxValue(); }
    void SetMaxValue(float value) { model.SetRange(model.MinValue(), value); }
    bool WholeNumbers() const { return model.WholeNumbers(); }
    void SetWholeNumbers(bool value) { model.SetWholeNumbers(value); }
    SliderModel::Direction Direction() const { return model.GetDirection(); }
    void SetDirection(SliderModel::Direction value);

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

private:
    void OnEnable() override { UpdateVisuals(); }
    void Changed(float value);
    void UpdateVisuals();

    SliderModel model;
};

} // namespace Engine
