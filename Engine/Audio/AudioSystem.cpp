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
    device.Close();
    for (SoundSource* source : sources)
        source->Detach();
    if (CurrentSystem() == this)
        CurrentSystem() = nullptr;
}

AudioSystem* AudioSystem::Current() { return CurrentSystem(); }

bool AudioSystem::OpenDevice() { return device.Open(); }

void AudioSystem::Update()
{
    device.Update();
    // By index: a source may be made or destroyed while another refreshes.
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i]->Refresh();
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
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i]->Refresh();
}

void AudioSystem::SetVolume(float volume_) { volume = Clamp01(volume_); }

void AudioSystem::Register(SoundSource* source) { sources.push_back(source); }

void AudioSystem::Unregister(SoundSource* source) { std::erase(sources, source); }

} // namespace Engine
