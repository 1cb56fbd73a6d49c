/*
 * Runs one frame of navigation with a single delta time for obstacles and world. The world update
 * sits between pulling and pushing poses, so it plans from current poses and agents write back its
 * results.
 */
#include "Engine/Navigation/NavigationSubsystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshWorld.h"

namespace Engine {

void NavigationSubsystem::AfterRoutines()
{
    const float deltaTime = Time::Delta();
    for (NavMeshObstacle* obstacle : NavMeshObstacle::Live())
        obstacle->PullPose(deltaTime);
    for (NavMeshAgent* agent : NavMeshAgent::Live())
        agent->PullPose();
    NavMesh::World().Update(deltaTime);
    for (NavMeshAgent* agent : NavMeshAgent::Live())
        agent->PushPose();
}

} // namespace Engine
