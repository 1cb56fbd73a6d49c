#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/StateRoutine.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/System/Managers/FamilyManager.h"

namespace Engine {
class Animator;
class NavMeshAgent;
class NavMeshPath;
class Object;
} // namespace Engine

class CatModel;
class EnemyController;
class FamilyMemberCatSkinner;
class FamilyMemberCombat;
class Food;
class ItemUser;
class PlayerFamilyController;
class PlayerMovement;
class Quest;
class Water;

/// The behaviour of one spouse or child of the cat. The cat's family controller makes one per
/// saved family record, hands it the record before it starts and alone sends it orders. A member
/// keeps close to the follow slot the family controller gives it around the cat, strolls and idles
/// near a cat that stays put, fights the family's target, and works through its orders (eat,
/// drink, sleep, wake, stealth) one at a time. A growing child raises demands for a kind of food
/// or the hunt of a kind of enemy.
class FamilyMemberController final : public Engine::Behaviour {
public:
    /// A member is in exactly one of these at a time.
    enum class State {
        Disabled = 0,
        Following = 1,
        WalkingAround = 2,
        Attack = 4,
        Eating = 8,
        Drinking = 16,
        Sleeping = 32,
        Awaking = 64,
    };

    /// The step of an eating or drinking routine.
    enum class FeedingState {
        Move = 0,
        Rotate = 1,
        Feed = 2,
        None = 3,
    };

    enum class DrinkType {
        FromNearestWaterPoint = 0,
        FromDrinkPosition = 1,
    };

    using ChangeStateHandler = void(State newState);
    using SpawnHandler = void(FamilyMemberController& member);
    using FamilyMemberEventHandler = void(FamilyMemberController& member);
    using EndDrinkHandler = void(Engine::Ref<FamilyMemberController> member, int quenchThirstCount);

    /// One order of the queue. Executing it runs OnStartExecute; the command reports its end
    /// through Complete.
    class CommandBase {
    public:
        explicit CommandBase(FamilyMemberController& owner)
            : familyMemberController(&owner)
        {
        }
        virtual ~CommandBase() = default;

        bool IsExecuting() const { return isExecuting; }

        virtual bool CanExecute() { return true; }
        /// Starts when CanExecute holds; otherwise runs endCallback at once.
        virtual void Execute(std::function<void()> endCallback);
        virtual void OnComplete() = 0;
        virtual void OnStartExecute() = 0;
        /// OnComplete, then no longer executing, then the stored completion action.
        void Complete();

    protected:
        FamilyMemberController* familyMemberController;
        std::function<void()> endCallback;

    private:
        bool isExecuting = false;
    };

    class EatCommand final : public CommandBase {
    public:
        EatCommand(FamilyMemberController& owner, Engine::Ref<::Food> food_, std::function<void(bool)> endCallback_)
            : CommandBase(owner)
            , food(food_)
            , endCallback(std::move(endCallback_))
        {
        }
        Engine::Ref<::Food> Food() const { return food; }
        void OnComplete() override;
        void OnStartExecute() override;

    private:
        Engine::Ref<::Food> food;
        /// The caller's action, told whether a food unit was eaten; it hides the queue's own
        /// completion action of the base.
        std::function<void(bool)> endCallback;
        bool foodUnitEaten = false;
    };

    class DrinkCommand final : public CommandBase {
    public:
        DrinkCommand(FamilyMemberController& owner, Engine::Vector3 familyDrinkPoint_, DrinkType drinkType_,
            Engine::Ref<Water> water_)
            : CommandBase(owner)
            , familyDrinkPoint(familyDrinkPoint_)
            , water(water_)
            , drinkType(drinkType_)
        {
        }
        bool CanExecute() override;
        void OnComplete() override { }
        void OnStartExecute() override;

    private:
        Engine::Vector3 familyDrinkPoint;
        Engine::Ref<Water> water;
        DrinkType drinkType;
    };

