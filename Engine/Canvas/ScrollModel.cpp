#include "Engine/Canvas/ScrollModel.h"

#include <cmath>

namespace Engine {

namespace {

/// Below this speed, in units a second, a glide stops.
constexpr float RestSpeed = 1;

} // namespace

void ScrollModel::SetSizes(Vector2 content_, Vector2 viewport_)
{
    content = content_;
    viewport = viewport_;
    offset = Clamped(offset);
}

Vector2 ScrollModel::MaxOffset() const
{
    return {std::fmax(0.0f, content.x - viewport.x), std::fmax(0.0f, content.y - viewport.y)};
}

Vector2 ScrollModel::Clamped(Vector2 value) const
{
    const Vector2 max = MaxOffset();
    return {horizontal ? Clamp(value.x, 0.0f, max.x) : 0.0f, vertical ? Clamp(value.y, 0.0f, max.y) : 0.0f};
}

void ScrollModel::SetOffset(Vector2 value)
{
    offset = Clamped(value);
    velocity = Vector2::Zero();
}

Vector2 ScrollModel::NormalizedPosition() const
{
    const Vector2 max = MaxOffset();
    return {max.x > 0 ? offset.x / max.x : 0.0f, max.y > 0 ? 1 - offset.y / max.y : 1.0f};
}

void ScrollModel::SetNormalizedPosition(Vector2 position)
{
    const Vector2 max = MaxOffset();
    SetOffset({Clamp01(position.x) * max.x, (1 - Clamp01(position.y)) * max.y});
}

void ScrollModel::BeginDrag()
{
    dragging = true;
    velocity = Vector2::Zero();
    dragSinceStep = Vector2::Zero();
}

void ScrollModel::Drag(Vector2 pointerDelta)
{
    if (!dragging)
        return;
    // Dragging right pulls the content right, back toward its left end; dragging up lifts it.
    const Vector2 before = offset;
    offset = Clamped(offset + Vector2 {-pointerDelta.x, pointerDelta.y});
    dragSinceStep += offset - before;
}

void ScrollModel::EndDrag() { dragging = false; }

void ScrollModel::Step(float deltaTime)
{
    if (!(deltaTime > 0))
        return;
    if (dragging) {
        velocity = dragSinceStep / deltaTime;
        dragSinceStep = Vector2::Zero();
        return;
    }
    if (!inertia || velocity.SqrMagnitude() == 0) {
        velocity = Vector2::Zero();
        return;
    }
    const Vector2 before = offset;
    offset = Clamped(offset + velocity * deltaTime);
    // An axis that hits its end stops there.
    if (offset.x == before.x)
        velocity.x = 0;
    if (offset.y == before.y)
        velocity.y = 0;
    velocity *= std::pow(decelerationRate, deltaTime);
    if (velocity.Magnitude() < RestSpeed)
        velocity = Vector2::Zero();
}

} // namespace Engine
