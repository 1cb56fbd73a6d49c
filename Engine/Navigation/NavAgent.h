#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshArea.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Navigation/OffMeshLinkData.h"

namespace Engine {

class NavMeshWorld;
class NavObstacle;

/// A character that walks the navigation mesh. It plans at once, steers along its path's corners,
/// avoids other agents and obstacles, and arrives exactly on the end of its path.
///
/// The agent moves its object: Position and Rotation are the object's pose, the position being the
/// point on the mesh raised by the base offset. When the object is moved by something else, the owner
/// hands the new position to AdoptPosition; the agent then keeps its path, takes the position on (as
/// near as the mesh allows) and leaves the object where it was put for that frame.
///
/// Calls that change the walk do nothing while the agent is disabled or off the mesh.
class NavAgent {
public:
    explicit NavAgent(NavMeshWorld& world);
    ~NavAgent();
    NavAgent(const NavAgent&) = delete;
    NavAgent& operator=(const NavAgent&) = delete;

    /// Enabling places the agent on the mesh where its object stands, with no path.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsOnNavMesh() const { return enabled && onMesh; }

    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }
    /// Top speed in units per second; a negative speed acts as 0.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// Units per second squared, for speeding up and for braking.
    float Acceleration() const { return acceleration; }
    void SetAcceleration(float value) { acceleration = value; }
    /// Degrees per second the object turns toward its motion.
    float AngularSpeed() const { return angularSpeed; }
    void SetAngularSpeed(float value) { angularSpeed = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value > 0 ? value : 0; }
    float Height() const { return height; }
    void SetHeight(float value) { height = value > 0 ? value : 0; }
    /// Height of the object's origin above the mesh.
    float BaseOffset() const { return baseOffset; }
    void SetBaseOffset(float value) { baseOffset = value; }
    /// How far short of the path's end the agent stops.
    float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value > 0 ? value : 0; }
    /// Slow down before the end of the path so as to stop there.
    bool AutoBraking() const { return autoBraking; }
    void SetAutoBraking(bool value) { autoBraking = value; }
    /// Off: the agent waits on each off-mesh link until CompleteOffMeshLink is called.
    bool AutoTraverseOffMeshLink() const { return autoTraverse; }
    void SetAutoTraverseOffMeshLink(bool value) { autoTraverse = value; }
    int AreaMask() const { return areaMask; }
    void SetAreaMask(int mask) { areaMask = mask; }

    /// Plans a path there at once. Setting the same or a nearby destination every frame is cheap,
    /// keeps the velocity and leaves a stopped agent stopped.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return destination; }
    /// Follows a path computed by the world; false when it is invalid.
    bool SetPath(const NavMeshPath& path);
    /// No path; the agent brakes where it is.
    void ResetPath();
    bool HasPath() const { return IsOnNavMesh() && hasPath; }
    /// Paths are planned at once, so none is ever pending.
    bool PathPending() const { return false; }
    NavMeshPathStatus PathStatus() const { return status; }
    /// The end of the path: the destination on the mesh, or as near to it as a partial path gets.
    Vector3 PathEnd() const { return pathEnd; }
    /// Along the path to its end; 0 without a path; infinite when unknown.
    float RemainingDistance() const;
    /// The agent's position and the corners of its path ahead; empty without a path.
    std::vector<Vector3> PathCorners() const;
    /// The next corner of the path, or the far end of the link being crossed.
    Vector3 SteeringTarget() const { return steeringTarget; }

    /// Written, it moves the agent with this velocity in the next update, held to the mesh.
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    /// What the path asks for: zero while stopped or arrived.
    Vector3 DesiredVelocity() const { return desiredVelocity; }

    bool IsOnOffMeshLink() const { return IsOnNavMesh() && linkState != LinkState::None; }
    OffMeshLinkData CurrentOffMeshLinkData() const;
    /// Puts a waiting agent on the link's far end, leaving its object where it is for the owner to
    /// carry across. Harmless when not on a link.
    void CompleteOffMeshLink();

    /// Moves the agent to the mesh near position, with no path. False when no mesh is near.
    bool Warp(Vector3 position);

    Vector3 Position() const { return surfacePosition + Vector3::Up() * baseOffset; }
    Quaternion Rotation() const { return rotation; }
    /// Where the object stands while the agent is off; the agent is placed there when enabled.
    void SetPose(Vector3 position, Quaternion rotation);
    /// The object was moved by something else. The agent takes the position on and keeps its path.
    void AdoptPosition(Vector3 position);
    /// The object was turned by something else.
    void AdoptRotation(Quaternion value) { rotation = value; }
    /// Whether the agent has moved or turned its object since the last ClearPoseChanged.
    bool PoseChanged() const { return poseChanged; }
    void ClearPoseChanged() { poseChanged = false; }

    struct Native;

private:
    friend class NavMeshWorld;

    enum class LinkState {
        None,
        Waiting,  ///< On the link until the owner completes it.
        Crossing, ///< Crossing it on its own.
    };

    bool Active() const { return enabled && onMesh; }
    void Place();
    void PlanVelocity(float deltaTime);
    void Move(float deltaTime);
    Vector3 PathWish() const;
    Vector3 Avoid(Vector3 wish) const;
    bool OnCollisionCourse(Vector3 offset, Vector3 otherVelocity, float otherRadius, Vector3 wish) const;
    bool TryArrive(Vector3 step);
    bool TryEnterLink(Vector3 step);
    void Cross(float deltaTime);
    void FinishLink();
    void Walk(Vector3 step);
    const NavObstacle* PushOutOfCarving(Vector3& point) const;
    void Turn(float deltaTime);
    bool Replan(Vector3 target);
    bool JumpAlongCorridor(Vector3 target);
    void ClearPath();
    void RefreshCorners();
    void Invalidate();

    NavMeshWorld& world;
    std::unique_ptr<Native> native;

    bool enabled = false;
    bool stopped = false;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool autoTraverse = true;
    int areaMask = NavMeshArea::AllAreas;

    bool onMesh = false;
    Vector3 surfacePosition; ///< On the mesh, below the object by the base offset.
    Quaternion rotation = Quaternion::Identity();
    Vector3 destination;
    Vector3 pathEnd;
    bool hasPath = false;
    NavMeshPathStatus status = NavMeshPathStatus::PathComplete;
    float remaining = 0;
    Vector3 steeringTarget;
    bool steeringAtEnd = true;   ///< The steering target is the path's end.
    bool steeringAtLink = false; ///< The steering target is the start of an off-mesh link.
    Vector3 velocity;
    Vector3 desiredVelocity;
    bool velocityWritten = false;
    bool adopted = false; ///< The object was moved by hand this frame.
    bool poseChanged = false;
    LinkState linkState = LinkState::None;
    OffMeshLinkData link;
    float linkProgress = 0; ///< 0..1 across an automatic crossing.
};

} // namespace Engine
