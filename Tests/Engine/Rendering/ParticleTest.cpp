/*
 * Steps particle simulations by hand with fixed time steps and checks when they start, emit, end
 * and repeat. Each simulation is set up through its settings, then played, then stepped, and
 * nothing is shared between tests.
 */
#include <gtest/gtest.h>

#include "Engine/Rendering/ParticleSimulation.h"

using namespace Engine;

TEST(Particles, PlayingFromTheStartUntilTheLastDies)
{
    ParticleSimulation particles;
    particles.settings.duration = 0.5f;
    // 20 a second for half a second is about 10 particles; the check for at least 8 alive at once
    // leaves room for rounding.
    particles.settings.rate = 20;
    particles.settings.lifetime = 1;
    EXPECT_FALSE(particles.IsPlaying());
    particles.Play();
    EXPECT_TRUE(particles.IsPlaying()); // before any step or particle
    EXPECT_TRUE(particles.Particles().empty());

    const Matrix4x4 place = Matrix4x4::Translate({10, 0, 0});
    float elapsed = 0;
    std::size_t most = 0;
    // The time limit ends the loop if the simulation never stops playing.
    while (particles.IsPlaying() && elapsed < 5) {
        particles.Step(0.05f, place);
        elapsed += 0.05f;
        most = std::max(most, particles.Particles().size());
    }
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_TRUE(particles.Particles().empty());
    EXPECT_GE(most, 8u);
    // Emission for half a second, then lives of up to 1.2 s.
    EXPECT_GT(elapsed, 1.0f);
    // 0.5 + 1.2 = 1.7 s, with some steps to spare.
    EXPECT_LT(elapsed, 1.9f);
}

TEST(Particles, StopKeepsLivingParticlesAndLoopingNeedsIt)
{
    ParticleSimulation particles;
    particles.settings.loop = true;
    particles.settings.duration = 0.2f;
    particles.settings.rate = 50;
    particles.settings.burst = 5;
    particles.Play();
    // Two seconds, ten times the duration, so only looping can keep it emitting.
    for (int i = 0; i < 40; ++i)
        particles.Step(0.05f, Matrix4x4::Identity());
    EXPECT_TRUE(particles.IsEmitting()); // a loop runs on
    particles.Stop();
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_FALSE(particles.Particles().empty());
    // Two more seconds with no emission, enough for the last particles to die.
    for (int i = 0; i < 40; ++i)
        particles.Step(0.05f, Matrix4x4::Identity());
    EXPECT_FALSE(particles.IsPlaying());
}

TEST(Particles, OneSeedGivesOneSpray)
{
    auto run = [](std::uint32_t seed) {
        ParticleSimulation particles;
        particles.settings.seed = seed;
        particles.settings.burst = 10;
        // With no steady rate only the burst emits, so the count is exactly 10.
        particles.settings.rate = 0;
        particles.Play();
        particles.Step(0.1f, Matrix4x4::Identity());
        // Returned by value, so the list outlives the local simulation.
        return particles.Particles();
    };
    const auto a = run(3), b = run(3), c = run(4);
    ASSERT_EQ(a.size(), 10u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_NE(a[0].velocity, c[0].velocity);
}
