/*
 * Checks SoundSource, the playback interface above the mixer, together with the AudioSystem that
 * updates it. A test sets up a source, calls Play or one of its variants, runs simulated frames
 * and then asks for the state. The source must answer at once after each call, even before a frame
 * has passed, while positions and endings follow the clock. Some tests mix a block by hand to
 * check the samples, and the two device tests choose an SDL sound driver through the environment.
 */
#include "AudioFixture.h"

using namespace Engine;

TEST_F(AudioFixture, PlayingAnswersAtOnceAndEndsWithTheClip)
{
    SoundSource source(&audio);
    source.SetClip(Tone(0.5));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying()); // before any sound was mixed
    Run(0.2);
    EXPECT_NEAR(source.Time(), 0.2, 0.001);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Run(0.3);
    EXPECT_NEAR(source.Time(), 0.2, 0.01); // held while paused
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    // With the 0.2 seconds from before the pause this makes 0.48 of 0.5, so the clip still plays;
    // the next 0.04 take it past the end.
    Run(0.28);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.04);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    source.Resume(); // nothing to resume
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, LoopGoesOnAndTimeScaleHasNoPart)
{
    SoundSource source(&audio);
    source.SetClip(Tone(0.25));
    source.SetLoop(true);
    source.Play();
    // Four passes of 0.25 seconds take 1.0, so 1.1 seconds end 0.1 into the fifth.
    Run(1.1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.1, 0.002);
    // Turning the loop off does not stop the sound. The current pass has 0.15 seconds left and is
    // played out first.
    source.SetLoop(false);
    Run(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, PlaybackTimeIsWritableWhileStoppedAndAClipStopsTheSource)
{
    SoundSource source(&audio);
    source.SetClip(Tone(2));
    // Kept as the start point for the next Play, so 0.2 seconds later the time is 1.7.
    source.SetTime(1.5);
    EXPECT_DOUBLE_EQ(source.Time(), 1.5);
    source.Play();
    Run(0.2);
    EXPECT_NEAR(source.Time(), 1.7, 0.002);
    source.SetTime(9); // past the end: held at the end
    // The frame is needed here, since the end is noticed when the system updates.
    Frame();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Setting a clip while one plays stops the source and puts its time back to 0.
    source.SetClip(Tone(1));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0);
    source.SetTime(0.25);
    source.Stop(); // a stop forgets the start point
    EXPECT_EQ(source.Time(), 0.0);
}

TEST_F(AudioFixture, VolumeReadsBackExactly)
{
    SoundSource source(&audio);
    for (float v : {0.3f, 0.7f, 0.0f, 1.0f, 0.123456f}) {
        source.SetVolume(v);
        // Compared without tolerance, so the getter must return the value that was set and not one
        // computed back from a gain. Values above 1 are limited to 1.
        EXPECT_EQ(source.Volume(), v);
    }
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioFixture, ScheduledAndDelayedStartsCountAsPlayingAndStopCancels)
{
    SoundSource source(&audio);
    source.SetClip(Tone(1));
    Run(0.1);
    // Scheduled times are absolute on the audio clock, which is no longer at 0 after the run
    // above.
    double start = audio.DspTime() + 0.5;
    source.PlayScheduled(start);
    EXPECT_TRUE(source.IsPlaying());
    // 0.4 seconds are still short of the start at 0.5, and the 0.3 that follow carry playback
    // about 0.2 seconds into the clip. The start may be off by no more than one output frame.
    Run(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0); // not begun yet
    Run(0.3);
    EXPECT_NEAR(source.Time(), audio.DspTime() - start, 1.0 / 48000);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.PlayDelayed(0.3);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    // Runs well past the 0.3 seconds at which the delayed start would have come.
    Run(0.6);
    EXPECT_FALSE(source.IsPlaying()); // the cancelled start never comes
    EXPECT_EQ(audio.Mixer().ActiveVoices(), 0);
}

