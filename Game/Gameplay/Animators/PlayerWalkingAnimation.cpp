/*
 * Publishes the walk's effective playback rate, speed times multiplier, taken at entry.
 */
#include "Game/Gameplay/Animators/PlayerWalkingAnimation.h"

void PlayerWalkingAnimation::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& stateInfo, int)
{
    animationSpeed = stateInfo.speed * stateInfo.speedMultiplier;
}
