#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/StateRoutine.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/System/Managers/FarmResidentManager.h"

namespace Engine {
class Animator;
class NavMeshAgent;
class Transform;
} // namespace Engine

class FarmResidentHabitatArea;
class Food;
class PathWaypoint;
class PlayerBrain;
class ProcessingSwitch;

/// A resident of the farm: it walks about its habitat, wants one food at a time, stops to meet the
/// cat that comes near and looks at it, pays for what it is brought and, once a need is met, moves
/// to another habitat.
class FarmResident final : public Engine::Behaviour {
public:
    enum class State {
        None = 0,
        Walking = 1,
        MeetingPlayer = 2,
        ChangingHabitat = 3,
    };

    /// A pause spent on an animation of its own (digging, grazing, rooting).
    struct ExtraAnimation {
        static void Describe(Engine::TypeBuilder<ExtraAnimation>& type);

        std::string trigger;
        float actionTimeMinimum = 0;
        float actionTimeMaximum = 0;
        bool isDiggingAnimation = false; ///< Played at a dig zone; the farmer's at an exact spot.
    };

    /// The farmer's way from one place to another over the roads: off the road to its nearest point,
    /// along the waypoints, and off the road again to the goal.
    class PathIterator {
    public:
        /// A point on a road segment and the segment's ends; waypoint1 is the end nearest to the place
        /// that was looked up.
        struct PathLineSegmentPoint {
            Engine::Vector3 point;
            PathWaypoint* waypoint1 = nullptr;
            PathWaypoint* waypoint2 = nullptr;
        };

        PathIterator(Engine::Vector3 startPosition, Engine::Vector3 endPosition);

        /// The nearest road point to sourcePosition, on a segment leaving the nearest waypoint; no
        /// waypoints when there are no roads or that waypoint has no neighbour.
        static PathLineSegmentPoint GetNearestPathPoint(Engine::Vector3 sourcePosition);

        /// The roads lead from the start to the end; without that the farmer walks straight there.
        bool IsValid() const { return valid; }
        bool MoveNext();
        Engine::Vector3 Current() const;
        bool PathPassed() const;
        /// The end segment point has been passed: what is left is the goal itself.
        bool IsLastElement() const { return endSegmentPointPassed; }
        void Reset() { }
        void Dispose() { }

        const std::vector<Engine::Vector3>& Path() const { return path; }
        bool UsePath() const { return usePath; }
        bool UseFirstWaypoint() const { return useFirstWaypoint; }
        bool UseLastWaypoint() const { return useLastWaypoint; }
        const PathLineSegmentPoint& StartSegmentPoint() const { return startSegmentPoint; }
        const PathLineSegmentPoint& EndSegmentPoint() const { return endSegmentPoint; }

    private:
        int LastUsedPathIndex() const;

        PathLineSegmentPoint startSegmentPoint;
        PathLineSegmentPoint endSegmentPoint;
        Engine::Vector3 startPosition;
        Engine::Vector3 endPosition;
        std::vector<Engine::Vector3> path;
        bool useFirstWaypoint = true;
        bool useLastWaypoint = true;
        bool usePath = true;
        bool startPositionPassed = false;
        bool startSegmentPointPassed = false;
        bool endSegmentPointPassed = false;
        bool endPositionPassed = false;
        int curPathIndex = 0;
        bool valid = true;
    };

    /// Where the resident walks now and how it pauses there; kept through a meeting.
    struct WalkingData {
        bool DestinationIsDiggingPos() const { return extraAnimation && extraAnimation->isDiggingAnimation; }

        Engine::Vector3 destination;
        Engine::Ref<Engine::Transform> farmerDigPoint;
        std::optional<PathIterator> farmerPathIterator;
        bool extraAnimationAfterReachPath = false;
        float curWaitStartTime = 0;
        float curWaitDuration = 0;
        bool waiting = false;
        std::optional<ExtraAnimation> extraAnimation;
        Engine::Vector3 extraAnimationForward;
    };

    using FarmResidentEventHandler = void(FarmResident&);

    /// After every change of state.
    static inline Engine::Event<FarmResident&> changeStateEvent;
    /// After a need was removed or a new one formed.
    static inline Engine::Event<FarmResident&> changeNeedEvent;
    /// After an accepted unit raised the need's progress.
    static inline Engine::Event<FarmResident&> updateNeedProgressEvent;

    static void Describe(Engine::TypeBuilder<FarmResident>& type);

