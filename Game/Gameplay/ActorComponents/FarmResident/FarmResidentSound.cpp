/*
 * Plays a resident's sounds from two triggers: the need progress event, and a countdown that
 * OnFrame runs for the walking calls. Both pick from their own sound set through PlayRandomSound.
 * OnCreate must run first, since it finds the resident and starts the countdown.
 */
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentSound.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

void FarmResidentSound::Describe(Engine::TypeBuilder<FarmResidentSound>& type)
{
    Engine::TypeOf<Engine::AudioSource>();
    type.Base<ActorSound>();
    type.Field("satisfyNeedSounds", &FarmResidentSound::satisfyNeedSounds);
    type.Field("walkingSounds", &FarmResidentSound::walkingSounds);
    type.Field("minTimeToPlayWalkSound", &FarmResidentSound::minTimeToPlayWalkSound);
    type.Field("maxTimeToPlayWalkSound", &FarmResidentSound::maxTimeToPlayWalkSound);
    type.Field("timer", &FarmResidentSound::timer, ReadonlyInspectorAttribute {});
}

void FarmResidentSound::OnCreate()
{
    if (!audioSource)
        audioSource = GetComponent<Engine::AudioSource>();
    farmResident = GetComponent<FarmResident>();
    timer = Engine::Random::Range(minTimeToPlayWalkSound, maxTimeToPlayWalkSound);
    // The event is shared by all residents, so the handler has to filter for its own. OnDestroy
    // removes this subscription, which refers to the component.
    FarmResident::updateNeedProgressEvent.Add(this, &FarmResidentSound::OnUpdateNeedProgress);
}

void FarmResidentSound::OnDestroy() { FarmResident::updateNeedProgressEvent.Remove(this); }

void FarmResidentSound::OnUpdateNeedProgress(FarmResident& resident)
{
    if (&resident == farmResident.Get())
        PlayRandomSound(satisfyNeedSounds.soundEffects, satisfyNeedSounds.Volume());
}

void FarmResidentSound::OnFrame()
{
    // The clamp makes the countdown end at exactly 0, which the comparisons rely on: 0.01 left
    // minus a 0.016 frame gives 0, not -0.006.
    if (timer != 0)
        timer = std::clamp(timer - Engine::Time::Delta(), 0.0f, maxTimeToPlayWalkSound);
    if (timer != 0)
        return;
    // If a sound is still playing, this call is skipped, not postponed: a new wait is drawn either
    // way.
    if (!audioSource || !audioSource->IsPlaying())
        PlayRandomSound(walkingSounds.soundEffects, walkingSounds.Volume());
    timer = Engine::Random::Range(minTimeToPlayWalkSound, maxTimeToPlayWalkSound);
}
