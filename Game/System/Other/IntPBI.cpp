/*
 * Turns a level into a whole number in two stages: the level's fraction of the way to the limit,
 * then the equal band that fraction falls in.
 */
#include "Game/System/Other/IntPBI.h"

#include <cmath>
#include <cstdlib>

#include "Game/System/Other/FloatPBI.h"

void IntPBI::Describe(Engine::TypeBuilder<IntPBI>& type)
{
    type.Field("minimum", &IntPBI::minimum);
    type.Field("maximum", &IntPBI::maximum);
}

int IntPBI::LimitLevel() { return FloatPBI::LimitLevel(); }

int IntPBI::GetValue(int level, int startLevel) const
{
    return Calculate(level, LimitLevel(), static_cast<float>(minimum), static_cast<float>(maximum), startLevel);
}

int IntPBI::Calculate(int level, int limitLevel, float minimum, float maximum, int startLevel)
{
    const float start = static_cast<float>(startLevel);
    const float limit = static_cast<float>(limitLevel);
    float part = 0;
    // With start and limit equal, part stays 0 and every level gives the minimum.
    if (start != limit) {
        part = (static_cast<float>(level) - start) / (limit - start);
        part = part < 0 ? 0 : std::fmin(part, 1.0f);
    }
    // The step count rounds both ends (halves to even) while the base below truncates the minimum.
    const int roundedMaximum = static_cast<int>(std::nearbyint(static_cast<double>(maximum)));
    const int roundedMinimum = static_cast<int>(std::nearbyint(static_cast<double>(minimum)));
    const int steps = std::abs(roundedMaximum - roundedMinimum);
    // A maximum below the minimum makes the bands count downwards.
    const int sign = maximum - minimum >= 0 ? 1 : -1;
    // From 1 to 3 there are 2 steps but 3 values, so each band is a third wide; a part of 0.5
    // lands in band 1 and gives 2.
    const float step = (100.0f / static_cast<float>(steps + 1)) / 100.0f;
    // A part of 1 would fall one band past the last, hence the upper clamp.
    int band = static_cast<int>(part / step);
    if (band < 0)
        band = 0;
    else if (band > steps)
        band = steps;
    return static_cast<int>(minimum) + band * sign;
}
