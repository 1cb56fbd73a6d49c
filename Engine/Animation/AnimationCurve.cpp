/*
 * Evaluates a cubic curve over keys in ascending time. The constructor and SetKeys sort what they
 * are given, because Evaluate takes the first and last keys as the ends and uses a binary search
 * between them.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <algorithm>

#include "Engine/Math/MathUtils.h"

namespace Engine {

void Keyframe::Describe(TypeBuilder<Keyframe>& type)
{
    type.Field("time", &Keyframe::time);
    type.Field("value", &Keyframe::value);
    type.Field("inTangent", &Keyframe::inTangent);
    type.Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type)
{
    type.Field("keys", &AnimationCurve::keys);
    type.Field("loop", &AnimationCurve::loop);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys_, bool loop_)
    : keys(std::move(keys_))
    , loop(loop_)
{
    SortKeys();
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    const float span = timeEnd - timeStart;
    // From (0, 1) to (2, 5) the slope is 2. Equal times give slope 0 instead of a division by
    // zero.
    const float slope = span != 0 ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> value)
{
    keys = std::move(value);
    SortKeys();
}

void AnimationCurve::SortKeys()
{
    // Stable, so keys at the same time keep their given order. Such a pair makes a jump: the curve
    // runs up to the first one's value and goes on from the second's.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    const float first = keys.front().time;
    const float duration = Duration();
    // Keys from 1 to 3 and time 4.5 give 1 + Repeat(3.5, 2) = 2.5.
    if (loop && duration > 0)
        time = first + Repeat(time - first, duration);
    if (time <= first)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The returns above leave a time between the ends, so there is a key on both sides of it.
    const auto next
        = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0)
        return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The Hermite weights for t from 0 to 1. Tangents are slopes per second, hence their factor
    // span. From 0 to 8 with flat tangents, t = 0.25 gives h01 = 0.15625 and the value 1.25.
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace Engine
