#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class CharacterController;
class NavMeshAgent;
class Object;
class RectTransform;
class Transform;
} // namespace Engine

class PathWaypoint;

// Small scripts for trying out movement, navigation, physics and layout ideas in the test scenes.
// They act only through their own frame callbacks and keys and write what they find to the log;
// nothing in the game refers to them.

namespace Kestrum::Test {

/// An empty shell kept for scenes that name it.
class FollowTarget final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FollowTarget>& type);
    bool move = true;
};

/// Circles the children of `waypointsParent` on the navigation mesh, slowing in turns.
class TestAgent final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<TestAgent>& type);

    /// The speed factor for an angle between heading and desired direction (degrees).
    float SpeedMultiplierAt(float angle) const;

    bool move = true;
    bool customUpdateVelocity = true;
    bool correctSpeed = true;
    float speed = 15;
    float curSpeedMulty = 0;
    float curSpeed = 0;
    Engine::Vector3 curVelocity;
    Engine::AnimationCurve corneringCurve;
    bool usePow = true;
    float pow = 0.5f;
    float minSpeedPart = 0.2f;
    float acceleration = 25;
    float corneringSlowing = 10; ///< Percent.
    int fps = 60;
    Engine::Ref<Engine::NavMeshAgent> navAgent;
    Engine::Ref<Engine::Transform> waypointsParent;
    std::vector<Engine::Ref<Engine::Object>> waypoints;
    int curWaypoint = -1; ///< None chosen yet.

private:
    void OnBegin() override;
    void OnFrame() override;
    void GoToNextWaypoint();
};

} // namespace Kestrum::Test

/// Logs every frame whether its layout rectangle lies wholly on screen.
class BoundsTest final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<BoundsTest>& type);

    static int CountCornersVisibleFrom(const Engine::RectTransform& rect);
    static bool IsFullyVisibleFrom(const Engine::RectTransform& rect) { return CountCornersVisibleFrom(rect) == 4; }
    static bool IsVisibleFrom(const Engine::RectTransform& rect) { return CountCornersVisibleFrom(rect) > 0; }

    Engine::Ref<Engine::RectTransform> myRect;
    bool fullyVisible = false; ///< The last finding.

private:
    void OnBegin() override;
    void OnFrame() override;
};

/// A jump under hand-integrated gravity, logging the flight time.
class GravityTestObject final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<GravityTestObject>& type);

    float jumpSpeed = 65;
    float gravity = -10;
    bool testCorrection = true; ///< Half-step integration.
    bool isJumping = false;
    float vertSpeed = 0;
    Engine::Ref<Engine::CharacterController> characterController;
    float startJumpTime = 0;
    float lastJumpTime = 0; ///< The last flight time logged.

private:
    void OnFrame() override;
};

/// Logs the waypoints of the road graph's path from `start` to `goal`.
class PathfindingController final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PathfindingController>& type);

    Engine::Ref<PathWaypoint> start;
    Engine::Ref<PathWaypoint> goal;
    std::vector<std::string> pathNames; ///< The names logged, start first.

private:
    void OnBegin() override;
};

/// An empty shell kept for scenes that name it.
class EmptyExperiment final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<EmptyExperiment>&) { }
};

/// Frame-rate-independent smoothing: k = 1 - 0.95^(60 d) for a frame of d seconds.
class SmoothingExperiment final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SmoothingExperiment>& type);

    static float Factor(float deltaTime);

    int fps = 60;
    Engine::Ref<Engine::Transform> followedObject;
    Engine::Vector3 relativePos;
    float targetPos = 0;
    float myPos = 0;

private:
    void OnBegin() override;
    void OnLateFrame() override;
    void Calc(float deltaTime, float targetSpeed);
};

/// On B going down, samples the navigation mesh around itself and logs what it found.
class NavSampleExperiment final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<NavSampleExperiment>& type);

    Engine::Vector3 spawnPosition; ///< Configured, not used.
    Engine::Vector3 foundPosition; ///< The last sample; zero when it failed.

private:
    void OnFrame() override;
};

/// Times the component dump of its own object.
class DumpTimingExperiment final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DumpTimingExperiment>& type);

    std::string json;

private:
    void OnBegin() override;
};

/// An agent under the cat's parent that moves at the speed its destination moves.
class SpeedMatchExperiment final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SpeedMatchExperiment>& type);

    Engine::Ref<Engine::NavMeshAgent> navAgent;
    Engine::Ref<Engine::Transform> destination;
    Engine::Vector3 prevDestination;

private:
    void OnBegin() override;
    void OnFrame() override;
    bool started = false; ///< A cat existed when it started.
};

/// A bare trial of the game's agent steering toward a point.
class TestNavAgent final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<TestNavAgent>& type);

    Engine::Ref<Engine::Transform> point;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Vector3 velocity;
    float curSpeed = 0;

private:
    void OnBegin() override;
    void OnFrame() override;
};
