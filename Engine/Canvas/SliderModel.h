#pragma once

#include <functional>

#include "Engine/Math/Rect.h"

namespace Engine {

/// A slider's value: kept inside its range, optionally whole, and reported when it changes.
/// The value can also be set without a report, as settings do when they show a loaded value.
class SliderModel {
public:
    enum class Direction {
        LeftToRight,
        RightToLeft,
        BottomToTop,
        TopToBottom
    };

    std::function<void(float)> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    bool WholeNumbers() const { return wholeNumbers; }
    Direction GetDirection() const { return direction; }
    /// Changing the range or whole numbers keeps the value valid, reporting it if it moves.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    void SetDirection(Direction value) { direction = value; }

    float Value() const { return value; }
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    /// 0 at the minimum, 1 at the maximum; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    /// The value under a point of the track, both in the track's local space; the track's ends
    /// are the range's ends. Used for pointer-down and drag.
    void SetFromPointer(const Rect& track, Vector2 localPoint);

private:
    void Set(float newValue, bool notify);
    float Constrain(float v) const;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    float value = 0;
};

} // namespace Engine
