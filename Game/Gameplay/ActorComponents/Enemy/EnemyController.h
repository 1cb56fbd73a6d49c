#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/StateRoutine.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"

namespace Engine {
class Animator;
class NavMeshAgent;
class Transform;
} // namespace Engine

class BossAssistantSpawnPoint;
class EnemyArchetype;
class EnemyCombat;
class EnemyCurrentScheme;
class EnemyHabitatArea;
class EnemyModel;
class EnemyProcessingSwitch;
class PatrolZone;
class PlayerCombat;
class PlayerMovement;
class ProcessingSwitch;

/// The AI of one enemy. The logic object is pooled by the enemy spawner, which stores the enemy's
/// scheme and model here before each Spawn. Near the player camera the navigation agent walks the
/// model; far from it the model is stepped along the path once a second.
class EnemyController final : public Engine::Behaviour {
public:
    enum class State {
        None = 0,
        Patrol = 1,
        Attack = 2,
        Escape = 3,
        Pursuit = 4,
        Die = 5,
    };

    using SpawnHandler = std::function<void(EnemyController&)>;

    /// Whether the cat is worth turning to while patrolling; made on every entry into Patrol.
    class PatrolData {
    public:
        static constexpr float recalcReachPlayerFrequency = 0.2f;

        explicit PatrolData(EnemyController& owner);
        bool CanReachPlayer() const { return canReachPlayer; }
        bool IsNeedRotateToPlayer() const;
        void Update(float deltaTime);

    private:
        bool Compute() const;

        EnemyController* enemyController;
        bool canReachPlayer = false;
        float recalcReachPlayerTimer = recalcReachPlayerFrequency;
    };

    /// Whether a chased cat can still be reached; made on every entry into Pursuit.
    class PursuitData {
    public:
        static constexpr float cantReachPlayerMaxTime = 5;
        static constexpr float recalcReachPlayerFrequency = 1;

        explicit PursuitData(EnemyController& owner)
            : enemyController(&owner)
        {
        }
        /// Set once the cat was out of reach for cantReachPlayerMaxTime seconds in a row.
        bool IsPlayerUnreachable() const { return isPlayerUnreachable; }
        void Update(float deltaTime);

    private:
        EnemyController* enemyController;
        float cantReachPlayerTimer = cantReachPlayerMaxTime;
        float recalcReachPlayerTimer = recalcReachPlayerFrequency;
        bool canReachPlayer = true;
        bool isPlayerUnreachable = false;
    };

    /// Seconds between far-mode steps.
    static constexpr float disable_updateTransformFrequency = 1;

    static inline Engine::Event<EnemyController&> creationEvent;
    static inline Engine::Event<EnemyController&> spawnEvent;
    static inline Engine::Event<EnemyController&, State> changeStateEvent;
    /// A patrolling enemy spotted the cat: true when it pursues, false when it flees.
    static inline Engine::Event<bool> selfTransitionToAnyAttackStateEvent;
    static inline Engine::Event<EnemyController&> unspawnEvent;
    Engine::Event<> staminaChangeEvent;
    Engine::Event<bool> changeMoveModeEvent;

    static void Describe(Engine::TypeBuilder<EnemyController>& type);

    /// Every enemy ever set up, pooled ones included; users filter by state.
    static const std::vector<Engine::Ref<EnemyController>>& Instances() { return instances; }

    // Set by the spawner before Spawn.
    const std::shared_ptr<EnemyCurrentScheme>& CurrentScheme() const { return currentScheme; }
    void SetCurrentScheme(std::shared_ptr<EnemyCurrentScheme> value) { currentScheme = std::move(value); }
    /// The current model; found below the controller while none is set.
    Engine::Ref<::EnemyModel> EnemyModel() const;
    void SetEnemyModel(Engine::Ref<::EnemyModel> value) { enemyModel = value; }

    void Spawn(Engine::Vector3 spawnPos, bool teleportToHabitat, SpawnHandler unspawnCallback);
    void Unspawn();

    /// Stops the running state routine and starts routine (when given) as the next one.
    void ChangeState(State newState, Engine::Routine routine);
    void ChangeState(State newState);

    State CurState() const { return curState; }
    State PrevState() const { return prevState; }
    /// Kept for callers that set the state from outside the controller.
    /// Sets the state without a routine; raises changeStateEvent when it changes.
    void SetCurState(State state)
    {
        if (state == curState)
            return;
        prevState = curState;
        curState = state;
        changeStateEvent(*this, state);
    }

