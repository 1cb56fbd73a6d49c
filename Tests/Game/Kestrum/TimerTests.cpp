/*
 * Checks a countdown timer at its edges, such as the first update, a pause, zero and a restart,
 * with the seconds passed in by hand so that no clock is involved.
 */
#include <gtest/gtest.h>

#include "Game/Kestrum/Tools/Timer.h"

using Kestrum::Timer;

TEST(Timer, ElapsedStartReportsElapsedOnlyAfterTheFirstUpdate)
{
    Timer timer(30, Timer::StartState::Elapsed);
    EXPECT_FALSE(timer.Elapsed());
    timer.Update(0.1f);
    EXPECT_TRUE(timer.Elapsed());
    EXPECT_EQ(timer.TimeLeft(), 0);
}

TEST(Timer, FullStartCountsDownFromTheFirstUpdateAndStopsAtZero)
{
    Timer timer(30, Timer::StartState::Full);
    timer.Update(1);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 29);
    EXPECT_FLOAT_EQ(timer.TimePassed(), 1);
    timer.Pause();
    timer.Update(5);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 29);
    timer.Resume();
    timer.Update(100);
    EXPECT_EQ(timer.TimeLeft(), 0);
    EXPECT_TRUE(timer.Elapsed());
    timer.Update(1);
    EXPECT_EQ(timer.TimeLeft(), 0);
    timer.Restart();
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 30);
    EXPECT_FLOAT_EQ(timer.TimeLeftPart(), 1);
}

TEST(Timer, FirstPassHappensWhilePausedAndAfterSetToZero)
{
    Timer paused(10, Timer::StartState::Full);
    paused.Pause();
    paused.Update(1);
    EXPECT_FLOAT_EQ(paused.TimeLeft(), 10);

    Timer zeroed(10, Timer::StartState::Full);
    zeroed.SetToZero();
    EXPECT_FALSE(zeroed.Elapsed());
    // The first update fills the timer from its start state, which discards the earlier zero, and
    // then takes off its own 2 seconds: 10 - 2 = 8.
    zeroed.Update(2);
    EXPECT_FLOAT_EQ(zeroed.TimeLeft(), 8);
}
