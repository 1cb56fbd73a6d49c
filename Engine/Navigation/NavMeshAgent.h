#pragma once

#include <memory>
#include <vector>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Walks its object over the game's navigation mesh. A thin component over NavAgent: see there for
/// how it plans, steers, avoids and arrives. The navigation subsystem moves it after routines each
/// frame; moving or turning the object by hand in between is taken on by the agent.
class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    static void Describe(TypeBuilder<NavMeshAgent>& type);

    bool IsStopped() const { return agent->IsStopped(); }
    void SetIsStopped(bool value) { agent->SetStopped(value); }
    float Speed() const { return agent->Speed(); }
    void SetSpeed(float value) { agent->SetSpeed(value); }
    float Acceleration() const { return agent->Acceleration(); }
    void SetAcceleration(float value) { agent->SetAcceleration(value); }
    float AngularSpeed() const { return agent->AngularSpeed(); }
    void SetAngularSpeed(float value) { agent->SetAngularSpeed(value); }
    float Radius() const { return agent->Radius(); }
    void SetRadius(float value) { agent->SetRadius(value); }
    float Height() const { return agent->Height(); }
    void SetHeight(float value) { agent->SetHeight(value); }
    float BaseOffset() const { return agent->BaseOffset(); }
    void SetBaseOffset(float value) { agent->SetBaseOffset(value); }
    float StoppingDistance() const { return agent->StoppingDistance(); }
    void SetStoppingDistance(float value) { agent->SetStoppingDistance(value); }
    bool AutoBraking() const { return agent->AutoBraking(); }
    void SetAutoBraking(bool value) { agent->SetAutoBraking(value); }
    bool AutoTraverseOffMeshLink() const { return agent->AutoTraverseOffMeshLink(); }
    void SetAutoTraverseOffMeshLink(bool value) { agent->SetAutoTraverseOffMeshLink(value); }
    int AreaMask() const { return agent->AreaMask(); }
    void SetAreaMask(int mask) { agent->SetAreaMask(mask); }

    Vector3 Destination() const { return agent->Destination(); }
    bool SetDestination(Vector3 target) { return agent->SetDestination(target); }
    bool SetPath(const NavMeshPath& path) { return agent->SetPath(path); }
    void ResetPath() { agent->ResetPath(); }
    bool HasPath() const { return agent->HasPath(); }
    bool PathPending() const { return agent->PathPending(); }
    NavMeshPathStatus PathStatus() const { return agent->PathStatus(); }
    Vector3 PathEndPosition() const { return agent->PathEnd(); }
    float RemainingDistance() const { return agent->RemainingDistance(); }
    std::vector<Vector3> PathCorners() const { return agent->PathCorners(); }
    Vector3 SteeringTarget() const { return agent->SteeringTarget(); }
    Vector3 Velocity() const { return agent->Velocity(); }
    void SetVelocity(Vector3 value) { agent->SetVelocity(value); }
    Vector3 DesiredVelocity() const { return agent->DesiredVelocity(); }
    bool IsOnNavMesh() const { return agent->IsOnNavMesh(); }
    bool IsOnOffMeshLink() const { return agent->IsOnOffMeshLink(); }
    OffMeshLinkData CurrentOffMeshLinkData() const { return agent->CurrentOffMeshLinkData(); }
    void CompleteOffMeshLink() { agent->CompleteOffMeshLink(); }
    /// Moves the agent and its object to the mesh near position, with no path.
    bool Warp(Vector3 position);

    /// The enabled agents in the order they were enabled.
    static const std::vector<NavMeshAgent*>& Live() { return live; }
    /// Hands the object's pose to the agent when something else changed it.
    void PullPose();
    /// Writes the agent's pose to the object when the agent changed it.
    void PushPose();

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<NavMeshAgent*> live;

    std::unique_ptr<NavAgent> agent;
    Vector3 lastPosition;    ///< The object's position as last seen or written.
    Quaternion lastRotation; ///< The object's rotation as last seen or written.
};

} // namespace Engine
