/*
 * Plays clips as one-shots over a character's audio sources, scaled by the effects volume from the
 * settings. Given and randomly drawn clips go the same way: the source gives up any clip it holds,
 * then plays the new one. The draw keeps its progress in the isUsed flags of the caller's list, so
 * all who use one list share its round.
 */
#include "Game/Gameplay/ActorComponents/ActorSound.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/Settings/SettingsManager.h"

void ActorSound::SoundEffect::Describe(Engine::TypeBuilder<SoundEffect>& type)
{
    type.Field("audioClip", &SoundEffect::audioClip);
}

void ActorSound::SoundEffectsVolume::Describe(Engine::TypeBuilder<SoundEffectsVolume>& type)
{
    type.Field("volume", &SoundEffectsVolume::volume, PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Field("soundEffects", &SoundEffectsVolume::soundEffects);
}

void ActorSound::SoundEffectVolume::Describe(Engine::TypeBuilder<SoundEffectVolume>& type)
{
    type.Field("volume", &SoundEffectVolume::volume, PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Field("soundEffect", &SoundEffectVolume::soundEffect);
}

void ActorSound::Describe(Engine::TypeBuilder<ActorSound>& type)
{
    type.Field("audioSource", &ActorSound::audioSource);
}

float ActorSound::EffectsVolume()
{
    Engine::Ref<SettingsManager> settings = SettingsManager::Instance();
    // Without a settings manager effects play at full volume.
    return settings ? settings->effectsVolume : 1.0f;
}

void ActorSound::PlayRandomSound(std::vector<SoundEffect>& soundEffects, float volume)
{
    PlayRandomSound(soundEffects, audioSource, volume);
}

void ActorSound::PlayRandomSound(
    std::vector<SoundEffect>& soundEffects, const Engine::Ref<Engine::AudioSource>& source, float volume)
{
    if (soundEffects.empty() || !source)
        return;
    // A source still holding a clip gives it up and returns to volume 1, so a volume set for that
    // clip does not linger.
    if (source->Clip()) {
        source->SetClip(nullptr);
        source->SetVolume(1);
    }
    // An entry without a clip can be drawn too; it is marked as used and nothing plays.
    if (Clip clip = Choose(soundEffects))
        source->PlayOneShot(clip, EffectsVolume() * volume);
}

void ActorSound::PlaySound(const Clip& sound, float volume) { PlaySound(sound, audioSource, volume); }

void ActorSound::PlaySound(const Clip& sound, const Engine::Ref<Engine::AudioSource>& source, float volume)
{
    if (!sound || !source)
        return;
    if (source->Clip()) {
        source->SetClip(nullptr);
        source->SetVolume(1);
    }
    source->PlayOneShot(sound, EffectsVolume() * volume);
}

ActorSound::Clip ActorSound::GetRandomSound(std::vector<SoundEffect>& soundEffects) const
{
    if (soundEffects.empty() || !audioSource)
        return nullptr;
    // The draw marks the clip as used even though nothing is played here.
    return Choose(soundEffects);
}

ActorSound::Clip ActorSound::Choose(std::vector<SoundEffect>& soundEffects)
{
    // The list must not be empty, which the callers check. With clips A, B and C, after A only B
    // and C are candidates.
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < soundEffects.size(); ++i)
        if (!soundEffects[i].isUsed)
            free.push_back(i);
    if (free.empty())
        for (std::size_t i = 0; i < soundEffects.size(); ++i)
            free.push_back(i);
    SoundEffect& chosen
        = soundEffects[free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))]];
    chosen.isUsed = true;
    bool allUsed = true;
    for (const SoundEffect& effect : soundEffects)
        allUsed = allUsed && effect.isUsed;
    // The round restarts as soon as its last clip is drawn, so that clip may come again at once. A
    // list of one repeats it each time.
    if (allUsed)
        for (SoundEffect& effect : soundEffects)
            effect.isUsed = false;
    return chosen.audioClip;
}
