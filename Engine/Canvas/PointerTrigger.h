#pragma once

#include "Engine/Canvas/CanvasAction.h"
#include "Engine/Canvas/PointerHandler.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Hands an element's raw pointer events to content bindings and code listeners: touch areas,
/// joysticks, drag surfaces. Only the kinds that have a binding or a listener are taken, so the
/// others bubble on to the parents.
class PointerTrigger final : public Behaviour, public PointerHandler {
public:
    static void Describe(TypeBuilder<PointerTrigger>& type);

    CanvasActionList onPointerDown;
    CanvasActionList onDrag;
    CanvasActionList onPointerUp;
    CanvasActionList onClick;
    Event<const PointerEvent&> pointerDownEvent;
    Event<const PointerEvent&> dragEvent;
    Event<const PointerEvent&> pointerUpEvent;
    Event<const PointerEvent&> clickEvent;

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

private:
    const CanvasActionList& Actions(PointerEventKind kind) const;
    Event<const PointerEvent&>& EventFor(PointerEventKind kind);
};

} // namespace Engine
