#pragma once

#include "Engine/Scene/Subsystem.h"

namespace Engine {

/// Service answers in the frame: they arrive first thing, from the second frame on, so that the
/// first frame's start callbacks have run before any answer. A showing advert takes all input.
class ServicesSubsystem final : public Subsystem {
public:
    static constexpr int frameOrder = 0; ///< First of all.

    void FrameStart() override;
    void Quit() override;

private:
    bool firstFrameDone = false;
};

} // namespace Engine
