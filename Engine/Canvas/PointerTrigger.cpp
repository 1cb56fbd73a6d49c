#include "Engine/Canvas/PointerTrigger.h"

namespace Engine {

void PointerTrigger::Describe(TypeBuilder<PointerTrigger>& type)
{
    type.Field("onPointerDown", &PointerTrigger::onPointerDown);
    type.Field("onDrag", &PointerTrigger::onDrag);
    type.Field("onPointerUp", &PointerTrigger::onPointerUp);
    type.Field("onClick", &PointerTrigger::onClick);
}

const CanvasActionList& PointerTrigger::Actions(PointerEventKind kind) const
{
    switch (kind) {
    case PointerEventKind::Down:
        return onPointerDown;
    case PointerEventKind::Drag:
        return onDrag;
    case PointerEventKind::Up:
        return onPointerUp;
    case PointerEventKind::Click:
        break;
    }
    return onClick;
}

Event<const PointerEvent&>& PointerTrigger::EventFor(PointerEventKind kind)
{
    switch (kind) {
    case PointerEventKind::Down:
        return pointerDownEvent;
    case PointerEventKind::Drag:
        return dragEvent;
    case PointerEventKind::Up:
        return pointerUpEvent;
    case PointerEventKind::Click:
        break;
    }
    return clickEvent;
}

bool PointerTrigger::HandlesPointer(PointerEventKind kind) const
{
    return !Actions(kind).empty() || const_cast<PointerTrigger*>(this)->EventFor(kind).HasSubscribers();
}

void PointerTrigger::OnPointer(PointerEventKind kind, const PointerEvent& event)
{
    EventFor(kind).Raise(event);
    InvokeActions(Actions(kind), &event);
}

} // namespace Engine
