/*
 * Connects a play script to the animator on the same object. The script writes an integer through
 * the SetValue operation, the animator's own transitions react, and the script then reads the two
 * properties to see where it went. Nothing about the animator is cached: each call looks it up
 * again, and an object without one gives quiet defaults instead of an error.
 */
#include "Tools/Playtest/Fixtures/FixtureAnimatorDriver.h"

#include "Engine/Animation/Animator.h"

void FixtureAnimatorDriver::Describe(Engine::TypeBuilder<FixtureAnimatorDriver>& type)
{
    type.Field("parameter", &FixtureAnimatorDriver::parameter);
    type.Field("states", &FixtureAnimatorDriver::states);
    // Both properties are worked out from the animator at each read, so no stored copy can go
    // stale.
    type.Property("currentState", &FixtureAnimatorDriver::CurrentState, nullptr);
    type.Property("inTransition", &FixtureAnimatorDriver::InTransition, nullptr);
    type.Operation("SetValue", &FixtureAnimatorDriver::SetValue);
}

void FixtureAnimatorDriver::SetValue(int value)
{
    if (const Engine::Ref<Engine::Animator> animator = GetComponent<Engine::Animator>())
        animator->SetInteger(parameter, value);
}

std::string FixtureAnimatorDriver::CurrentState() const
{
    const Engine::Ref<Engine::Animator> animator = GetComponent<Engine::Animator>();
    if (!animator)
        return {};
    // Layer 0 here and in InTransition, so the two answers describe the same layer.
    const Engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    // The order of `states` decides when several names match. A state that is not listed gives "",
    // the same answer as having no animator.
    for (const std::string& state : states)
        if (info.IsName(state))
            return state;
    return {};
}

bool FixtureAnimatorDriver::InTransition() const
{
    const Engine::Ref<Engine::Animator> animator = GetComponent<Engine::Animator>();
    return animator && animator->IsInTransition(0);
}
