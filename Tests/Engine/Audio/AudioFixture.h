/*
 * Gives the audio tests an AudioSystem on a hand-driven clock, helpers that build mono clips, and
 * frames that move the clock before they update the system.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"

/// A silent audio system on a simulated clock: frames move real time by hand.
class AudioFixture : public ::testing::Test {
protected:
    static std::shared_ptr<Engine::AudioClip> Tone(double seconds, float amplitude = 0.5f, int rate = 48000)
    {
        std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = amplitude * std::sin(static_cast<float>(i) * 0.05f);
        return Engine::AudioClip::FromSamples("tone", 1, rate, std::move(samples));
    }

    static std::shared_ptr<Engine::AudioClip> Constant(double seconds, float value, int rate = 48000)
    {
        return Engine::AudioClip::FromSamples(
            "constant", 1, rate, std::vector<float>(static_cast<std::size_t>(seconds * rate), value));
    }

    void Frame(double seconds = 0.02)
    {
        clock.Advance(seconds);
        audio.Update();
    }
    void Run(double seconds, double step = 0.02)
    {
        // The small margin absorbs rounding from the repeated addition, so 0.2 seconds in steps of
        // 0.02 are ten frames and not eleven.
        for (double t = 0; t < seconds - 1e-9; t += step)
            Frame(step);
    }

    // Declared before the audio system, which is built from it.
    Engine::SimulatedClock clock;
    Engine::AudioSystem audio {clock};
};