    // Movement shared by the states.
    void ChangeMovementSpeed(float speed);
    void ResetMove(bool stoppedByAlly);
    /// The nearest mesh point within 2 to 100 units in 4 tries; infinite when there is none.
    static Engine::Vector3 GetSampledPosition(Engine::Vector3 pos);
    Engine::Vector3 GetNextPatrolPosition();
    Engine::Vector3 GetNextPursuitPosition();
    void FindNewHabitat();

    float GetExperienceForKill();

    // Allies and the fighting states.
    /// The living enemies of the kinds this one's kind counts as allies, itself excluded.
    std::vector<Engine::Ref<EnemyController>> Allies() const;
    bool IsAllyInHelpRadius(Engine::Ref<EnemyController>& ally) const;
    bool HaveAllyInFight() const;
    bool HavePursuedAlly() const;
    bool GetNextEscapePosition(Engine::Vector3& escapePos);
    bool IsOnAttackRange() const;
    /// Whether a collider stands between the player camera and the enemy.
    bool IsViewBlocked() const;
    Engine::Ref<EnemyController> CurAlly() const { return curAlly; }
    bool StoppedByAlly() const { return stoppedByAlly; }
    bool ReturnFromPursuit() const { return returnFromPursuit; }
    bool AttackIsOver() const { return attackIsOver; }
    float SlowTimer() const { return slowTimer; }
    const PursuitData* GetPursuitData() const { return pursuitData.get(); }

    // Combat and stamina.
    /// Full stamina at full health, else the same share of it as of health.
    float CalculateStaminaByHealth() const;

    // Senses.
    float HearingRadius() const;
    float ViewDistance() const;
    float ViewHeight() const;
    float ViewAngle() const;
    bool IsPlayerVisible() const;
    bool IsPlayerHeard() const;
    bool CanReachPlayerPosition(Engine::Vector3 sourcePos) const;

    // Values read through from the archetype, the scheme and the spawner's tuning.
    float SpeedMinimum() const;
    float SpeedMedium() const;
    float SpeedMaximum() const { return speedMaximum; }
    float HitFrequency() const;
    float RotationSpeed() const;
    float RotationSpeedFight() const;
    float WalkDistanceMaximum() const;
    float JumpTime() const;
    float AllyAngle() const;
    float HelpRadius() const;
    float HealthRecoveryTime() const;
    float IdleChance() const;
    float IdleTimeMin() const;
    float IdleTimeMax() const;
    float HittedSlowSpeed() const;
    float HittedSlowTime() const;
    float EnduranceHealthFallMod() const;
    float CheckHearAndViewInterval() const;
    float HearingMinimum() const;
    float ScaleMod() const;
    int CountIdleAnimations() const;
    int NumberIdleAnimInCombat() const;
    bool Eatable() const;
    Engine::MaterialRef Material() const;
    float ProcessingDistance() const;
    float DistanceToSwitchMoveMode() const;
    bool IsBossScheme() const;
    bool IsBossAssistantScheme() const;
    float MinPursuitSpeed() const;
    float MaxStamina() const { return stamina; }
    float CurStamina() const { return curStamina; }
    void SetCurStamina(float value);
    float MaxHealth() const { return maxHealth; }
    float AttackPower() const { return attackPower; }
    float AttackRange() const { return attackRange; }
    float EscapeMediumSpeed() const { return escapeMediumSpeed; }
    bool Cowardice() const { return cowardice; }
    Engine::Ref<EnemyArchetype> MyArchetype() const;
    Engine::Ref<EnemyHabitatArea> Habitat() const { return enemyHabitatArea; }
    const std::vector<Engine::Ref<PatrolZone>>& PatrolZones() const;
    /// Its combat; found below the controller while none is set (before the first spawn).
    Engine::Ref<EnemyCombat> MyCombat() const;
    Engine::Ref<Engine::NavMeshAgent> NavAgent() const { return myAgent; }
    Engine::Transform* ModelTransform() const;
    Engine::Ref<::EnemyProcessingSwitch> EnemyProcessingSwitch() const;
    Engine::Vector3 ModelPosition() const;
    bool IsTraversingLink() const { return static_cast<bool>(traverseNavLinkCor); }

private:
    friend class PatrolData;
    friend class PursuitData;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Init();
    void ChangeState(State newState, Engine::Routine* routine);
    void ComputeLevelValues();
    void ApplyModelScale();
    void CancelModelScale();
    void PutSchemeMaterial();
    void Subscribe();
    void Unsubscribe();
    bool PlaceInHabitat(Engine::Vector3 from, Engine::Vector3& place);
    void EnterPatrol();
    void OnSpawnPlayer();
    void OnSchemeZoneCorrect();
    void OnSchemeLevelCorrect();
    void OnSwitchMoveModeState(bool isNavAgentMode);
    void OnProcessingSwitch(ProcessingSwitch& processingSwitch);
    float NearWalkSpeed(Engine::Vector3 target) const;
    void UpdateAnimation(float deltaTime);
    void UpdateNearMovement(float deltaTime);
    void UpdateFarMovement(float deltaTime);
    void PatrolStep(float deltaTime);
    void RegenerationStep(float deltaTime);
    void HabitatPopulationStep(float deltaTime);
    void PursuitStep(float deltaTime);
    void AttackStep();
    void EscapeStep(float deltaTime);
    /// Pursue or flee a cat that was spotted or struck while patrolling.
    bool ChoosesAttack(bool whenNotCoward) const;
    void MoveToHabitat(const Engine::Ref<EnemyHabitatArea>& habitat);
    void OnTakeDamage(ActorCombat::TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker);
    void OnChangeLifeState(ActorCombat::LifeState state);
    void OnSwitchInvisibility(bool state);
    Engine::Ref<PlayerCombat> PlayerCombatOfCat() const;
    Engine::Ref<PlayerMovement> PlayerMovementOfCat() const;
    Engine::Transform* PlayerTransform() const;
    Engine::Vector3 GuardPointPosition() const;
    Engine::Vector3 GuardPointForward() const;

