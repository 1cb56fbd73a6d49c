#pragma once

#include "Engine/Scene/Subsystem.h"

namespace Engine {

/// Input in the frame: the events queued since the last frame take effect at its start.
class InputSubsystem final : public Subsystem {
public:
    static constexpr int frameOrder = 10; ///< After service answers, before audio.

    void FrameStart() override;
    /// Keys held as the game goes to the background would otherwise stay down.
    void ApplicationPause(bool paused) override;
};

} // namespace Engine