    class SleepCommand final : public CommandBase {
    public:
        SleepCommand(FamilyMemberController& owner, Engine::Vector3 sleepPosition_)
            : CommandBase(owner)
            , sleepPosition(sleepPosition_)
        {
        }
        void OnComplete() override { }
        void OnStartExecute() override;

    private:
        Engine::Vector3 sleepPosition;
    };

    class AwakeCommand final : public CommandBase {
    public:
        using CommandBase::CommandBase;
        void OnComplete() override { }
        void OnStartExecute() override;
    };

    class InvisibilityEnterCommand final : public CommandBase {
    public:
        InvisibilityEnterCommand(FamilyMemberController& owner, Engine::Ref<Engine::Animator> animator_)
            : CommandBase(owner)
            , animator(animator_)
        {
        }
        void OnComplete() override { }
        void OnStartExecute() override;

    private:
        Engine::Ref<Engine::Animator> animator;
    };

    class InvisibilityExitCommand final : public CommandBase {
    public:
        InvisibilityExitCommand(FamilyMemberController& owner, Engine::Ref<Engine::Animator> animator_)
            : CommandBase(owner)
            , animator(animator_)
        {
        }
        void OnComplete() override { }
        void OnStartExecute() override;

    private:
        Engine::Ref<Engine::Animator> animator;
    };

    /// Seconds between two speed measurements.
    static constexpr float speedMeasurementFrequency = 0.05f;
    /// The member's own speeds kept for the stuck test (half a second).
    static constexpr int maxMySpeedMeasurements = 10;
    /// The demand met by drinking; understood, never drawn.
    static inline const std::string WaterNeed = "Water";

    /// A member finished a spawn (placed on the mesh and shown).
    static inline Engine::Event<FamilyMemberController&> spawnEvent;
    /// After every completed command of any member.
    static inline Engine::Event<FamilyMemberController&> commandExecutedEvent;
    /// After a member drank: the member and the thirst segments it restored.
    static inline Engine::Event<Engine::Ref<FamilyMemberController>, int> endDrinkEvent;
    /// A member's CanSleep changed.
    static inline Engine::Event<FamilyMemberController&> changeCanSleepStateEvent;
    /// A child's demand was drawn or cleared.
    static inline Engine::Event<FamilyMemberController&> changeNeedEvent;
    /// A child's demand was met (raised after the clearing).
    static inline Engine::Event<FamilyMemberController&> satisfyNeedEvent;
    /// Raised by every ChangeState.
    Engine::Event<State> changeStateEvent;

    static void Describe(Engine::TypeBuilder<FamilyMemberController>& type);

    /// Every member that has finished a spawn, in the order they first did; never shrinks.
    static const std::vector<Engine::Ref<FamilyMemberController>>& Instances() { return instances; }
    /// The food kinds a child may demand: "Apple", "Egg", "GoodMushroom", "BadMushroom".
    static const std::vector<std::string>& ItemIds();

    // Set by the creator before the component starts.
    /// The member's saved record; read and written in place.
    std::shared_ptr<FamilyManager::FamilyMemberData> familyMemberData;
    /// Re-created members appear at their follow slot; a member just made comes from the spouse
    /// spawn point (the spouse) or the spouse (a child). Set by every finished spawn.
    bool spawnInFolowingPos = false;

    // Configured parts.
    Engine::Ref<FamilyMemberCatSkinner> skinner;
    Engine::Ref<Engine::NavMeshAgent> navAgent;
    Engine::Ref<FamilyMemberCombat> actorCombat;
    Engine::Ref<::ItemUser> itemUser;

