#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"
#include "Game/DevTools/Experiments/Experiments.h"

TEST(Experiments, CorneringSlowsToTheMinimumWhenFacingAway)
{
    Engine::SimulatedClock clock;
    Engine::World world {clock};
    Engine::Ref<Kestrum::Test::TestAgent> agent
        = Engine::Object::Create("Agent")->AddComponent<Kestrum::Test::TestAgent>();
    // With the power rule: 20 percent of the speed at 180 degrees, full speed straight ahead, and
    // the acceleration grows as the speed falls (2 - 0.2 = 1.8 times).
    EXPECT_FLOAT_EQ(agent->SpeedMultiplierAt(180), 0.2f);
    EXPECT_FLOAT_EQ(agent->SpeedMultiplierAt(0), 1);
    EXPECT_FLOAT_EQ(agent->SpeedMultiplierAt(45), 1 - 0.8f * 0.5f);
    // With the curve: its value at the angle's share of 180 degrees.
    agent->usePow = false;
    agent->corneringCurve.SetKeys({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(agent->SpeedMultiplierAt(180), 0.2f);
    EXPECT_FLOAT_EQ(agent->SpeedMultiplierAt(0), 1);
}

TEST(Experiments, SmoothingFactorIsTheSameMotionAtAnyFrameRate)
{
    // Two frames of 1/60 s cover as much of the gap as one of 1/30 s.
    const float k60 = SmoothingExperiment::Factor(1.0f / 60), k30 = SmoothingExperiment::Factor(1.0f / 30);
    EXPECT_NEAR(k60, 0.05f, 1e-6f);
    EXPECT_NEAR(1 - (1 - k60) * (1 - k60), k30, 1e-6f);
}
