/*
 * Checks the parameters whose value depends on a level. Two kinds run from a minimum at a start
 * level to a maximum at a limit level, one smoothly and one in whole steps; the third grows by a
 * percentage without a limit. Most checks pass the limit in directly, and the last test reads it
 * from the manager host.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"
#include "Game/System/Managers/Managers.h"
#include "Game/System/Other/FloatPBI.h"
#include "Game/System/Other/FloatPBS.h"
#include "Game/System/Other/IntPBI.h"

namespace {

// Mind the order when adding a row: level, then limit, then start.
struct FloatCase {
    float minimum, maximum;
    int level, limit, start;
    float expected;
};

TEST(LevelScaledParameters, FloatPBIInterpolatesAndClampsByLevel)
{
    // The fifth row shows the formula: level 50 between 1 and 100 is 49/99 of the way, so 2 + 6 *
    // 0.495 is about 4.97. The sixth runs downwards, from 8 to 2.
    const FloatCase cases[] = {
        {2, 8, 1, 100, 1, 2},
        {2, 8, 100, 100, 1, 8},
        {2, 8, 300, 100, 1, 8},
        {2, 8, 0, 100, 1, 2},
        {2, 8, 50, 100, 1, 2 + 6 * (49.0f / 99.0f)},
        {8, 2, 100, 100, 1, 2},
        // Limit at the start level: above it the maximum, below it the minimum, at it the minimum
        // (rather than the 0 / 0 the straight formula gives).
        {2, 8, 5, 1, 1, 8},
        {2, 8, 0, 1, 1, 2},
        {2, 8, 1, 1, 1, 2},
        // Without a host the limit is 0: every level from 1 on yields the minimum.
        {2, 8, 40, 0, 1, 2},
    };
    for (const FloatCase& c : cases) {
        const float value = FloatPBI::Calculate(c.level, c.limit, c.minimum, c.maximum, c.start);
        EXPECT_FALSE(std::isnan(value));
        EXPECT_FLOAT_EQ(value, c.expected) << c.minimum << ".." << c.maximum << " at " << c.level << " of " << c.limit;
    }
}

TEST(LevelScaledParameters, IntPBIStepsThroughEqualBands)
{
    // Three values share a hundred levels: 1 up to level 33, 2 up to 66, then 3. Levels 0 and 120
    // lie outside the range and keep the end values. Swapping the ends mirrors the result, hence 4
    // - expected.
    for (int level = 0; level <= 120; ++level) {
        const int expected = level < 34 ? 1 : level < 67 ? 2 : 3;
        EXPECT_EQ(IntPBI::Calculate(level, 100, 1, 3, 1), expected) << level;
        EXPECT_EQ(IntPBI::Calculate(level, 100, 3, 1, 1), 4 - expected) << level;
    }
    EXPECT_EQ(IntPBI::Calculate(50, 100, 5, 5, 1), 5);
    for (int level : {-5, 1, 7, 300})
        EXPECT_EQ(IntPBI::Calculate(level, 1, 0, 10, 1), 0) << "start equals limit";
    // Rounded for the step count, truncated for the base.
    EXPECT_EQ(IntPBI::Calculate(1, 100, 2.6f, 5.4f, 1), 2);
    // 2.6 and 5.4 round to 3 and 5, which makes three steps; counting starts at 2.6 cut to 2, so
    // the values are 2, 3 and 4.
    EXPECT_EQ(IntPBI::Calculate(50, 100, 2.6f, 5.4f, 1), 3);
    EXPECT_EQ(IntPBI::Calculate(100, 100, 2.6f, 5.4f, 1), 4);
}

TEST(LevelScaledParameters, FloatPBSGrowsByPercentOfBase)
{
    // Each level past the start adds 10 percent of 100, without compounding: level 101 gives 100 +
    // 100 * 10 = 1100. Nothing is clamped below the start either: level -10 is 11 levels under it
    // and gives 100 - 110 = -10.
    const FloatPBS health {100, 10};
    EXPECT_FLOAT_EQ(health.GetValue(1, 1), 100);
    EXPECT_FLOAT_EQ(health.GetValue(2, 1), 110);
    EXPECT_FLOAT_EQ(health.GetValue(101, 1), 1100);
    EXPECT_FLOAT_EQ(health.GetValue(-10, 1), -10);
    const FloatPBS flat {100, 0};
    EXPECT_FLOAT_EQ(flat.GetValue(250, 1), 100);
    EXPECT_FLOAT_EQ(FloatPBS {}.incPercent, 10);
}

TEST(LevelScaledParameters, GetValueReadsTheLimitFromTheHost)
{
    Engine::SimulatedClock clock;
    Engine::World world {clock};
    world.Scenes().CreateScene("Menu");
    const FloatPBI speed {10, 20};
    // The host is created further down, so the limit is 0 and the value stays at its minimum of
    // 10.
    EXPECT_EQ(FloatPBI::LimitLevel(), 0) << "no host";
    EXPECT_FLOAT_EQ(speed.GetValue(50, 1), 10);

    Engine::Ref<Engine::Object> host = Engine::Object::Create("Managers");
    host->AddComponent<Managers>()->WriteFields(Engine::ContentLoader::ParseJson(R"({"pbiLimitLevel": 11})", "t"));
    EXPECT_EQ(FloatPBI::LimitLevel(), 11);
    // Level 6 is halfway from 1 to 11, so the value is halfway from 10 to 20.
    EXPECT_FLOAT_EQ(speed.GetValue(6, 1), 15);
    EXPECT_EQ((IntPBI {0, 2}.GetValue(11, 1)), 2);
}

} // namespace
