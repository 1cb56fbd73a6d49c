#pragma once

#include "Engine/Canvas/CanvasAction.h"
#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Canvas/ScrollModel.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

class RectTransform;

/// Content larger than its viewport, moved by dragging and gliding on after a flick. The
/// viewport clips the content, drawing and pointer hits alike. The content is expected to be
/// anchored to the viewport's upper left with its pivot there.
class ScrollView final : public Behaviour, public PointerHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; ///< The own rectangle when none.
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<Vector2> valueChangedEvent; ///< The normalised position after a move.

    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);

    /// Glides on after a flick; the canvas calls it once a frame before drawing.
    void Advance(float unscaledDeltaTime);

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

private:
    void OnEnable() override;
    RectTransform* Viewport() const;
    /// Reads sizes and the content's place into the model.
    void Sync();
    /// Moves the content to the model's offset.
    void Place();

    ScrollModel model;
};

} // namespace Engine