    /// The item kinds a need may name, in ascending order: Apple, Egg, GoodMushroom, BadMushroom.
    static const std::vector<std::string>& ItemIds();
    /// A need can be met when it names an item kind, or an archetype of the enemy spawner whose
    /// simple variant leaves an edible carcass.
    static bool IsNeedAvailableToSatisfy(const std::string& need);
    /// Waits time seconds of game time, then calls endCallback; at once for 0 or less.
    static Engine::Routine Timer(float time, std::function<void()> endCallback);

    /// Set-up right after the spawner created the resident.
    void Spawn(
        const FarmResidentManager::FarmResidentParams& params, Engine::Ref<FarmResidentHabitatArea> startHabitatArea);
    /// Stops the running state routine and starts the given one; the last call owns the resident.
    void ChangeState(State newState, Engine::Routine routine);
    void ChangeState(State newState);

    /// The resident's saved record.
    std::shared_ptr<FarmResidentManager::FarmResidentData> FarmResidentData() const;
    const FarmResidentManager::FarmResidentParams& FarmResidentParams() const { return farmResidentParams; }
    FarmResidentId Id() const { return farmResidentParams.farmResidentId; }
    Engine::Ref<FarmResidentHabitatArea> HabitatArea() const { return _habitatArea; }
    /// Also writes the habitat's ids into the record.
    void SetHabitatArea(Engine::Ref<FarmResidentHabitatArea> value);
    SuperBonus::Id MySuperBonus() const;
    Engine::Ref<::ProcessingSwitch> ProcessingSwitch();
    Engine::Ref<Engine::NavMeshAgent> NavAgent() const { return navAgent; }
    Engine::Ref<Engine::Animator> Animator() const { return animator; }
    Engine::Vector3 WorldFullOffset() const { return worldFullOffset; }
    Engine::Vector3 WorldIconOffset() const { return worldIconOffset; }
    State CurState() const { return curState; }
    bool ForceShowPanel = false; ///< The quest ring asks the panel to show at any distance.
    Engine::Ref<PlayerBrain> Player() const;
    const WalkingData* GetWalkingData() const { return walkingData.get(); }
    bool IsChangeHabitatPending() const { return static_cast<bool>(changeHabitatTimerCor); }

    bool HaveValidNeed() const;
    void GenerateNeed();
    void RemoveNeed();
    /// The food is what the resident wants now: a carcass of the needed archetype, or an item of the
    /// needed kind. Edibility plays no part.
    bool IsNeededFood(const Food* food) const;
    /// Takes a needed food: it leaves the world, the need advances, and a completed need pays.
    void SatisfyNeed(Food* food);

    bool CheckMeetingPlayer() const;
    bool CheckLookingPlayer() const;

    bool HasPath() const;
    void ResetPath(bool instantResetVelocity);
    void SetDestination(Engine::Vector3 destination);
    void StopExtraAnimation();

    Engine::Routine Walking();
    Engine::Routine MeetingPlayer();
    Engine::Routine ChangingHabitat();

private:
    void OnFrame() override;
    void ChangeState(State newState, Engine::Routine* routine);

    bool MeetingEntryHolds() const;
    bool IsFarmer() const { return farmResidentParams.farmResidentId == FarmResidentId::Farmer; }
    std::shared_ptr<FarmResidentManager::SuperBonusData> MySuperBonusData() const;
    void MoveToNextPos();
    void StartChangeHabitatTimer();
    void OnChangeHabitatTimerEnd();
    /// Turns toward direction by this frame's share of rotationSpeed; true once facing it.
    bool TurnToward(Engine::Vector3 direction);
    bool IsPlayingTag(int tag) const;
    bool IsPlayingNextTag(int tag) const;

    float meetingDistance = 15;
    float playerViewAngle = 20;
    bool haveMeetingAnimation = false;
    float checkMeetingPlayerFrequency = 1;
    float checkMeetingPlayerTimer = 0;
    float rotationSpeed = 180;
    float idleTimeMinimum = 3;
    float idleTimeMaximum = 6;
    float extraAnimationsChance = 0;
    std::vector<ExtraAnimation> extraAnimations;
    Engine::Vector3 worldFullOffset;
    Engine::Vector3 worldIconOffset;
    Engine::Ref<Engine::NavMeshAgent> navAgent;
    Engine::Ref<Engine::Animator> animator;
    FarmResidentManager::FarmResidentParams farmResidentParams;
    Engine::Ref<FarmResidentHabitatArea> _habitatArea;
    Engine::Ref<::ProcessingSwitch> _processingSwitch;
    State curState = State::None;
    Engine::StateRoutine curStateCor;
    Engine::RoutineHandle changeHabitatTimerCor;
    Engine::Vector3 prevPos;
    std::unique_ptr<WalkingData> walkingData;
    static inline std::vector<std::string> _itemIds; ///< Behind ItemIds, built on first use.
};
