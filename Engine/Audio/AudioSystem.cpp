/*
 * Keeps the list of sources and refreshes those that have voices. Sources register themselves,
 * join the awake list through Wake when they start a sound, and drop out when their Refresh
 * returns false. The latest system made is the one Current returns.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Math/MathUtils.h"

namespace Engine {

namespace {
AudioSystem*& CurrentSystem()
{
    static AudioSystem* current = nullptr;
    return current;
}
} // namespace

AudioSystem::AudioSystem(const Clock& clock, int sampleRate)
    : mixer(sampleRate)
    , device(mixer, clock)
{
    CurrentSystem() = this;
}

AudioSystem::~AudioSystem()
{
    // The device closes before the sources let go; Detach then keeps sources that outlive the
    // system from calling back into it.
    device.Close();
    for (SoundSource* source : sources)
        source->Detach();
    // A newer system may have taken over as current, and it must stay.
    if (CurrentSystem() == this)
        CurrentSystem() = nullptr;
}

AudioSystem* AudioSystem::Current() { return CurrentSystem(); }

bool AudioSystem::OpenDevice() { return device.Open(); }

void AudioSystem::Update()
{
    device.Update();
    RefreshAwake();
}

void AudioSystem::SetListener(Vector3 position, Vector3 right)
{
    listenerPosition = position;
    listenerRight = right;
}

void AudioSystem::SetListenerActive(bool active) { listenerActive = active; }

void AudioSystem::SetPaused(bool paused_)
{
    paused = paused_;
    RefreshAwake();
}

void AudioSystem::SetVolume(float volume_) { volume = Clamp01(volume_); }

void AudioSystem::Register(SoundSource* source) { sources.push_back(source); }

void AudioSystem::Unregister(SoundSource* source)
{
    std::erase(sources, source);
    std::erase(awake, source);
}

void AudioSystem::Wake(SoundSource* source)
{
    if (std::find(awake.begin(), awake.end(), source) == awake.end())
        awake.push_back(source);
}

void AudioSystem::RefreshAwake()
{
    // Over a copy: a refresh may wake or destroy other sources.
    refreshing.assign(awake.begin(), awake.end());
    // The search comes before Refresh, so a source unregistered earlier in this pass is skipped
    // without its pointer being used.
    for (SoundSource* source : refreshing)
        if (std::find(awake.begin(), awake.end(), source) != awake.end() && !source->Refresh())
            std::erase(awake, source);
}

} // namespace Engine
