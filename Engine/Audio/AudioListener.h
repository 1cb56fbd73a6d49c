#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Where the game is heard from, usually on the camera. The most recently enabled listener hears;
/// with none, sound plays unpanned. Volume and pause are global, as there is one pair of ears.
class AudioListener final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    /// 0..1 over everything.
    static float Volume();
    static void SetVolume(float volume);
    /// Holds every source that does not ignore the listener's pause.
    static bool Pause();
    static void SetPause(bool paused);

    /// The listener that hears, or none.
    static AudioListener* Active();
    /// Hands the active listener's pose to the audio system; the audio frame calls it.
    static void FollowActive();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
