#pragma once

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Scene/Subsystem.h"

namespace Engine {

/// Sound in the frame: owns the audio system, catches it up at the frame's start and moves sources
/// and the listener to their objects before drawing. Time scale plays no part.
class AudioSubsystem final : public Subsystem {
public:
    static constexpr int frameOrder = 20; ///< After service answers and input.

    explicit AudioSubsystem(const Clock& clock);

    /// Tries the sound device; without one the game runs silently.
    bool OpenDevice();
    AudioSystem& System() { return system; }

    void FrameStart() override;
    void Present() override;

private:
    AudioSystem system;
};

} // namespace Engine
