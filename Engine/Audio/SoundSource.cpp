/*
 * Drives one main voice and any one-shot voices in the system's mixer. Setters that affect gains
 * or pauses store the value and call Refresh, which pushes both to the live voices and forgets
 * ended ones. Starting a sound wakes the source, so the system keeps refreshing it until no voice
 * is left. With a null system nothing plays, but settings are still kept.
 */
#include "Engine/Audio/SoundSource.h"

#include <algorithm>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Math/MathUtils.h"

namespace Engine {

SoundSource::SoundSource(AudioSystem* system_)
    : system(system_)
{
    if (system)
        system->Register(this);
}

SoundSource::~SoundSource()
{
    if (!system)
        return;
    // The voices play in the mixer and are known here only by id, so they are stopped while the
    // ids still exist.
    Stop();
    system->Unregister(this);
}

void SoundSource::Detach() { system = nullptr; }

void SoundSource::SetClip(std::shared_ptr<const AudioClip> clip_)
{
    Stop();
    clip = std::move(clip_);
}

void SoundSource::SetVolume(float volume_)
{
    volume = Clamp01(volume_);
    Refresh();
}

void SoundSource::SetLoop(bool loop_)
{
    loop = loop_;
    if (system)
        system->Mixer().SetLoop(main, loop);
}

void SoundSource::SetIgnoreListenerPause(bool ignore)
{
    ignoreListenerPause = ignore;
    Refresh();
}

void SoundSource::SetSpatial(bool spatial_)
{
    spatial = spatial_;
    Refresh();
}

void SoundSource::SetPosition(Vector3 position_)
{
    position = position_;
    Refresh();
}

void SoundSource::SetDistances(float minDistance_, float maxDistance_)
{
    // The floor keeps Gains from dividing by zero when the source sits on the listener, and max
    // never falls below min: 600 and 500 become 600 and 600.
    minDistance = std::max(minDistance_, 1e-3f);
    maxDistance = std::max(maxDistance_, minDistance);
    Refresh();
}

void SoundSource::Play()
{
    if (system)
        Start(system->DspTime());
}

void SoundSource::PlayDelayed(double seconds)
{
    if (system)
        Start(system->DspTime() + std::max(0.0, seconds));
}

void SoundSource::PlayScheduled(double dspTime) { Start(dspTime); }

void SoundSource::Start(double dspTime)
{
    if (!system || !clip)
        return;
    AudioMixer& mixer = system->Mixer();
    mixer.Stop(main);
    auto [left, right] = Gains(1);
    main = mixer.Start(clip, dspTime, pendingTime, loop, left, right);
    // A set time serves one start; the next play begins at 0 unless SetTime is called again.
    pendingTime = 0;
    paused = false;
    system->Wake(this);
    // The new voice may have to begin held, since Refresh also applies a listener pause.
    Refresh();
}

void SoundSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale)
{
    if (!system || !shot)
        return;
    auto [left, right] = Gains(volumeScale);
    auto voice = system->Mixer().Start(std::move(shot), system->DspTime(), 0, false, left, right);
    if (voice)
        oneShots.emplace_back(voice, volumeScale);
    system->Wake(this);
    Refresh();
}

void SoundSource::Pause()
{
    paused = true;
    Refresh();
}

void SoundSource::Resume()
{
    if (!paused)
        return;
    paused = false;
    Refresh();
}

void SoundSource::Stop()
{
    paused = false;
    pendingTime = 0;
    if (!system)
        return;
    system->Mixer().Stop(main);
    main = {};
    for (auto& [voice, scale] : oneShots)
        system->Mixer().Stop(voice);
    oneShots.clear();
}

bool SoundSource::IsPlaying() const
{
    // Only the source's own pause counts; a listener pause leaves this true while a voice is
    // active.
    if (paused || !system)
        return false;
    const AudioMixer& mixer = system->Mixer();
    if (mixer.IsActive(main))
        return true;
    return std::any_of(oneShots.begin(), oneShots.end(), [&](const auto& shot) { return mixer.IsActive(shot.first); });
}

double SoundSource::Time() const
{
    if (system && system->Mixer().IsActive(main))
        return system->Mixer().Position(main);
    return pendingTime;
}

void SoundSource::SetTime(double seconds)
{
    double length = clip ? clip->Length() : 0.0;
    // Without a clip the length is 0, so a time set before the clip becomes 0. In a clip of 2.5
    // seconds, 4 becomes 2.5.
    double clamped = std::clamp(seconds, 0.0, length);
    if (system && system->Mixer().IsActive(main))
        system->Mixer().Seek(main, clamped);
    else
        pendingTime = clamped;
}

bool SoundSource::Held() const { return paused || (system && system->Paused() && !ignoreListenerPause); }

bool SoundSource::Refresh()
{
    if (!system)
        return false;
    AudioMixer& mixer = system->Mixer();
    // Ended voices go first, so the call that finds the last one ended also returns false, and
    // RefreshAwake can drop the source.
    std::erase_if(oneShots, [&](const auto& shot) { return !mixer.IsActive(shot.first); });
    if (main && !mixer.IsActive(main))
        main = {};
    if (!main && oneShots.empty())
        return false;
    bool held = Held();
    auto [left, right] = Gains(1);
    mixer.SetGains(main, left, right);
    mixer.SetPaused(main, held);
    for (auto& [voice, scale] : oneShots) {
        auto [l, r] = Gains(scale);
        mixer.SetGains(voice, l, r);
        mixer.SetPaused(voice, held);
    }
    return true;
}

std::pair<float, float> SoundSource::Gains(float scale) const
{
    float gain = volume * scale * (system ? system->Volume() : 1.0f);
    if (!spatial || !system || !system->ListenerActive())
        return {gain, gain};
    Vector3 offset = position - system->ListenerPosition();
    float distance = offset.Magnitude();
    if (distance > maxDistance)
        return {0, 0};
    gain *= minDistance / std::max(distance, minDistance);
    // Pan by how far to the side the source lies; straight ahead or on the listener, both sides equal.
    float pan = distance > 1e-5f ? Clamp(Vector3::Dot(offset / distance, system->ListenerRight()), -1.0f, 1.0f) : 0.0f;
    // At volume 0.5, min distance 1 and full system volume, a source 4 units directly to the right
    // has gain 0.125 and pan 1, giving left 0 and right 0.125. At pan 0.5 the left gets half and
    // the right stays full.
    return {gain * std::min(1.0f, 1.0f - pan), gain * std::min(1.0f, 1.0f + pan)};
}

} // namespace Engine
