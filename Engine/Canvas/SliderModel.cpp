/*
 * Keeps one number valid against a range and a whole-number switch. Direct, normalized and pointer
 * input all end in Set, as do changes to the limits; it constrains the candidate and reports it
 * only if the stored value really changes.
 */
#include "Engine/Canvas/SliderModel.h"

#include <cmath>

namespace Engine {

float SliderModel::Constrain(float v) const
{
    // Reversed ends are accepted: the range runs between them either way.
    const float low = std::fmin(minValue, maxValue);
    const float high = std::fmax(minValue, maxValue);
    // NaN never equals the stored value, so Set would take it for a change every time; it becomes
    // the low end instead.
    if (std::isnan(v))
        v = low;
    v = Clamp(v, low, high);
    return wholeNumbers ? Round(v) : v;
}

void SliderModel::Set(float newValue, bool notify)
{
    const float constrained = Constrain(newValue);
    if (constrained == value)
        return;
    value = constrained;
    if (notify && onValueChanged)
        onValueChanged(value);
}

void SliderModel::SetRange(float min, float max)
{
    minValue = min;
    maxValue = max;
    // Passing the current value through Set again applies the new limits: 8 in a range cut to 0..5
    // becomes 5 and is reported.
    Set(value, true);
}

void SliderModel::SetWholeNumbers(bool whole)
{
    wholeNumbers = whole;
    Set(value, true);
}

float SliderModel::NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

void SliderModel::SetNormalizedValue(float t) { SetValue(LerpUnclamped(minValue, maxValue, Clamp01(t))); }

void SliderModel::SetFromPointer(const Rect& track, Vector2 localPoint)
{
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float start = horizontal ? track.x : track.y;
    const float length = horizontal ? track.width : track.height;
    if (!(length > 0))
        return;
    // On a track starting at -50 with length 200, a point at 0 gives (0 + 50) / 200 = 0.25, which
    // a reversed direction turns into 0.75.
    float t = Clamp01(((horizontal ? localPoint.x : localPoint.y) - start) / length);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom)
        t = 1 - t;
    SetNormalizedValue(t);
}

} // namespace Engine
