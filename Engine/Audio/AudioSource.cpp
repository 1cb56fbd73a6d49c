/*
 * Wraps a SoundSource as a scene component and feeds it the object's position. Starting a sound
 * goes through FollowTransform first and then to the sound. Spatial sources also sit in a shared
 * list of raw pointers, which SetSpatial and the destructor keep in step and FollowTransforms
 * walks.
 */
#include "Engine/Audio/AudioSource.h"

#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {
// Spatial sources in the order they became spatial; only they follow their objects.
std::vector<AudioSource*>& SpatialSources()
{
    static std::vector<AudioSource*> sources;
    return sources;
}
} // namespace

AudioSource::AudioSource()
    : sound(AudioSystem::Current())
{
}

// The list holds raw pointers, so a source must leave it before it dies; erasing one that is not
// listed does nothing.
AudioSource::~AudioSource() { std::erase(SpatialSources(), this); }

void AudioSource::SetSpatial(bool spatial)
{
    // Compares with the sound's old state, so this must run before sound.SetSpatial; a repeated
    // true then adds no second entry.
    if (spatial != sound.Spatial()) {
        if (spatial)
            SpatialSources().push_back(this);
        else
            std::erase(SpatialSources(), this);
    }
    sound.SetSpatial(spatial);
}

void AudioSource::FollowTransforms()
{
    auto& sources = SpatialSources();
    for (std::size_t i = 0; i < sources.size(); ++i)
        sources[i]->FollowTransform();
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip);
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("loop", &AudioSource::Loop, &AudioSource::SetLoop);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
    type.Property("ignoreListenerPause", &AudioSource::IgnoreListenerPause, &AudioSource::SetIgnoreListenerPause);
    type.Property("spatial", &AudioSource::Spatial, &AudioSource::SetSpatial);
    type.Property("minDistance", &AudioSource::MinDistance, &AudioSource::SetMinDistance);
    type.Property("maxDistance", &AudioSource::MaxDistance, &AudioSource::SetMaxDistance);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetMinDistance(float distance)
{
    // The distances are kept here as given because the sound adjusts its own copies. With max 500,
    // a min of 600 makes the sound use 600 for both; a later max of 1000 gives 600 and 1000.
    minDistance = distance;
    sound.SetDistances(minDistance, maxDistance);
}

void AudioSource::SetMaxDistance(float distance)
{
    maxDistance = distance;
    sound.SetDistances(minDistance, maxDistance);
}

void AudioSource::Play()
{
    // The starting gains come from the sound's stored position, which may be out of date if the
    // object has moved.
    FollowTransform();
    sound.Play();
}

void AudioSource::PlayDelayed(double seconds)
{
    FollowTransform();
    sound.PlayDelayed(seconds);
}

void AudioSource::PlayScheduled(double dspTime)
{
    FollowTransform();
    sound.PlayScheduled(dspTime);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale)
{
    FollowTransform();
    sound.PlayOneShot(std::move(clip), volumeScale);
}

void AudioSource::FollowTransform()
{
    if (sound.Spatial())
        sound.SetPosition(Transform().Position());
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() { sound.Stop(); }

} // namespace Engine
