#pragma once

#include "Engine/Math/Vector3.h"

namespace Engine {
class NavMeshAgent;
}

namespace Kestrum {

/// The game's own steering of navigation agents (enemies, family members).
class NavMeshAgentUtils {
public:
    /// Turns the heading toward the agent's desired velocity at rotationSpeed degrees a second,
    /// ramps the speed with the agent's acceleration, slows in turns by corneringSlowingPerc
    /// percent and writes the frame's velocity into the agent. curVelocity and curSpeed are the
    /// caller's steering state.
    static void UpdateVelocity(Engine::NavMeshAgent& navAgent, Engine::Vector3& curVelocity, float& curSpeed,
        float deltaTime, float rotationSpeed, float corneringSlowingPerc, bool clampSpeedOnCloseDistance = true);

    /// The agent is still under way.
    static bool HasPath(const Engine::NavMeshAgent& navAgent);
};

} // namespace Kestrum
