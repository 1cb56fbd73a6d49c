#pragma once

namespace Kestrum {

/// The speed ramp shared by the player's movement and the steered agents.
class MovementUtils {
public:
    /// Moves curSpeed toward the limits with a constant acceleration over deltaTime seconds;
    /// curFrameSpeed receives the mean speed over the frame. acceleration must not be 0 unless
    /// deltaTime is.
    static void CalculateSpeed(
        float& curSpeed, float& curFrameSpeed, float deltaTime, float acceleration, float minSpeed, float maxSpeed);
};

} // namespace Kestrum