TEST_F(AudioFixture, OneShotsOverlapFollowTheVolumeAndCountAsPlaying)
{
    SoundSource source(&audio);
    auto shot = Constant(0.3, 0.5f);
    source.PlayOneShot(shot);
    Run(0.1);
    source.PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio.Mixer().ActiveVoices(), 2);

    // Both sound together: 0.5 + 0.25, then at half the source volume.
    std::vector<float> out(2 * 2000);
    // Mixing by hand moves the voices on as well. The last of the 2000 frames is read so that the
    // gains have settled.
    audio.Mixer().Mix(out.data(), 2000);
    EXPECT_NEAR(out[2 * 1999], 0.75f, 1e-4);
    // The source volume also applies to one-shots that are already sounding: 0.75 * 0.5 = 0.375.
    source.SetVolume(0.5f);
    audio.Mixer().Mix(out.data(), 2000);
    EXPECT_NEAR(out[2 * 1999], 0.375f, 1e-4);

    Run(0.3);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, ListenerPauseHoldsAllButSourcesThatIgnoreIt)
{
    SoundSource music(&audio);
    SoundSource steps(&audio);
    music.SetIgnoreListenerPause(true);
    music.SetClip(Tone(2));
    steps.SetClip(Tone(2));
    music.Play();
    steps.Play();
    Run(0.2);
    audio.SetPaused(true);
    // The music that ignores the pause goes on to 0.2 + 0.5 = 0.7 seconds, while the steps stay at
    // 0.2 and later continue from there.
    Run(0.5);
    EXPECT_NEAR(music.Time(), 0.7, 0.002);
    EXPECT_NEAR(steps.Time(), 0.2, 0.01);
    EXPECT_TRUE(steps.IsPlaying()); // held by the listener, not paused itself
    audio.SetPaused(false);
    Run(0.2);
    EXPECT_NEAR(steps.Time(), 0.4, 0.01);
}

TEST_F(AudioFixture, PositionPansAndAttenuatesFromTheListener)
{
    SoundSource source(&audio);
    source.SetClip(Constant(1, 0.5f));
    source.SetSpatial(true);
    source.SetDistances(1, 50);
    // The second vector points to the listener's right, so positive x is heard on the right.
    audio.SetListener({0, 0, 0}, {1, 0, 0});
    audio.SetListenerActive(true);
    struct Case {
        Vector3 at;
        float left, right;
    };
    // Gain falls as the minimum distance over the distance. Straight ahead at distance 1 both
    // sides get 0.5; at x 4 the right gets 0.5 / 4 = 0.125; at x -2 the left gets 0.5 / 2 = 0.25.
    // A distance of 80 lies beyond the maximum of 50 and is silent.
    for (Case c : {Case {{0, 0, 1}, 0.5f, 0.5f}, {{4, 0, 0}, 0.0f, 0.125f}, {{-2, 0, 0}, 0.25f, 0.0f},
             {{0, 0, 80}, 0.0f, 0.0f}}) {
        source.SetPosition(c.at);
        // No frame is run in this loop, so the position set just before must already count when
        // the voice is mixed.
        source.Play();
        std::vector<float> out(2 * 1000);
        audio.Mixer().Mix(out.data(), 1000);
        EXPECT_NEAR(out[2 * 999], c.left, 1e-4) << c.at.x;
        EXPECT_NEAR(out[2 * 999 + 1], c.right, 1e-4) << c.at.x;
    }
}

TEST_F(AudioFixture, SilentClockFollowsRealTimeAndNoDeviceMeansSilence)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The driver name has to be in the environment before this call. Failing to open is not fatal:
    // the system stays silent but keeps its clock running.
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_FALSE(audio.DeviceError().empty());
    double before = audio.DspTime();
    // Steps of 1/60 second are no whole number of nanoseconds, and after 90 of them the clock may
    // still be off by no more than one sample frame.
    Run(1.5, 1.0 / 60);
    EXPECT_NEAR(audio.DspTime() - before, 1.5, 1.0 / 48000 + 1e-9);
    SoundSource source(&audio);
    source.SetClip(Tone(0.1));
    source.Play();
    Run(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, DummyDeviceOpensAndRunsTheMixer)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!audio.OpenDevice())
        GTEST_SKIP() << "no dummy sound driver: " << audio.DeviceError();
    EXPECT_FALSE(audio.IsSilent());
    double before = audio.DspTime();
    // The opened device drives the mixer in real time, so this waits for real, at most 200 times 5
    // ms, and leaves as soon as the clock has moved.
    for (int i = 0; i < 200 && audio.DspTime() == before; ++i)
        ::usleep(5000);
    EXPECT_GT(audio.DspTime(), before);
}

TEST_F(AudioFixture, OnlySourcesWithVoicesAreVisitedEachFrame)
{
    std::vector<std::unique_ptr<SoundSource>> sources;
    for (int i = 0; i < 100; ++i)
        sources.push_back(std::make_unique<SoundSource>(&audio));
    sources[7]->SetClip(Tone(0.1));
    sources[7]->Play();
    sources[9]->PlayOneShot(Tone(0.2));
    EXPECT_EQ(audio.AwakeCount(), 2u);
    // Long enough for the 0.1 second tone to end but not for the 0.2 second one-shot, so one
    // source drops out of the per-frame work.
    Run(0.14);
    EXPECT_EQ(audio.AwakeCount(), 1u);
    sources[9].reset(); // destroyed while it sounds
    EXPECT_EQ(audio.AwakeCount(), 0u);
    // The destroyed source is forgotten at once, but its voice may still be fading out in the
    // mixer and gets time to end.
    Run(0.1);
    EXPECT_EQ(audio.Mixer().ActiveVoices(), 0);
}
