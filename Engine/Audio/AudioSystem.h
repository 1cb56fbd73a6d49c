#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class SoundSource;

/// The mixer, its output and the listener. The application makes one and calls Update at the start
/// of every frame; time scale plays no part.
class AudioSystem {
public:
    explicit AudioSystem(const Clock& clock, int sampleRate = 48000);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system sources and components use; null before one is made.
    static AudioSystem* Current();

    /// Opens the sound device; without one the game carries on silently and this returns false.
    bool OpenDevice();
    bool IsSilent() const { return device.IsSilent(); }
    const std::string& DeviceError() const { return device.Error(); }
    AudioMixer& Mixer() { return mixer; }
    /// The audio clock in seconds, for scheduled starts.
    double DspTime() const { return mixer.Time(); }

    /// Catches a silent output up with the clock, then brings every source's gains and ends up to date.
    void Update();

    /// Where sound is heard from; `right` is the listener's right-hand direction.
    void SetListener(Vector3 position, Vector3 right);
    /// With no active listener sources play unpanned and unattenuated.
    void SetListenerActive(bool active);
    bool ListenerActive() const { return listenerActive; }
    Vector3 ListenerPosition() const { return listenerPosition; }
    Vector3 ListenerRight() const { return listenerRight; }
    /// Pauses every source that does not ignore the listener's pause.
    void SetPaused(bool paused);
    bool Paused() const { return paused; }
    /// Overall volume, 0..1.
    void SetVolume(float volume);
    float Volume() const { return volume; }

    void Register(SoundSource* source);
    void Unregister(SoundSource* source);
    /// A source with voices joins the sources the frame refreshes; it leaves once they end, so idle
    /// sources cost nothing per frame.
    void Wake(SoundSource* source);
    std::size_t AwakeCount() const { return awake.size(); }

private:
    void RefreshAwake();

    AudioMixer mixer;
    AudioDevice device;
    std::vector<SoundSource*> sources;    ///< In the order they were made.
    std::vector<SoundSource*> awake;      ///< Those with voices, in the order they woke.
    std::vector<SoundSource*> refreshing; ///< The copy a refresh walks, kept from frame to frame.
    Vector3 listenerPosition;
    Vector3 listenerRight {1, 0, 0};
    bool listenerActive = false;
    bool paused = false;
    float volume = 1;
};

} // namespace Engine
