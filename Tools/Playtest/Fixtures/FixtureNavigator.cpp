/*
 * Gives the agent its destination once, at the start, then watches each frame for an off-mesh link
 * and carries the object across it. The target's position is read only in OnBegin, so a target
 * that moves later is not followed. Without an agent the component does nothing.
 */
#include "Tools/Playtest/Fixtures/FixtureNavigator.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Transform.h"

void FixtureNavigator::Describe(Engine::TypeBuilder<FixtureNavigator>& type)
{
    type.Field("target", &FixtureNavigator::target);
    type.Field("linksCrossed", &FixtureNavigator::linksCrossed);
}

void FixtureNavigator::OnBegin()
{
    if (const Engine::Ref<Engine::NavMeshAgent> agent = GetComponent<Engine::NavMeshAgent>(); agent && target)
        agent->SetDestination(target->Position());
}

void FixtureNavigator::OnFrame()
{
    const Engine::Ref<Engine::NavMeshAgent> agent = GetComponent<Engine::NavMeshAgent>();
    if (!agent || !agent->IsOnOffMeshLink())
        return;
    // Land on the far side at once; the game arcs a jump here.
    const Engine::Vector3 landing = agent->CurrentOffMeshLinkData().endPos;
    // The landing point was copied first, so it does not depend on what link data the agent holds
    // once the link is completed.
    agent->CompleteOffMeshLink();
    Transform().SetPosition(landing);
    ++linksCrossed;
}
