#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Animator;
class NavMeshAgent;
} // namespace Engine

class PlayerBrain;
class PotentialSpouseSkinner;
class ProcessingSwitch;

/// The spouse candidate: another cat sitting at its spot on the map. While the cat comes within
/// meetingDistance of the spot it stands, runs to meet the cat and turns to face it; close enough,
/// it tells that the cat is near, so the cat may ask it. When the cat goes, it walks back and sits.
class PotentialSpouseController final : public Engine::Behaviour {
public:
    using MeetPlayerHandler = void(bool isMeetingPlayer);
    using PlayerNeaHandler = void(bool isPlayerNear);

    static void Describe(Engine::TypeBuilder<PotentialSpouseController>& type);

    /// The candidates that exist.
    static std::vector<Engine::Ref<PotentialSpouseController>>& Instances() { return instances; }
    /// Raised when the candidate leaves the world.
    static inline Engine::Event<> unspawnEvent;
    /// Raised when IsMeetingPlayer changes.
    static inline Engine::Event<bool> switchMeetPlayerStateEvent;
    /// Raised when IsPlayerNear changes.
    static inline Engine::Event<bool> switchPlayerNearEvent;

    /// Set-up right after the spawner created the candidate; spawnPoint is its spot.
    void Spawn(Engine::Vector3 spawnPoint);
    /// Removes the candidate from the world.
    void Unspawn();

    bool IsMeetingPlayer() const { return _isMeetingPlayer; }
    void SetIsMeetingPlayer(bool value);
    bool IsPlayerNear() const { return _isPlayerNear; }
    void SetIsPlayerNear(bool value);

    Engine::Vector3 WorldPanelOffset() const { return worldPanelOffset; }
    Engine::Vector3 SpawnPoint() const { return spawnPoint; }
    /// The distance switch on the candidate's object, found on first use.
    Engine::Ref<::ProcessingSwitch> ProcessingSwitch();
    static Engine::Ref<PlayerBrain> Player();

    /// A path is being prepared, or one is left longer than the stopping distance, or it is invalid.
    bool HasPath() const;
    void ResetPath();
    void SetDestination(Engine::Vector3 destination);

    float meetingSpeed = 15;
    float meetingDistance = 40;
    float meetingStopMoveDistance = 6;
    float distanceToEnableSpouseButton = 7;
    float rotationSpeed = 180; ///< Degrees per second.
    Engine::Vector3 worldPanelOffset;
    Engine::Ref<Engine::NavMeshAgent> navAgent;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<PotentialSpouseSkinner> catSkinner;

    static constexpr int sittingAnimationNumber = 0;
    static constexpr int standingAnimationNumber = 1;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnSpawnPlayer();
    void StartWalking();
    Engine::Routine Walking();
    Engine::Routine WaitForExitExtraIdleAnimation();
    Engine::Routine TraverseNavLinkParabola(Engine::Ref<Engine::NavMeshAgent> agent, float height, float duration);
    /// The point of the navigation mesh near source; false when none lies within 100 units.
    static bool SampleOnNavMesh(Engine::Vector3 source, Engine::Vector3& found);

    static inline std::vector<Engine::Ref<PotentialSpouseController>> instances;

    Engine::Vector3 spawnPoint;
    Engine::RoutineHandle walkingCor;
    Engine::Ref<::ProcessingSwitch> _processingSwitch;
    bool _isMeetingPlayer = false;
    bool _isPlayerNear = false;
    Engine::Vector3 prevPos;
    Engine::RoutineHandle traverseNavLinkCor;
    bool spawned = false;
};
