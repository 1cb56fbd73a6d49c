#include "Engine/Animation/AnimationSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Core/Log.h"

namespace Engine {

void AnimationSystem::AfterRoutines()
{
    for (const Ref<Animator>& animator : Animator::ActiveAnimators()) {
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        try {
            animator->Advance();
        } catch (...) {
            Log::CurrentException();
        }
    }
    for (const Ref<ParentConstraint>& constraint : ParentConstraint::ActiveConstraints())
        if (constraint && constraint->IsActiveAndEnabled())
            constraint->Apply();
}

} // namespace Engine
