// A family member's orders: the command queue, eating, drinking, sleeping, waking, stealth and
// thirst.

#include <algorithm>
#include <cmath>
#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/ActorComponents/ItemUser.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/AnimationHashes.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Water.h"
#include "Game/Kestrum/Extentions/AnimatorExt.h"
#include "Game/Kestrum/Utils/NavMeshAgentUtils.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/Kestrum/Utils/QuaternionUtils.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

using State = FamilyMemberController::State;
using FeedingState = FamilyMemberController::FeedingState;

FamilyManager& Family() { return *FamilyManager::Instance(); }
PlayerManager& Cat() { return *PlayerManager::Instance(); }

bool HasPath(const Engine::NavMeshAgent& agent) { return Kestrum::NavMeshAgentUtils::HasPath(agent); }

/// The mesh point near position; the position itself when there is no mesh within 100 units.
Engine::Vector3 SampleOrSelf(Engine::Vector3 position)
{
    Engine::NavMeshHit hit;
    if (!Kestrum::NavMeshUtils::SamplePositionIterative(position, hit, 5, 100, 4, Engine::NavMesh::AllAreas))
        return position;
    return hit.position;
}

Engine::Vector3 Horizontal(Engine::Vector3 v) { return {v.x, 0, v.z}; }

bool PlaysByName(const Engine::Animator* animator, int hash)
{
    return animator && AnimatorExt::IsPlayingByName(*animator, hash);
}

/// In or fading into a state of the tag.
bool PlaysOrEntersTag(const Engine::Animator* animator, int tag)
{
    return animator && (AnimatorExt::IsPlayingByTag(*animator, tag) || AnimatorExt::IsPlayingNextByTag(*animator, tag));
}

