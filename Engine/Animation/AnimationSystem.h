#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Scene/Subsystem.h"

#include <vector>

namespace Engine {

/// Animation's place in the frame, after routines: every active animator advances its state
/// machine and poses its bones, in activation order, then every active parent constraint moves
/// its object onto its sources. A state behaviour that deactivates objects affects only the
/// animators and constraints after it in the same frame.
class AnimationSystem final : public Subsystem {
public:
    void AfterRoutines() override;

private:
    /// This frame's animators and constraints, kept from frame to frame.
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<ParentConstraint>> constraints;
};

} // namespace Engine