    // State and reads.
    State CurState() const { return curState; }
    bool IsInited() const { return isInited; }
    /// The tuning of the record's current role.
    const FamilyManager::FamilyMemberParams& FamilyMemberParams() const;
    Engine::Ref<Engine::NavMeshAgent> NavAgent() const { return navAgent; }
    /// The skinner's current model (kitten or adult) and its animator.
    Engine::Ref<CatModel> Model() const;
    Engine::Ref<Engine::Animator> Animator() const;
    Engine::Ref<FamilyMemberCombat> Combat() const { return actorCombat; }
    Engine::Ref<::ItemUser> ItemUser() const { return itemUser; }
    /// The current model's local scale when it was made.
    Engine::Vector3 StartModelScale() const;
    /// The member's follow slot round the cat (PlayerFamilyController::GetFollowPosition(*this)),
    /// or its own position while it has none.
    Engine::Vector3 CurFollowPos() const;
    /// The family's shared attack target and its enemy (PlayerFamilyController::FamilyAttackTarget()
    /// and FamilyAttackTargetController()).
    Engine::Ref<ActorCombat> AttackTarget() const;
    Engine::Ref<EnemyController> AttackTargetController() const;
    /// The family's satiety still gives it attack power.
    bool EnoughAttackPower() const;
    /// The radius round the cat in which the member strolls; 0 in stealth.
    float CurWalkSpace() const;
    bool IsInvisibilityActive() const { return isInvisibilityActive; }
    /// From lying asleep until awake again.
    bool IsSleeping() const { return isSleeping; }
    FeedingState CurFeedingState() const { return feedingState; }
    float AttackRange() const { return attackRange; }
    float CurSpeed() const { return curSpeed; }
    float PlayerAvgSpeed() const { return playerAvgSpeed; }
    float MyAvgSpeed() const { return myAvgSpeed; }
    const std::vector<Engine::Ref<::Food>>& HoldedFood() const { return holdedFood; }
    /// The command being executed, or none.
    const CommandBase* CurCommand() const { return curCommand.get(); }
    std::size_t QueuedCommandsCount() const { return commands.size(); }
    /// The cat's object, movement and family controller; none while there is no cat.
    Engine::Object* Player() const;
    Engine::Ref<::PlayerMovement> PlayerMovement() const;
    Engine::Ref<::PlayerFamilyController> PlayerFamilyController() const;

    // Life of the member.
    /// Stops the running state routine, then starts routine (when given) as the state's own.
    void ChangeState(State newState, Engine::Routine routine);
    void ChangeState(State newState);
    /// The cat's death resets the member (at Dying and again at Dead); its respawn spawns it again.
    void OnPlayerChangeLifeState(ActorCombat::LifeState state);
    /// After the cat was moved: reset, then spawn at the follow slot.
    void HandlePlayerOutOfBounds();
    /// Stops everything the member does and leaves it Disabled.
    void ResetController();
    void OnStageUp(FamilyManager::FamilyMemberData& data);
    void OnGotExperience(FamilyManager::FamilyMemberData& data, float experience, float experiencePercent);
    /// Applies growth: model scale, agent size, stopping distance.
    void UpdateModel();

    // Queries.
    bool IsInWalkSpace() const;
    bool IsStuck() const;
    bool CanReachPlayerPosition(Engine::Vector3 sourcePos) const;

    // Agent helpers.
    void ResetPath(bool resetVelocityInstantly);
    void SetDestination(Engine::Vector3 point);
    void SetPath(const Engine::NavMeshPath& path);
    void ResetAnimatorParams();

    // Orders from the family controller; ignored until the start-up has run.
    /// Holds one unit of food for this member at once; endCallback runs when the eating completes
    /// (or is cut short while it runs).
    /// Queues a meal; endCallback hears at its end whether a food unit was eaten (false when the
    /// order is cleared first).
    void Eat(Engine::Ref<::Food> food, std::function<void(bool)> endCallback);
    void Drink(Engine::Vector3 familyDrinkPoint, DrinkType drinkType, Engine::Ref<Water> water);
    /// Only while the member has no command and is not Disabled.
    void Sleep(Engine::Vector3 sleepPosition);
    /// Only while the member sleeps.
    void AwakeFamilyMember();
    void SwitchInvisibility(bool isEnabled);

