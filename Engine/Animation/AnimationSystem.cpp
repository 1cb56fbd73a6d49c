#include "Engine/Animation/AnimationSystem.h"

#include "Engine/Core/Log.h"

namespace Engine {

void AnimationSystem::AfterRoutines()
{
    // Over copies: a state behaviour may activate or deactivate animators and constraints.
    Animator::ListActiveAnimators(animators);
    for (const Ref<Animator>& animator : animators) {
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        try {
            animator->Advance();
        } catch (...) {
            Log::CurrentException();
        }
    }
    ParentConstraint::ListActiveConstraints(constraints);
    for (const Ref<ParentConstraint>& constraint : constraints)
        if (constraint && constraint->IsActiveAndEnabled())
            constraint->Apply();
}

} // namespace Engine
