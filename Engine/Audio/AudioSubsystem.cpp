/*
 * Ties the audio system and the scene's sound components to the frame's steps.
 */
#include "Engine/Audio/AudioSubsystem.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"

namespace Engine {

AudioSubsystem::AudioSubsystem(const Clock& clock)
    : system(clock)
{
}

bool AudioSubsystem::OpenDevice()
{
    if (system.OpenDevice())
        return true;
    Log::Warning("No sound device ({}); the game runs silently", system.DeviceError());
    return false;
}

void AudioSubsystem::FrameStart() { system.Update(); }

void AudioSubsystem::Present()
{
    // The listener moves first, because moving a source works out its gains against the listener's
    // current position.
    AudioListener::FollowActive();
    AudioSource::FollowTransforms();
}

} // namespace Engine
