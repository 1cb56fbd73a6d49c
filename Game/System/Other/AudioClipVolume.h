#pragma once

#include <memory>

#include "Engine/Core/TypeBuilder.h"

namespace Engine {
class AudioClip;
}

/// A clip with its own volume, used by the music and the interface sounds.
class AudioClipVolume {
public:
    static void Describe(Engine::TypeBuilder<AudioClipVolume>& type);

    /// The volume as a fraction.
    float Volume() const { return static_cast<float>(volume) / 100; }

    std::shared_ptr<const Engine::AudioClip> clip;
    int volume = 100;    ///< Percent, 0..100.
    bool isUsed = false; ///< Run-time mark of the main-theme shuffle.
};
