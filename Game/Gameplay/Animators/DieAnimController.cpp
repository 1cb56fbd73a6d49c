/*
 * Passes a death state's entry, exit and completed playback on as static events; the end repeats
 * on each update past normalized time 1, so listeners must tolerate repeats.
 */
#include "Game/Gameplay/Animators/DieAnimController.h"

void DieAnimController::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int)
{
    enterAnimationEvent.Raise(animator);
}

void DieAnimController::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int)
{
    exitAnimationEvent.Raise(animator);
}

void DieAnimController::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int)
{
    if (stateInfo.normalizedTime >= 1)
        endAnimationEvent.Raise(animator);
}
