#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class AudioSystem;

/// One place sound comes from: a clip it plays, pauses and stops, and one-shots on top. Its state
/// answers at once: playing is true from a play (also a scheduled one) and false from a pause, a
/// stop or the clip's end. Real time drives it; time scale does not.
class SoundSource {
public:
    explicit SoundSource(AudioSystem* system);
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    /// Assigning a clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    /// 0..1; a value in range reads back exactly. One-shots follow it while they play.
    void SetVolume(float volume);
    float Volume() const { return volume; }
    void SetLoop(bool loop);
    bool Loop() const { return loop; }
    /// Keeps playing while the listener is paused.
    void SetIgnoreListenerPause(bool ignore);
    bool IgnoreListenerPause() const { return ignoreListenerPause; }

    /// A spatial source is panned and fades with distance from the listener.
    void SetSpatial(bool spatial);
    bool Spatial() const { return spatial; }
    void SetPosition(Vector3 position);
    Vector3 Position() const { return position; }
    /// Full volume within minDistance, fading as minDistance / distance up to maxDistance, silent beyond.
    void SetDistances(float minDistance, float maxDistance);

    /// Plays the clip from the playback time (0 unless set while stopped), restarting it if playing.
    void Play();
    /// Plays after `seconds` of the audio clock.
    void PlayDelayed(double seconds);
    /// Plays at the audio clock's `dspTime` (see AudioSystem::DspTime).
    void PlayScheduled(double dspTime);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    /// Holds the clip and one-shots where they are.
    void Pause();
    /// Goes on after a pause; does nothing otherwise.
    void Resume();
    /// Ends the clip and one-shots, and cancels a scheduled start.
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }

    /// Seconds into the clip.
    double Time() const;
    /// While stopped, where the next play starts; while playing or paused, a jump.
    void SetTime(double seconds);

    /// Brings gains, pauses and finished one-shots up to date; false once no voice is left.
    bool Refresh();
    /// The audio system is going away.
    void Detach();

private:
    std::pair<float, float> Gains(float scale) const;
    void Start(double dspTime);
    bool Held() const;

    AudioSystem* system;
    std::shared_ptr<const AudioClip> clip;
    AudioMixer::VoiceId main;
    std::vector<std::pair<AudioMixer::VoiceId, float>> oneShots; ///< Voice and volume scale.
    float volume = 1;
    bool loop = false;
    bool ignoreListenerPause = false;
    bool spatial = false;
    Vector3 position;
    float minDistance = 1;
    float maxDistance = 500;
    bool paused = false;
    double pendingTime = 0; ///< Where the next play starts.
};

} // namespace Engine
