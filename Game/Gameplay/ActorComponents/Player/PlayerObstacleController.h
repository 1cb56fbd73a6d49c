#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

namespace Engine {
class NavMeshAgent;
class NavMeshObstacle;
} // namespace Engine

/// Makes the cat an obstacle for the other characters' navigation only while one of them is close.
class PlayerObstacleController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerObstacleController>& type);

    /// Switches the obstacle off.
    void Initialize() override;
    /// A spawned character's agent joins the list once.
    void AddAgent(Engine::Ref<Engine::NavMeshAgent> agent);
    /// An unspawned enemy's agent leaves it.
    void RemoveAgent(const Engine::Ref<Engine::NavMeshAgent>& agent);

private:
    void OnFrame() override;
    Engine::Ref<Engine::NavMeshObstacle> Obstacle() const;

    float distanceToEnableObstacle = 4; ///< Units.
    std::vector<Engine::Ref<Engine::NavMeshAgent>> agents;
    bool initialized = false;
};
