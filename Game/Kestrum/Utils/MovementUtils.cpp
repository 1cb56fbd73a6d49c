/*
 * Advances a speed by one frame, treating the frame as a ramp followed by a stretch at the speed
 * reached.
 */
#include "Game/Kestrum/Utils/MovementUtils.h"

namespace Kestrum {

namespace {

float Limit(float speed, float minSpeed, float maxSpeed)
{
    if (speed < minSpeed)
        return minSpeed;
    return speed > maxSpeed ? maxSpeed : speed;
}

} // namespace

void MovementUtils::CalculateSpeed(
    float& curSpeed, float& curFrameSpeed, float deltaTime, float acceleration, float minSpeed, float maxSpeed)
{
    if (deltaTime == 0) {
        curFrameSpeed = curSpeed;
        return;
    }
    const float a = Limit(curSpeed, minSpeed, maxSpeed);
    const float b = Limit(a + acceleration * deltaTime, minSpeed, maxSpeed);
    curSpeed = b;
    const float rampTime = (b - a) / acceleration;
    // Going from 2 to a limit of 4 at acceleration 4 over 1 second: 0.5 s averaging 3, then 0.5 s
    // at 4, mean 3.5.
    curFrameSpeed = (rampTime * (a + (b - a) * 0.5f) + b * (deltaTime - rampTime)) / deltaTime;
}

} // namespace Kestrum
