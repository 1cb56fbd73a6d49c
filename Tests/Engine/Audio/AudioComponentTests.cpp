/*
 * Checks the audio components as the game uses them: attached to objects, driven by world frames
 * and reading their clips from content. AudioWorld joins a simulated clock, the audio subsystem
 * and a world, and each call of Frames moves the clock and then runs the world, so no test waits
 * for real time. Positions and playback reach the audio system through those frames, and the tests
 * then read voices or mix samples directly. The clip library test needs no world, only a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Engine/Audio/AudioClipLibrary.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

using namespace Engine;

namespace {

// A level that does not change makes any mixed sample equal to the gain times the value, so volume
// and panning can be read from one frame.
std::shared_ptr<const AudioClip> Constant(double seconds, float value)
{
    return AudioClip::FromSamples("c", 1, 48000, std::vector<float>(static_cast<std::size_t>(seconds * 48000), value));
}

/// A world whose frame runs the audio subsystem on a simulated clock.
class AudioWorld : public ::testing::Test {
protected:
    // The subsystem has to be registered before the first frame, or the sources would never be
    // updated.
    AudioWorld() { world.AddSubsystem(audio, AudioSubsystem::frameOrder); }
    // The time scale is global and one test sets it to 0. Without this reset the tests after it
    // would run in frozen time.
    ~AudioWorld() override { Time::SetScale(1); }

    void Frames(int count, double seconds = 1.0 / 50)
    {
        for (int i = 0; i < count; ++i) {
            // The clock moves first, so the frame that follows already sees the new time.
            clock.Advance(seconds);
            world.RunFrame();
        }
    }

    // The world goes first, as its objects and its quit still reach the subsystem.
    SimulatedClock clock;
    // Both this and the world take the clock when they are built, so the clock is declared before
    // them.
    AudioSubsystem audio {clock};
    World world {clock};
};

} // namespace

TEST_F(AudioWorld, SourcePlaysInRealTimeEvenAtTimeScaleZero)
{
    auto object = Object::Create("speaker");
    auto source = object->AddComponent<AudioSource>();
    source->SetClip(Constant(0.5, 0.2f));
    Time::SetScale(0);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Ten frames of 20 ms give 0.2 seconds although scaled time stands still. The tolerance allows
    // for a little more than one frame, and 16 more frames reach 0.52, past the end of the clip at
    // 0.5.
    Frames(10);
    EXPECT_NEAR(source->Time(), 0.2, 0.021);
    Frames(16);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioWorld, PlayOnAwakeAndDisablingStops)
{
    auto object = Object::Create("speaker");
    // Switched off before the component is added, so that the clip and playOnAwake are already set
    // when the source first wakes.
    object->SetActive(false);
    auto source = object->AddComponent<AudioSource>();
    source->SetClip(Constant(2, 0.2f));
    source->playOnAwake = true;
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());

    // An inactive object's source still plays when code asks it to.
    object->SetActive(false);
    // The source itself was also disabled above and never enabled again, so this call works in
    // spite of both.
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioWorld, SpatialSourceFollowsItsObjectAndTheListener)
{
    auto ears = Object::Create("camera");
    ears->AddComponent<AudioListener>();
    auto object = Object::Create("bird");
    // Three units to the left with a minimum distance of 1 gives a gain of 1/3, so 0.6 arrives as
    // 0.2.
    object->Transform().SetPosition({-3, 0, 0});
    auto source = object->AddComponent<AudioSource>();
    source->SetClip(Constant(5, 0.6f));
    source->SetSpatial(true);
    source->SetMinDistance(1);
    source->Play();
    Frames(2);
    std::vector<float> out(2 * 1000);
    // Mixed by hand after the frames have passed the positions on. The last of the 1000 frames is
    // read, when the volume has settled.
    audio.System().Mixer().Mix(out.data(), 1000);
    EXPECT_NEAR(out[2 * 999], 0.2f, 1e-4); // a third of the volume, all on the left
    EXPECT_NEAR(out[2 * 999 + 1], 0.0f, 1e-4);

    // The listener turns round: the bird is now on its right.
    ears->Transform().SetEulerAngles({0, 180, 0});
    // The new direction of the listener counts only after a frame has carried it to the audio
    // system.
    Frames(1);
    audio.System().Mixer().Mix(out.data(), 1000);
    EXPECT_NEAR(out[2 * 999], 0.0f, 1e-4);
    EXPECT_NEAR(out[2 * 999 + 1], 0.2f, 1e-4);

    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::Pause());
    // The pause is set through static calls and not on a listener object, so it is undone here.
    AudioListener::SetPause(false);
}

TEST(AudioClipLibrary, ContentNamesClipsInsideTheAssetsFolder)
{
    std::string root = ::testing::TempDir() + "assets-" + std::to_string(::getpid());
    std::filesystem::create_directories(root + "/Sounds");
    {
        // A tiny 8-bit mono WAV.
        const unsigned char wav[]
            = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x80,
                0xBB, 0, 0, 0x80, 0xBB, 0, 0, 1, 0, 8, 0, 'd', 'a', 't', 'a', 4, 0, 0, 0, 128, 255, 0, 128};
        // The stream is a temporary and closes at the end of the statement, so the whole file is
        // on disk before the library looks for it.
        std::ofstream(root + "/Sounds/Beep.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav), sizeof wav);
    }
    // Clip names in content are relative to this folder, and the codec below resolves them through
    // the library.
    AudioClipLibrary::SetRoot(root);
    std::shared_ptr<const AudioClip> clip;
    ValueCodec<std::shared_ptr<const AudioClip>>::Read(Value("Sounds/Beep.wav"), clip);
    ASSERT_TRUE(clip);
    // Four data bytes with one byte per mono sample.
    EXPECT_EQ(clip->Frames(), 4);
    // The same pointer comes back, not merely an equal clip, so the codec and direct callers share
    // one copy.
    EXPECT_EQ(clip, AudioClipLibrary::Get("Sounds/Beep.wav")); // loaded once
    EXPECT_EQ(ValueCodec<std::shared_ptr<const AudioClip>>::Write(clip).AsString(), "Sounds/Beep.wav");
    ValueCodec<std::shared_ptr<const AudioClip>>::Read(Value(""), clip);
    EXPECT_FALSE(clip);
    // A file that does not exist, two paths that climb out of the folder, one of them only after
    // entering it, and an absolute path. Each must be refused while the content is read.
    for (const char* bad : {"Sounds/Missing.wav", "../Beep.wav", "Sounds/../../etc/passwd", "/etc/passwd"})
        EXPECT_THROW(ValueCodec<std::shared_ptr<const AudioClip>>::Read(Value(bad), clip), ValueError) << bad;
}
