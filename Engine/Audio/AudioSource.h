#pragma once

#include <memory>

#include "Engine/Audio/AudioClipCodec.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Plays sound from its object: a clip, one-shots, delayed and scheduled starts. It works on an
/// object that was never active too, so code may drive it from anywhere. Disabling it stops it.
class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    static void Describe(TypeBuilder<AudioSource>& type);

    const std::shared_ptr<const AudioClip>& Clip() const { return sound.Clip(); }
    /// Stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip) { sound.SetClip(std::move(clip)); }
    float Volume() const { return sound.Volume(); }
    void SetVolume(float volume) { sound.SetVolume(volume); }
    bool Loop() const { return sound.Loop(); }
    void SetLoop(bool loop) { sound.SetLoop(loop); }
    bool IgnoreListenerPause() const { return sound.IgnoreListenerPause(); }
    void SetIgnoreListenerPause(bool ignore) { sound.SetIgnoreListenerPause(ignore); }
    bool Spatial() const { return sound.Spatial(); }
    void SetSpatial(bool spatial);
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float distance);

    void Play();
    void PlayDelayed(double seconds);
    void PlayScheduled(double dspTime);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Pause() { sound.Pause(); }
    void UnPause() { sound.Resume(); }
    void Stop() { sound.Stop(); }
    bool IsPlaying() const { return sound.IsPlaying(); }
    /// Seconds into the clip; writable while stopped.
    double Time() const { return sound.Time(); }
    void SetTime(double seconds) { sound.SetTime(seconds); }

    /// Moves the sound to where the object is.
    void FollowTransform();
    /// Moves every spatial source to its object; the audio frame calls it.
    static void FollowTransforms();

    bool playOnAwake = false; ///< Plays as the component is enabled.

private:
    void OnEnable() override;
    void OnDisable() override;

    SoundSource sound;
    float minDistance = 1;   ///< World units of full volume.
    float maxDistance = 500; ///< World units beyond which it is silent.
};

} // namespace Engine
