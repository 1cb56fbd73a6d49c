/*
 * Checks the mixer alone, without sources or a clock: voices are started on clips made in code,
 * and Mix is called by hand to produce interleaved stereo blocks. Time for the mixer is simply the
 * number of frames mixed, at 48000 a second in these tests. Constant clips make gain ramps visible
 * sample by sample, and voice ids show when a sound has ended.
 */
#include "AudioFixture.h"

#include <algorithm>

using namespace Engine;

namespace {

float Peak(const std::vector<float>& out)
{
    float peak = 0;
    for (float s : out)
        peak = std::max(peak, std::abs(s));
    return peak;
}

} // namespace

TEST(AudioMixer, ThirtyTwoLoudVoicesNeverClip)
{
    AudioMixer mixer;
    // A full-scale wave that changes sign every 60 samples. All voices start together and stay in
    // phase, so their plain sum would reach 32.
    auto square = AudioClip::FromSamples("square", 1, 48000, [] {
        std::vector<float> s(48000);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = (i / 60) % 2 ? 1.0f : -1.0f;
        return s;
    }());
    for (int i = 0; i < AudioMixer::maxVoices; ++i)
        ASSERT_TRUE(mixer.Start(square, 0, 0, true, 1, 1));
    EXPECT_EQ(mixer.ActiveVoices(), 32);
    // Two floats per frame, left then right.
    std::vector<float> out(2 * 4800);
    float loudest = 0;
    for (int block = 0; block < 10; ++block) {
        mixer.Mix(out.data(), 4800);
        loudest = std::max(loudest, Peak(out));
    }
    EXPECT_LE(loudest, AudioMixer::limit);
    EXPECT_GT(loudest, 0.9f); // limited, not silenced
}

TEST(AudioMixer, AQuietVoicePassesUnchangedAfterItsRamp)
{
    AudioMixer mixer;
    std::vector<float> samples(1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.4f * std::sin(static_cast<float>(i) * 0.1f);
    auto clip = AudioClip::FromSamples("quiet", 1, 48000, samples);
    mixer.Start(clip, 0, 0, false, 1, 0.5f);
    std::vector<float> out(2 * 1000);
    mixer.Mix(out.data(), 1000);
    // The first rampFrames frames are skipped because the gain is still rising there. After that
    // the left channel has gain 1 and the right 0.5, and a signal this quiet must not be touched
    // by the limiter.
    for (int i = AudioMixer::rampFrames; i < 1000; ++i) {
        ASSERT_FLOAT_EQ(out[2 * i], samples[i]) << i;
        ASSERT_FLOAT_EQ(out[2 * i + 1], 0.5f * samples[i]) << i;
    }
}

TEST(AudioMixer, StartsAndStopsRampWithoutAClick)
{
    AudioMixer mixer;
    auto loud = AudioClip::FromSamples("dc", 1, 48000, std::vector<float>(48000, 0.8f));
    auto voice = mixer.Start(loud, 0, 0, false, 1, 1);
    std::vector<float> out(2 * 1000);
    mixer.Mix(out.data(), 1000);
    EXPECT_LT(out[0], 0.01f);
    // The gain may rise by at most one part in rampFrames per frame, so the output climbs no
    // faster than 0.8 / rampFrames; the extra 1e-6 covers rounding.
    for (int i = 1; i < 1000; ++i)
        ASSERT_LE(out[2 * i] - out[2 * (i - 1)], 0.8f / AudioMixer::rampFrames + 1e-6f) << i;
    EXPECT_FLOAT_EQ(out[2 * 999], 0.8f);

    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsActive(voice)); // ended for the game at once
    mixer.Mix(out.data(), 1000);
    // The fade starts from the full level. A voice cut off at once would give 0 here and be heard
    // as a click.
    EXPECT_GT(out[0], 0.79f);
    for (int i = 1; i < 1000; ++i)
        ASSERT_LE(out[2 * (i - 1)] - out[2 * i], 0.8f / AudioMixer::rampFrames + 1e-6f) << i;
    EXPECT_EQ(out[2 * 999], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixer, ScheduledStartIsExactToTheFrame)
{
    AudioMixer mixer;
    auto dc = AudioClip::FromSamples("dc", 1, 48000, std::vector<float>(48000, 0.5f));
    // The start time is 100 frames expressed in seconds, which falls inside the block of 200.
    // Frame 99 must still be silent and frame 100 already sounds.
    mixer.Start(dc, 100.0 / 48000, 0, false, 1, 1);
    std::vector<float> out(2 * 200);
    mixer.Mix(out.data(), 200);
    EXPECT_EQ(out[2 * 99], 0.0f);
    EXPECT_GT(out[2 * 100], 0.0f);
}

TEST(AudioMixer, AThirtyThirdVoiceTakesOverTheOldest)
{
    AudioMixer mixer;
    auto clip = AudioClip::FromSamples("c", 1, 48000, std::vector<float>(4800, 0.1f));
    auto first = mixer.Start(clip, 0, 0, false, 1, 1);
    // Counts from 1 because the first voice is already running, so this fills the mixer exactly.
    for (int i = 1; i < AudioMixer::maxVoices; ++i)
        mixer.Start(clip, 0, 0, false, 1, 1);
    auto extra = mixer.Start(clip, 0, 0, false, 1, 1);
    EXPECT_TRUE(mixer.IsActive(extra));
    EXPECT_FALSE(mixer.IsActive(first)); // its id now reads as ended
    EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::maxVoices);
}

TEST(AudioMixer, ResamplesToTheOutputRate)
{
    AudioMixer mixer(48000);
    auto clip = AudioClip::FromSamples("slow", 1, 24000, std::vector<float>(24000, 0.25f));
    auto voice = mixer.Start(clip, 0, 0, false, 1, 1);
    std::vector<float> out(2 * 4800);
    mixer.Mix(out.data(), 4800);
    // Position is in seconds of the clip: 4800 output frames are 0.1 seconds, although only 2400
    // samples of the 24000 Hz clip were used.
    EXPECT_NEAR(mixer.Position(voice), 0.1, 1e-9);
    mixer.Mix(out.data(), 4800);
    // With the two blocks above this makes eleven, or 1.1 seconds, just past the end of the
    // one-second clip.
    for (int i = 0; i < 9; ++i)
        mixer.Mix(out.data(), 4800);
    EXPECT_FALSE(mixer.IsActive(voice)); // one second of clip took one second
}
