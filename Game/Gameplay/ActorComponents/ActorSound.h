#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

/// The sounds of a character: clips drawn from a list without repeating one before the whole
/// list was heard, at the list's volume times the player's effects volume.
class ActorSound : public Engine::Behaviour {
public:
    using Clip = std::shared_ptr<const Engine::AudioClip>;

    struct SoundEffect {
        static void Describe(Engine::TypeBuilder<SoundEffect>& type);

        Clip audioClip;
        bool isUsed = false;
    };

    /// A list of clips with one volume in percent.
    struct SoundEffectsVolume {
        static void Describe(Engine::TypeBuilder<SoundEffectsVolume>& type);

        float Volume() const { return static_cast<float>(volume) / 100; }

        int volume = 100;
        std::vector<SoundEffect> soundEffects;
    };

    /// One clip with its volume in percent.
    struct SoundEffectVolume {
        static void Describe(Engine::TypeBuilder<SoundEffectVolume>& type);

        float Volume() const { return static_cast<float>(volume) / 100; }

        int volume = 100;
        SoundEffect soundEffect;
    };

    static void Describe(Engine::TypeBuilder<ActorSound>& type);

    /// Plays a clip of the list once over the source (the main one by default), beside whatever it plays.
    void PlayRandomSound(std::vector<SoundEffect>& soundEffects, float volume);
    void PlayRandomSound(
        std::vector<SoundEffect>& soundEffects, const Engine::Ref<Engine::AudioSource>& source, float volume);
    void PlaySound(const Clip& sound, float volume);
    void PlaySound(const Clip& sound, const Engine::Ref<Engine::AudioSource>& source, float volume);
    /// The next clip of the list, without playing it; none for an empty list or without a main source.
    Clip GetRandomSound(std::vector<SoundEffect>& soundEffects) const;

    static float EffectsVolume();

    Engine::Ref<Engine::AudioSource> audioSource; ///< The character's main source.

private:
    static Clip Choose(std::vector<SoundEffect>& soundEffects);
};
