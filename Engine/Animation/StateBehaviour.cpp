/*
 * Gives the three state callbacks empty bodies, so a derived behaviour overrides just those it
 * needs.
 */
#include "Engine/Animation/StateBehaviour.h"

namespace Engine {

void StateBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) { }
void StateBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) { }
void StateBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) { }

} // namespace Engine
