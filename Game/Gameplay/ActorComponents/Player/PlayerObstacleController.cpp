/*
 * Switches the cat's navigation obstacle on while a listed agent is near and off again once none
 * is. AddAgent and RemoveAgent maintain the list, and the frame step compares it with this
 * object's position. The obstacle is looked up through the spawned player on every use, so nothing
 * happens while there is no player or it has no movement component. Until Initialize has run, the
 * frame step leaves the obstacle alone.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerObstacleController.h"

#include <algorithm>

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Extentions/Vector3Ext.h"

void PlayerObstacleController::Describe(Engine::TypeBuilder<PlayerObstacleController>& type)
{
    type.Field("distanceToEnableObstacle", &PlayerObstacleController::distanceToEnableObstacle);
}

Engine::Ref<Engine::NavMeshObstacle> PlayerObstacleController::Obstacle() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player && player->PlayerMovement() ? player->PlayerMovement()->NavMeshObstacle()
                                              : Engine::Ref<Engine::NavMeshObstacle>();
}

void PlayerObstacleController::Initialize()
{
    if (Engine::Ref<Engine::NavMeshObstacle> obstacle = Obstacle())
        obstacle->SetEnabled(false);
    initialized = true;
}

void PlayerObstacleController::AddAgent(Engine::Ref<Engine::NavMeshAgent> agent)
{
    // An agent is listed once at most, so a single RemoveAgent call is enough to drop it.
    if (agent && std::find(agents.begin(), agents.end(), agent) == agents.end())
        agents.push_back(agent);
}

void PlayerObstacleController::RemoveAgent(const Engine::Ref<Engine::NavMeshAgent>& agent)
{
    if (const auto found = std::find(agents.begin(), agents.end(), agent); found != agents.end())
        agents.erase(found);
}

void PlayerObstacleController::OnFrame()
{
    Engine::Ref<Engine::NavMeshObstacle> obstacle = initialized ? Obstacle() : Engine::Ref<Engine::NavMeshObstacle>();
    if (!obstacle)
        return;
    const Engine::Vector3 own = Transform().Position();
    // Null references count as not near, and an empty list gives false, which switches the
    // obstacle off.
    const bool near = std::any_of(agents.begin(), agents.end(), [&](const Engine::Ref<Engine::NavMeshAgent>& agent) {
        return agent && Vector3Ext::IsShorterOrEqual(agent->Transform().Position() - own, distanceToEnableObstacle);
    });
    if (obstacle->Enabled() != near)
        obstacle->SetEnabled(near);
}