    // Patrol, idling and link traversal.
    Engine::Routine Patrol();
    Engine::Routine Pursuit();
    Engine::Routine Attack();
    Engine::Routine Escape();
    /// Turns the dying body onto the slope below it.
    Engine::Routine AlignToGround();
    Engine::Routine WaitForExitExtraIdleAnimation();
    Engine::Routine TraverseNavLinkParabola(float height, float duration);
    void FacePlayer(bool& needMoveOut);

    static inline std::vector<Engine::Ref<EnemyController>> instances;

    std::shared_ptr<EnemyCurrentScheme> currentScheme;
    mutable Engine::Ref<::EnemyModel> enemyModel;
    Engine::Ref<EnemyHabitatArea> enemyHabitatArea;
    Engine::Ref<Engine::NavMeshAgent> myAgent;
    Engine::Ref<Engine::Animator> myAnimator;
    mutable Engine::Ref<EnemyCombat> myCombat;
    Engine::StateRoutine curStateCor;
    Engine::RoutineHandle traverseNavLinkCor;
    Engine::Ref<EnemyController> curAlly;
    State curState = State::None;
    State prevState = State::None;

    float speedMaximum = 0;
    float escapeMediumSpeed = 0;
    float acceleration = 0;
    float viewDistance = 0;
    float viewHeight = 0;
    float viewAngle = 0;
    float viewStealthDistance = 0;
    float viewStealthHeight = 0;
    float viewStealthAngle = 0;
    float realHittedSlowSpeed = 0;
    float hearing = 0;
    float hearingMaximum = 0;
    float stamina = 0;
    float maxHealth = 0;
    float attackPower = 0;
    float attackRange = 0;
    bool cowardice = false;
    float timeToWaitForNextAction = 0.1f; ///< Seconds: the tick of the patrol routine.
    bool drawGizmos = true;
    Engine::Color viewZoneCol {1, 1, 0, 0.3f};
    Engine::Color hearingZoneCol {0, 0.6f, 1, 0.3f};
    bool isPlayerHeard = false;
    bool isPlayerAlive = false;
    bool needMove = false;
    bool forcePursuit = false;
    bool attackIsOver = true;
    bool stoppedByAlly = false;
    bool returnFromPursuit = false;
    bool attackRangeWaitsForCat = false; ///< Spawned before the cat: the range is measured again at its spawn.
    float patrolTimer = 0;
    float slowTimer = 0;
    float habitatPopulationCheckTimer = 0;
    float processingDisableTimer = 0;
    float curStamina = 0;
    float curSpeed = 0;
    float startNavAgentRadius = 0;
    float startNavAgentHeight = 0;
    std::unique_ptr<PatrolData> patrolData;
    std::unique_ptr<PursuitData> pursuitData;
    bool slowed = false; ///< The escape already lost speed for the running slowing.
    Engine::Vector3 disable_startPos;
    Engine::Vector3 disable_nextCorner;
    float disable_distance = 0;
    float disable_distancePerStep = 0;
    float disable_distanceTraveled = 0;
    Engine::Vector3 velocity;
    Engine::MaterialRef startMaterial;
    Engine::Vector3 startScale;
    Engine::Vector3 startColliderSize;
    Engine::Vector3 prevPos;
    Engine::Vector3 lastPatrolPoint; ///< Zero: no walk target to resume.
    Engine::Ref<BossAssistantSpawnPoint> bossAssistantSpawnPoint;
    bool isInited = false;
    bool waitsForPlayerSpawn = false;
    SpawnHandler unspawnCallback;
};
