#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

/// Mixes up to 32 voices into stereo. The sound device's thread calls Mix; with no device the frame
/// calls it for the real time that has passed, so the audio clock and every voice move the same way
/// either way. Starts, stops and pauses ramp over a few milliseconds so they make no click, and a
/// limiter keeps the sum of many loud voices from clipping.
class AudioMixer {
public:
    static constexpr int maxVoices = 32;
    static constexpr int rampFrames = 240; ///< 5 ms at 48 kHz.
    static constexpr float limit = 0.98f;  ///< No output sample is louder.

    /// Names a voice; stays valid (and reads as ended) after the voice is reused.
    struct VoiceId {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0; ///< 0 is never issued.
        explicit operator bool() const { return generation != 0; }
    };

    explicit AudioMixer(int sampleRate = 48000);

    int SampleRate() const { return sampleRate; }
    /// The audio clock: seconds of sound mixed since the mixer was made.
    double Time() const;

    /// Starts a clip at the audio clock's `startTime` (at once when that has passed), `offset`
    /// seconds into it. With all voices busy the oldest is taken over.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, double startTime, double offset, bool loop, float gainLeft,
        float gainRight);
    /// Gains are followed smoothly.
    void SetGains(VoiceId voice, float left, float right);
    void SetLoop(VoiceId voice, bool loop);
    void SetPaused(VoiceId voice, bool paused);
    void Seek(VoiceId voice, double seconds);
    /// Fades the voice out; it reads as ended at once.
    void Stop(VoiceId voice);
    /// Waiting for its start, playing or paused.
    bool IsActive(VoiceId voice) const;
    /// Seconds into the clip.
    double Position(VoiceId voice) const;
    int ActiveVoices() const;

    /// Writes the next `frames` stereo frames, interleaved, over `out`, and moves the clock on.
    void Mix(float* out, int frames);

private:
    enum class State {
        Free,
        Scheduled,
        Playing,
        Paused,
        Stopping,
    };

    struct Voice {
        State state = State::Free;
        std::uint32_t generation = 0;
        std::uint64_t order = 0; ///< When it started, for taking over the oldest.
        std::shared_ptr<const AudioClip> clip;
        std::int64_t startFrame = 0; ///< Device frame at which it begins.
        double position = 0;         ///< In clip frames.
        bool loop = false;
        float targetLeft = 0, targetRight = 0;
        float gainLeft = 0, gainRight = 0;
        float fade = 0; ///< 0..1: the ramp on start, stop and pause.
        bool pausing = false;
        // A streamed clip's decoder and the window of frames it has decoded.
        std::unique_ptr<AudioStream> stream;
        std::vector<float> window;
        std::int64_t windowStart = 0;
        std::int64_t windowFrames = 0;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    Voice& Claim();
    static void Free(Voice& voice);
    void MixVoice(Voice& voice, float* out, int frames);
    /// The clip's sample at a whole frame, or 0 past its end.
    float Sample(Voice& voice, std::int64_t frame, int channel);
    bool FillWindow(Voice& voice, std::int64_t frame);
    void SeekVoice(Voice& voice, double frames);
    void Limit(float* out, int frames);

    int sampleRate;
    mutable std::mutex mutex;
    std::array<Voice, maxVoices> voices;
    std::int64_t mixedFrames = 0;
    std::uint64_t started = 0;
    float envelope = 0; ///< The limiter's memory of recent peaks.
};

} // namespace Engine
