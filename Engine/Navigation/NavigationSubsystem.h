#pragma once

#include "Engine/Scene/Subsystem.h"

namespace Engine {

/// Moves the navigation agents after routines each frame: obstacles and agents first take on the
/// poses their objects were given during the frame, then every agent steps by the frame time, then
/// the agents that moved write their poses back. At time scale 0 nothing moves.
class NavigationSubsystem final : public Subsystem {
public:
    void AfterRoutines() override;
};

} // namespace Engine