    // The command queue.
    void AddCommand(std::shared_ptr<CommandBase> command);
    /// Starts the next command when none runs; commands that cannot run are dropped silently.
    bool TryExecuteCommand();
    void OnCompleteCommand();
    /// Completes the running command and drops the queue.
    void ClearCommands();
    bool HaveCommands() const { return curCommand != nullptr || !commands.empty(); }
    /// No command runs or waits and the member is not Disabled.
    bool CanSleep() const;
    /// At least one thirst part is missing.
    bool HaveThirst() const;
    void ChangeThirst(float value);
    /// A queued (not running) eat order holds a food of the same kind.
    bool HaveFoodInEatQueue(Engine::Ref<::Food> food) const;

    // Needs (a growing child's demands).
    bool IsFamilyMemberWithNeeds() const;
    bool IsNeedAvailableToSatisfy(const std::string& need) const;
    void GenerateNeed();
    bool IsNeededFood(Engine::Ref<::Food> food) const;
    void SatisfyNeed();
    void RemoveNeed();
    void OnQuestStart(Quest& quest);
    void OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target);
    bool IsNeedPauseRunning() const { return static_cast<bool>(needPauseCor); }

    // Combat.
    void UpdateAttackStoppingDistanceAndRange();

private:
    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDestroy() override;

    void StartUp();
    void ChangeState(State newState, Engine::Routine* routine);
    void StartSpawn();
    void OnPlayerSpawned();
    void SubscribeToPlayer();
    void UpdateMeasurements(float deltaTime);
    void UpdateAnimationSpeed();
    void UpdateSteering(float deltaTime);
    void UpdateCanSleepState();
    void OnCommandExecuted(FamilyMemberController& member);
    void OnHit(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat> target);
    void SetUpNeeds();
    float EatingDistance(Engine::Vector3 foodPoint) const;
    float SleepStoppingDistance(Engine::Vector3 sleepPosition) const;
    float RemainingDistance() const;
    bool WaitForAnimatorState(int stateHash, const Engine::Ref<CatModel>& model) const;
    void TurnToward(Engine::Vector3 direction, float maxDegrees, bool& faced);

    // State routines.
    Engine::Routine Spawn(std::function<void()> endCallback);
    Engine::Routine Following();
    Engine::Routine WalkingAround();
    Engine::Routine Attack();
    Engine::Routine Eating(Engine::Ref<::Food> food, std::function<void(bool)> endCallback);
    Engine::Routine Drinking(Engine::Vector3 familyDrinkPoint, DrinkType drinkType, Engine::Ref<Water> water,
        std::function<void()> endCallback);
    Engine::Routine Sleeping(Engine::Vector3 sleepPosition, std::function<void()> sleepStartCallback);
    Engine::Routine Awaking(std::function<void()> endCallback);
    Engine::Routine TraverseNavLinkParabola(float height, float duration);
    Engine::Routine Timer(float time, std::function<void()> endCallback);

    static inline std::vector<Engine::Ref<FamilyMemberController>> instances;

    State curState = State::Disabled;
    Engine::StateRoutine curStateCor;
    Engine::RoutineHandle traverseNavLinkCor;
    Engine::RoutineHandle spawnCor;
    float curSpeed = 0;
    Engine::Vector3 velocity;
    float startNavAgentRadius = 0;
    float startNavAgentHeight = 0;
    bool isInited = false;
    std::deque<std::shared_ptr<CommandBase>> commands;
    std::shared_ptr<CommandBase> curCommand;
    float curWalkSpace = 0;
    float speedMeasurementTimer = 0;
    std::deque<std::pair<float, float>> playerSpeedMeasurements; ///< (game time, the cat's speed).
    float playerAvgSpeed = 0;
    std::deque<float> mySpeedMeasurements;
    float myAvgSpeed = 0;
    std::deque<Engine::Vector3> speedMeasurementPositions;
    Engine::Vector3 startSpeedMeasurementPos;
    float attackRange = 0;
    bool isInvisibilityActive = false;
    FeedingState feedingState = FeedingState::None;
    std::vector<Engine::Ref<::Food>> holdedFood;
    bool isSleeping = false;
    bool prevCanSleep = false;
    Engine::RoutineHandle needPauseCor;
    bool subscribedToPlayer = false;
    bool waitsForPlayer = false;
};
