#pragma once

#include <vector>

#include "Engine/Core/TypeBuilder.h"

namespace Engine {

/// One key of a curve: a value at a time and the slopes (value per second) on either side.
struct Keyframe {
    static void Describe(TypeBuilder<Keyframe>& type);

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A curve through keys, cubic between them (Hermite by the tangents). Before the first key and after
/// the last the curve holds the end value, or repeats when looping.
class AnimationCurve {
public:
    static void Describe(TypeBuilder<AnimationCurve>& type);

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys_, bool loop_ = false);
    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// The keys in ascending time.
    const std::vector<Keyframe>& Keys() const { return keys; }
    void SetKeys(std::vector<Keyframe> value);
    int Length() const { return static_cast<int>(keys.size()); }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Seconds from the first key to the last.
    float Duration() const { return keys.empty() ? 0.0f : keys.back().time - keys.front().time; }

    /// The value at time; 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    void SortKeys();

    std::vector<Keyframe> keys;
    bool loop = false; ///< Repeats the span of the keys before and after it.
};

} // namespace Engine
