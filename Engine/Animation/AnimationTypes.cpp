/*
 * Asks for each type's description once and drops the result; the asking itself is what makes the
 * type known by name.
 */
#include "Engine/Animation/AnimationTypes.h"

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Animation/StateBehaviour.h"

namespace Engine {

void RegisterAnimationTypes()
{
    TypeOf<Keyframe>();
    TypeOf<AnimationCurve>();
    TypeOf<StateBehaviour>();
    TypeOf<Animator>();
    TypeOf<ConstraintSource>();
    TypeOf<ParentConstraint>();
}

} // namespace Engine
