#include "Game/Gameplay/Animators/DieAnimController.h"

void DieAnimController::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int)
{
    if (stateInfo.normalizedTime >= 1)
        endAnimationEvent.Raise(animator);
}