/// An agent's radius as it stands in the world (its transform's larger horizontal scale).
float WorldRadius(const Engine::NavMeshAgent& agent)
{
    const Engine::Vector3 scale = agent.Transform().LocalScale();
    return agent.Radius() * std::max(scale.x, scale.z);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Commands.

void FamilyMemberController::CommandBase::Execute(std::function<void()> callback)
{
    if (!CanExecute()) {
        if (callback)
            callback();
        return;
    }
    endCallback = std::move(callback);
    isExecuting = true;
    OnStartExecute();
}

void FamilyMemberController::CommandBase::Complete()
{
    OnComplete();
    isExecuting = false;
    // The completion may free this command: run a copy.
    const std::function<void()> callback = endCallback;
    if (callback)
        callback();
}

void FamilyMemberController::EatCommand::OnComplete()
{
    const std::function<void(bool)> callback = endCallback;
    if (callback)
        callback(foodUnitEaten);
}

void FamilyMemberController::EatCommand::OnStartExecute()
{
    FamilyMemberController* member = familyMemberController;
    member->ChangeState(State::Eating, member->Eating(food, [this](bool eaten) {
        foodUnitEaten = eaten;
        Complete();
    }));
}

bool FamilyMemberController::DrinkCommand::CanExecute() { return familyMemberController->HaveThirst(); }

void FamilyMemberController::DrinkCommand::OnStartExecute()
{
    FamilyMemberController* member = familyMemberController;
    member->ChangeState(State::Drinking, member->Drinking(familyDrinkPoint, drinkType, water, [this] { Complete(); }));
}

void FamilyMemberController::SleepCommand::OnStartExecute()
{
    FamilyMemberController* member = familyMemberController;
    member->ChangeState(State::Sleeping, member->Sleeping(sleepPosition, [this] { Complete(); }));
}

void FamilyMemberController::AwakeCommand::OnStartExecute()
{
    FamilyMemberController* member = familyMemberController;
    member->ChangeState(State::Awaking, member->Awaking([this] { Complete(); }));
}

void FamilyMemberController::InvisibilityEnterCommand::OnStartExecute()
{
    familyMemberController->isInvisibilityActive = true;
    if (animator)
        animator->SetBool("invisibility", true);
    Complete();
}

void FamilyMemberController::InvisibilityExitCommand::OnStartExecute()
{
    familyMemberController->isInvisibilityActive = false;
    if (animator)
        animator->SetBool("invisibility", false);
    Complete();
}

// ---------------------------------------------------------------------------------------------
// Orders.

void FamilyMemberController::Eat(Engine::Ref<::Food> food, std::function<void(bool)> endCallback)
{
    if (!isInited || !food)
        return;
    AddCommand(std::make_shared<EatCommand>(*this, food, std::move(endCallback)));
    food->HoldFoodUnit(itemUser);
    holdedFood.push_back(food);
}

void FamilyMemberController::Drink(Engine::Vector3 familyDrinkPoint, DrinkType drinkType, Engine::Ref<Water> water)
{
    if (!isInited)
        return;
    AddCommand(std::make_shared<DrinkCommand>(*this, familyDrinkPoint, drinkType, water));
}

void FamilyMemberController::Sleep(Engine::Vector3 sleepPosition)
{
    if (!isInited || HaveCommands() || curState == State::Disabled)
        return;
    AddCommand(std::make_shared<SleepCommand>(*this, sleepPosition));
}

void FamilyMemberController::AwakeFamilyMember()
{
    // A member still on its way to lie down is woken as soon as it lies: the cat wakes only once.
    const bool goingToSleep = dynamic_cast<const SleepCommand*>(curCommand.get()) != nullptr;
    if (!isInited || (!isSleeping && !goingToSleep))
        return;
    AddCommand(std::make_shared<AwakeCommand>(*this));
}

void FamilyMemberController::SwitchInvisibility(bool isEnabled)
{
    if (!isInited)
        return;
    if (isEnabled)
        AddCommand(std::make_shared<InvisibilityEnterCommand>(*this, Animator()));
    else
        AddCommand(std::make_shared<InvisibilityExitCommand>(*this, Animator()));
}

// ---------------------------------------------------------------------------------------------
// The queue.

void FamilyMemberController::AddCommand(std::shared_ptr<CommandBase> command)
{
    commands.push_back(std::move(command));
    TryExecuteCommand();
}

bool FamilyMemberController::TryExecuteCommand()
{
    if (commands.empty() || curCommand)
        return false;
    while (!commands.empty() && !commands.front()->CanExecute())
        commands.pop_front();
    if (commands.empty())
        return false;
    // Held here as well: a command that completes at once is let go by OnCompleteCommand.
    const std::shared_ptr<CommandBase> command = commands.front();
    commands.pop_front();
    curCommand = command;
    Engine::Ref<FamilyMemberController> self(this);
    command->Execute([self] {
        if (self)
            self->OnCompleteCommand();
    });
    return true;
}

void FamilyMemberController::OnCompleteCommand()
{
    const std::shared_ptr<CommandBase> finished = std::move(curCommand);
    curCommand = nullptr;
    commandExecutedEvent(*this);
    if (TryExecuteCommand())
        return;
    if (AttackTarget() && EnoughAttackPower()) {
        ChangeState(State::Attack, Attack());
        return;
    }
    if (curState != State::Sleeping && curState != State::Awaking)
        ChangeState(State::Following, Following());
}

void FamilyMemberController::ClearCommands()
{
    commands.clear();
    if (const std::shared_ptr<CommandBase> running = curCommand) {
        if (running->IsExecuting())
            running->Complete();
    }
    curCommand = nullptr;
}

bool FamilyMemberController::CanSleep() const { return !HaveCommands() && curState != State::Disabled; }

bool FamilyMemberController::HaveThirst() const
{
    // More than one part below full: a member with exactly one part missing has had enough.
    return familyMemberData && familyMemberData->thirst < Family().ThirstMaximum() - Cat().ThirstEffect();
}

void FamilyMemberController::ChangeThirst(float value)
{
    if (!familyMemberData)
        return;
    familyMemberData->thirst = std::clamp(familyMemberData->thirst + value, 0.0f, Family().ThirstMaximum());
}

void FamilyMemberController::UpdateCanSleepState()
{
    const bool canSleep = CanSleep();
    if (canSleep == prevCanSleep)
        return;
    prevCanSleep = canSleep;
    changeCanSleepStateEvent(*this);
}

void FamilyMemberController::OnCommandExecuted(FamilyMemberController& member)
{
    if (&member == this)
        UpdateCanSleepState();
}

void FamilyMemberController::OnHit(Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>)
{
    ChangeThirst(-Cat().ThirstHitFallPerc() / 100 * Cat().ThirstMaximum());
}

// ---------------------------------------------------------------------------------------------
// Turning toward food and water.

void FamilyMemberController::TurnToward(Engine::Vector3 direction, float maxDegrees, bool& faced)
{
    Engine::Transform& body = navAgent->Transform();
    const Engine::Quaternion turn
        = Kestrum::QuaternionUtils::GetRotation(Horizontal(body.Forward()), Horizontal(direction), maxDegrees);
    body.SetRotation(turn * body.Rotation());
    faced = Engine::Quaternion::Dot(turn, Engine::Quaternion::Identity()) > 0.999999f;
}

float FamilyMemberController::EatingDistance(Engine::Vector3 foodPoint) const
{
    const float m = FamilyMemberParams().ModelScalePerc() / 100;
    const float obstacle = Cat().ObstacleValue();
    const Engine::Object* cat = Player();
    const float fromCat = cat ? Engine::Vector3::Distance(cat->Transform().Position(), foodPoint) : obstacle;
    const float clear = std::clamp(obstacle - fromCat, 0.0f, obstacle) + navAgent->Radius();
    return std::max(Family().EatingDistance() * (m + (1 - m) * 0.3f), clear);
}

// ---------------------------------------------------------------------------------------------
// Eating.

Engine::Routine FamilyMemberController::Eating(Engine::Ref<::Food> food, std::function<void(bool)> endCallback)
{
    const Engine::Ref<CatModel> model = Model();
    feedingState = FeedingState::None;
    const Engine::Vector3 foodPoint = food ? SampleOrSelf(food->Transform().Position()) : Transform().Position();
    float eatingDistance = EatingDistance(foodPoint);
    navAgent->SetStoppingDistance(eatingDistance);
    float remeasureTimer = 0.2f;
    float eatTime = 0;
    // Once sent to the food and at the end of that path (complete, partial or none), the member
    // stays in position: a point it cannot stand on does not keep the order waiting for ever.
    bool sentToFood = false;
    bool inPosition = false;

    while (true) {
        const float deltaTime = Engine::Time::Delta();
        if (feedingState == FeedingState::Feed)
            eatTime += deltaTime;
        remeasureTimer -= deltaTime;

        if (eatTime >= Family().EatingDuration()) {
            feedingState = FeedingState::None;
            const Engine::Ref<Engine::Animator> animator = Animator();
            if (animator)
                animator->SetBool("isEating", false);
            if (food && IsNeededFood(food)) {
                Family().AddExperience(Family().ChildEatingExperience() * Family().DemandExpMulty(), *familyMemberData);
                SatisfyNeed();
            } else {
                Family().AddExperience(Family().ChildEatingExperience(), *familyMemberData);
            }
            const bool eaten = static_cast<bool>(food);
            if (food) {
                food->EatFoodUnit();
                const auto held = std::find(holdedFood.begin(), holdedFood.end(), food);
                if (held != holdedFood.end())
                    holdedFood.erase(held);
            }
            if (!PlaysOrEntersTag(Animator().Get(), Kestrum::AnimationHashes::eat.Value())) {
                endCallback(eaten);
                co_return;
            }
            while (Model() == model && !PlaysByName(Animator().Get(), Kestrum::AnimationHashes::eatExit.Value()))
                co_await Engine::NextFrame();
            while (Model() == model && PlaysByName(Animator().Get(), Kestrum::AnimationHashes::eatExit.Value()))
                co_await Engine::NextFrame();
            endCallback(eaten);
            co_return;
        }

        if (remeasureTimer <= 0) {
            eatingDistance = EatingDistance(foodPoint);
            navAgent->SetStoppingDistance(eatingDistance);
            remeasureTimer = 0.2f;
        }

        if (sentToFood && !inPosition && !navAgent->PathPending()
            && (navAgent->PathStatus() == Engine::NavMeshPathStatus::PathInvalid || !HasPath(*navAgent)))
            inPosition = true;

        const Engine::Vector3 toFood = Horizontal(foodPoint - Transform().Position());
        if (inPosition || Engine::Vector3::Distance(Transform().Position(), foodPoint) <= eatingDistance) {
            if (feedingState != FeedingState::Feed)
                feedingState = Engine::Vector3::Angle(Horizontal(Transform().Forward()), toFood) == 0
                    ? FeedingState::Feed
                    : FeedingState::Rotate;
            ResetPath(true);
        } else {
            feedingState = FeedingState::Move;
            if (PlaysByName(Animator().Get(), Kestrum::AnimationHashes::eatExit.Value())) {
                ResetPath(false);
            } else {
                navAgent->SetSpeed(Cat().SpeedMaximum());
                navAgent->SetAcceleration(Family().Acceleration());
                if (!navAgent->PathPending()) {
                    SetDestination(foodPoint);
                    sentToFood = true;
                }
            }
        }

        if (feedingState == FeedingState::Rotate) {
            bool faced = false;
            TurnToward(toFood, Cat().EatDrinkRotationSpeed() * deltaTime, faced);
            if (faced)
                feedingState = FeedingState::Feed;
        }

        if (const Engine::Ref<Engine::Animator> animator = Animator()) {
            if (feedingState != FeedingState::Feed) {
                animator->SetBool("isEating", false);
            } else if (!animator->GetBool("isEating")) {
                animator->SetTrigger("Eat");
                animator->SetBool("isEating", true);
            }
        }
        co_await Engine::NextFrame();
    }
}

// ---------------------------------------------------------------------------------------------
// Drinking.

Engine::Routine FamilyMemberController::Drinking(
    Engine::Vector3 familyDrinkPoint, DrinkType drinkType, Engine::Ref<Water> water, std::function<void()> endCallback)
{
    const Engine::Ref<CatModel> model = Model();
    mySpeedMeasurements.clear();
    Engine::Vector3 drinkPoint = familyDrinkPoint;
    const Engine::Vector3 waterCentre = water ? water->Transform().Position() : familyDrinkPoint;
    if (drinkType == DrinkType::FromDrinkPosition)
        drinkPoint = Engine::Vector3::MoveTowards(drinkPoint, waterCentre, startNavAgentRadius - navAgent->Radius());
    float drinkTime = 0;
    feedingState = FeedingState::Move;
    bool onDrinkPosition = false;
    bool mouthInWater = false;
    const bool turnToWaterCentre = drinkType == DrinkType::FromDrinkPosition;
    const bool waterDemand = familyMemberData->curNeed == WaterNeed;
    Engine::Vector3 waterPoint = SampleOrSelf(drinkPoint);
    int quenchCount = 0;
    float positionTimer = 0;
    bool first = true;
    bool sentToWater = false;
    bool inPosition = false;

    while (true) {
        const float deltaTime = Engine::Time::Delta();
        if (!first) {
            if (feedingState == FeedingState::Feed)
                drinkTime += deltaTime;
            positionTimer -= deltaTime;
            if (drinkTime >= Family().DrinkingDuration()) {
                drinkTime = 0;
                ++quenchCount;
                ChangeThirst(Cat().ThirstEffect());
            }
        }
        first = false;

        if (!HaveThirst()) {
            Family().AddExperience(
                Family().ChildThirstExperience() * (waterDemand ? Family().DemandExpMulty() : 1.0f), *familyMemberData);
            if (waterDemand)
                SatisfyNeed();
            feedingState = FeedingState::None;
            if (const Engine::Ref<Engine::Animator> animator = Animator())
                animator->SetBool("isDrinking", false);
            const Engine::Ref<FamilyMemberController> self(this);
            if (PlaysOrEntersTag(Animator().Get(), Kestrum::AnimationHashes::drink.Value())) {
                while (Model() == model && !PlaysByName(Animator().Get(), Kestrum::AnimationHashes::drinkExit.Value()))
                    co_await Engine::NextFrame();
                while (Model() == model && PlaysByName(Animator().Get(), Kestrum::AnimationHashes::drinkExit.Value()))
                    co_await Engine::NextFrame();
            }
            endDrinkEvent(self, quenchCount);
            endCallback();
            co_return;
        }

        if (positionTimer <= 0) {
            positionTimer = 0.1f;
            waterPoint = SampleOrSelf(drinkPoint);
            mouthInWater = false;
            if (water && model && model->MouthDrinkPos()) {
                const Engine::Vector3 mouth = model->MouthDrinkPos()->Position();
                if (const Engine::Ref<Engine::Collider> collider = water->Collider()) {
                    const Engine::Vector3 closest = collider->ClosestPoint(mouth);
                    mouthInWater = closest.x == mouth.x && closest.z == mouth.z && closest.y >= mouth.y;
                }
            }
            onDrinkPosition
                = Engine::Vector3::Distance(Transform().Position(), waterPoint) <= navAgent->StoppingDistance();
            const Engine::Object* cat = Player();
            const float reach = Cat().ObstacleValue() + navAgent->Radius();
            const float fromCat = cat ? Engine::Vector3::Distance(cat->Transform().Position(), waterPoint) : reach;
            navAgent->SetStoppingDistance(std::clamp(reach - fromCat, 0.0f, reach));
        }

        if (sentToWater && !inPosition && !navAgent->PathPending()
            && (navAgent->PathStatus() == Engine::NavMeshPathStatus::PathInvalid || !HasPath(*navAgent)))
            inPosition = true;

        if (drinkType == DrinkType::FromNearestWaterPoint && mouthInWater) {
            feedingState = FeedingState::Feed;
            ResetPath(true);
        } else if (onDrinkPosition || inPosition) {
            if (feedingState != FeedingState::Feed)
                feedingState = FeedingState::Rotate;
            ResetPath(true);
        } else {
            feedingState = FeedingState::Move;
            const Engine::Animator* animator = Animator().Get();
            if (PlaysByName(animator, Kestrum::AnimationHashes::drinkEnter.Value())
                || PlaysByName(animator, Kestrum::AnimationHashes::drinkCycle.Value())
                || PlaysByName(animator, Kestrum::AnimationHashes::drinkExit.Value())) {
                ResetPath(false);
            } else {
                navAgent->SetSpeed(Cat().SpeedMaximum());
                navAgent->SetAcceleration(Family().Acceleration());
                if (!navAgent->PathPending()) {
                    SetDestination(waterPoint);
                    sentToWater = true;
                }
            }
        }

        if (feedingState != FeedingState::Move)
            mySpeedMeasurements.clear();
        if (feedingState == FeedingState::Rotate) {
            const Engine::Vector3 target = turnToWaterCentre ? waterCentre : waterPoint;
            bool faced = false;
            TurnToward(target - Transform().Position(), Cat().EatDrinkRotationSpeed() * deltaTime, faced);
            if (faced)
                feedingState = FeedingState::Feed;
        }

        if (const Engine::Ref<Engine::Animator> animator = Animator()) {
            if (feedingState != FeedingState::Feed) {
                animator->SetBool("isDrinking", false);
            } else if (!animator->GetBool("isDrinking")) {
                animator->SetBool("isDrinking", true);
                animator->SetTrigger("Drink");
            }
        }
        co_await Engine::NextFrame();
    }
}

// ---------------------------------------------------------------------------------------------
// Sleeping and waking.

float FamilyMemberController::SleepStoppingDistance(Engine::Vector3 sleepPosition) const
{
    const float mine = WorldRadius(*navAgent);
    float overlap = 0;
    auto consider = [&](const Engine::NavMeshAgent& other) {
        const float distance = Engine::Vector3::Distance(other.Transform().Position(), sleepPosition);
        overlap = std::max(overlap, mine + WorldRadius(other) - distance);
    };
    for (const Engine::Ref<FamilyMemberController>& member : instances)
        if (member && member.Get() != this && member->navAgent)
            consider(*member->navAgent);
    if (const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance())
        for (const Engine::Ref<FarmResident>& resident : spawner->SpawnedFarmResidents())
            if (resident)
                if (const Engine::Ref<Engine::NavMeshAgent> agent
                    = resident->GetComponentInChildren<Engine::NavMeshAgent>())
                    consider(*agent);
    return overlap + 0.1f;
}

Engine::Routine FamilyMemberController::Sleeping(
    Engine::Vector3 sleepPosition, std::function<void()> sleepStartCallback)
{
    const Engine::Ref<CatModel> model = Model();
    float moveTime = 3;
    navAgent->SetSpeed(FamilyMemberParams().SpeedMedium());
    navAgent->SetAcceleration(Family().Acceleration());
    navAgent->SetStoppingDistance(SleepStoppingDistance(sleepPosition));
    SetDestination(sleepPosition);
    while (HasPath(*navAgent) && moveTime > 0) {
        navAgent->SetStoppingDistance(SleepStoppingDistance(sleepPosition));
        co_await Engine::NextFrame();
        moveTime -= Engine::Time::Delta();
    }
    ResetPath(true);
    navAgent->SetStoppingDistance(0);
    const Engine::Ref<Engine::Animator> animator = Animator();
    if (animator && animator->GetInteger("IdleType") != 2) {
        animator->SetInteger("IdleType", 0);
        while (WaitForAnimatorState(Kestrum::AnimationHashes::idle.Value(), model))
            co_await Engine::NextFrame();
    }
    if (animator) {
        animator->SetInteger("IdleType", 2);
        animator->SetBool("isSleeping", true);
    }
    while (WaitForAnimatorState(Kestrum::AnimationHashes::sleep.Value(), model))
        co_await Engine::NextFrame();
    isSleeping = true;
    sleepStartCallback();
}

Engine::Routine FamilyMemberController::Awaking(std::function<void()> endCallback)
{
    co_await Engine::WaitSeconds(Engine::Random::Range(0.0f, 0.5f));
    const Engine::Ref<CatModel> model = Model();
    if (const Engine::Ref<Engine::Animator> animator = Animator()) {
        animator->SetInteger("IdleType", 0);
        animator->SetBool("isSleeping", false);
    }
    while (WaitForAnimatorState(Kestrum::AnimationHashes::idle.Value(), model))
        co_await Engine::NextFrame();
    isSleeping = false;
    endCallback();
    // The completion may have started a queued order or the attack.
    if (curState == State::Awaking)
        ChangeState(State::WalkingAround, WalkingAround());
}
