/*
 * Tracks the enabled listeners in order and passes the last one's pose to the current audio
 * system, along with the global volume and pause. Enabling and disabling update the system at
 * once; FollowActive must be called again for later movement to be heard.
 */
#include "Engine/Audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {
// Enabled listeners, the last one hearing.
std::vector<AudioListener*>& EnabledListeners()
{
    static std::vector<AudioListener*> enabled;
    return enabled;
}

// Set before any audio system exists, the global values wait here.
float volume = 1;
bool paused = false;
} // namespace

void AudioListener::Describe(TypeBuilder<AudioListener>&) { }

float AudioListener::Volume() { return AudioSystem::Current() ? AudioSystem::Current()->Volume() : volume; }

void AudioListener::SetVolume(float value)
{
    // Kept even while a system exists, so Volume has a value to return when there is none.
    volume = value;
    if (AudioSystem* system = AudioSystem::Current())
        system->SetVolume(value);
}

bool AudioListener::Pause() { return AudioSystem::Current() ? AudioSystem::Current()->Paused() : paused; }

void AudioListener::SetPause(bool value)
{
    paused = value;
    if (AudioSystem* system = AudioSystem::Current())
        system->SetPaused(value);
}

AudioListener* AudioListener::Active() { return EnabledListeners().empty() ? nullptr : EnabledListeners().back(); }

void AudioListener::FollowActive()
{
    AudioSystem* system = AudioSystem::Current();
    if (!system)
        return;
    AudioListener* active = Active();
    // Sent without a listener too, so the system learns that the last one has gone.
    system->SetListenerActive(active != nullptr);
    if (active)
        system->SetListener(active->Transform().Position(), active->Transform().Right());
}

void AudioListener::OnEnable()
{
    EnabledListeners().push_back(this);
    FollowActive();
}

void AudioListener::OnDisable()
{
    // Removes it wherever it stands: with A then B enabled, disabling B lets A hear again, while
    // disabling A leaves B hearing.
    std::erase(EnabledListeners(), this);
    FollowActive();
}

} // namespace Engine
