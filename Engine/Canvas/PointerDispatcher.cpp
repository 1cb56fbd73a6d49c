#include "Engine/Canvas/PointerDispatcher.h"

namespace Engine {

PointerElementId PointerDispatcher::Bubble(
    const PointerTargets& targets, PointerElementId element, PointerEventKind kind)
{
    // A parent chain is short; the bound only guards against a broken cycle.
    for (int depth = 0; element != 0 && depth < 4096; ++depth) {
        if (targets.Handles(element, kind))
            return element;
        element = targets.Parent(element);
    }
    return 0;
}

void PointerDispatcher::Send(
    PointerTargets& targets, PointerElementId element, PointerEventKind kind, PointerEvent event)
{
    if (element == 0 || !targets.IsLive(element))
        return;
    event.target = element;
    targets.Deliver(element, kind, event);
}

void PointerDispatcher::Down(PointerTargets& targets, int pointerId, Vector2 position)
{
    const PointerElementId hit = targets.HitTest(position);
    Press press;
    press.up = Bubble(targets, hit, PointerEventKind::Up);
    press.click = Bubble(targets, hit, PointerEventKind::Click);
    press.drag = Bubble(targets, hit, PointerEventKind::Drag);
    press.pressPosition = position;
    press.lastPosition = position;
    // The press is stored before any handler runs, so a handler that moves, hides or re-enters
    // dispatch sees a consistent state.
    presses[pointerId] = press;

    const PointerEvent event {pointerId, position, Vector2::Zero(), position, 0};
    Send(targets, Bubble(targets, hit, PointerEventKind::Down), PointerEventKind::Down, event);
}

void PointerDispatcher::Move(PointerTargets& targets, int pointerId, Vector2 position)
{
    const auto found = presses.find(pointerId);
    if (found == presses.end())
        return;
    const Vector2 delta = position - found->second.lastPosition;
    found->second.lastPosition = position;
    if (delta.x == 0 && delta.y == 0)
        return;
    found->second.travelled += delta.Magnitude();
    const Press press = found->second;
    Send(targets, press.drag, PointerEventKind::Drag, {pointerId, position, delta, press.pressPosition, 0});
}

void PointerDispatcher::Up(PointerTargets& targets, int pointerId, Vector2 position)
{
    const auto found = presses.find(pointerId);
    if (found == presses.end())
        return;
    const Press press = found->second;
    presses.erase(found);

    const PointerEvent event {pointerId, position, position - press.lastPosition, press.pressPosition, 0};
    Send(targets, press.up, PointerEventKind::Up, event);
    // What was dragged hears of the release too, so a scroll view ends its drag under a button.
    const bool draggedOther = press.drag != 0 && press.drag != press.click && press.travelled > 0;
    if (draggedOther && press.drag != press.up && targets.IsLive(press.drag)
        && targets.Handles(press.drag, PointerEventKind::Up))
        Send(targets, press.drag, PointerEventKind::Up, event);
    if (draggedOther && press.travelled > ClickSlop)
        return;
    // The release handlers may have changed the canvas, so the click target is looked up afresh.
    if (press.click != 0 && Bubble(targets, targets.HitTest(position), PointerEventKind::Click) == press.click)
        Send(targets, press.click, PointerEventKind::Click, event);
}

} // namespace Engine
