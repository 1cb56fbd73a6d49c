/*
 * Derives integers, floats and points from one shared xorshift state that Next advances. Each draw
 * therefore changes what later callers get. The point methods redraw until a candidate fits, so
 * they use up a varying number of draws.
 */
#include "Engine/Core/Random.h"

#include <cmath>

namespace Engine {

void Random::SetSeed(std::uint32_t seed)
{
    // Spread the seed over the state with a multiplicative sequence, so that near seeds differ.
    std::uint32_t value = seed;
    for (std::uint32_t& word : state.s) {
        value = 1812433253u * (value ^ (value >> 30)) + 1u;
        word = value;
    }
    // An all-zero state would stay zero through every Next, so one bit is set.
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0)
        state.s[0] = 1;
}

std::uint32_t Random::Next()
{
    // xorshift128
    std::uint32_t t = state.s[0] ^ (state.s[0] << 11);
    state.s[0] = state.s[1];
    state.s[1] = state.s[2];
    state.s[2] = state.s[3];
    state.s[3] = state.s[3] ^ (state.s[3] >> 19) ^ t ^ (t >> 8);
    return state.s[3];
}

int Random::Range(int min, int max)
{
    if (min == max)
        return min;
    if (min < max) {
        // Subtracting in 64 bits avoids int overflow: from -2000000000 to 2000000000 the span is
        // 4000000000, which still fits 32 unsigned bits.
        const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    // Range(5, 2) has span 3 and gives 5, 4 or 3.
    return static_cast<int>(min - static_cast<std::int64_t>(Next() % span));
}

float Random::Value() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max)
{
    const float t = Value();
    return min + (max - min) * t;
}

Vector2 Random::InsideUnitCircle()
{
    for (;;) {
        const Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (point.SqrMagnitude() <= 1.0f)
            return point;
    }
}

Vector3 Random::InsideUnitSphere()
{
    for (;;) {
        const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (point.SqrMagnitude() <= 1.0f)
            return point;
    }
}

Vector3 Random::OnUnitSphere()
{
    for (;;) {
        const Vector3 point = InsideUnitSphere();
        const float sqr = point.SqrMagnitude();
        // Points very near the centre are redrawn, since a zero length has no direction to scale.
        if (sqr > 1e-6f)
            return point / std::sqrt(sqr);
    }
}

} // namespace Engine
