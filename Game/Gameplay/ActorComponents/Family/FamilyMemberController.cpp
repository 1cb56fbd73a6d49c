// A family member's life: start-up and spawn, the frame step, following the cat, walking about
// near it, jumps over links, growth and the reset after the cat's death or teleport.

#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCatSkinner.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/ItemUser.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/AnimationHashes.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/Quest.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Kestrum/Extentions/AnimatorExt.h"
#include "Game/Kestrum/Input.h"
#include "Game/Kestrum/Utils/NavMeshAgentUtils.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

using State = FamilyMemberController::State;

// Dereferences the manager unchecked, so FamilyManager must exist before a member starts up or
// steps a frame.
FamilyManager& Family() { return *FamilyManager::Instance(); }

bool HasPath(const Engine::NavMeshAgent& agent) { return Kestrum::NavMeshAgentUtils::HasPath(agent); }

/// The mesh point near position, or false when there is none within the radii.
bool Sample(Engine::Vector3 position, float minimum, float maximum, Engine::Vector3& found)
{
    Engine::NavMeshHit hit;
    if (!Kestrum::NavMeshUtils::SamplePositionIterative(position, hit, minimum, maximum, 4, Engine::NavMesh::AllAreas))
        return false;
    // Written only on success: on failure the caller's variable keeps what it held, which
    // WalkingAround relies on to fall back to its earlier destination.
    found = hit.position;
    return true;
}

/// A draw between the two ends, whichever is the larger.
float RangeBetween(float a, float b) { return Engine::Random::Range(std::min(a, b), std::max(a, b)); }

Engine::Vector3 Horizontal(Engine::Vector3 v) { return {v.x, 0, v.z}; }

// In these states the agent's own velocity is what counts: UpdateSteering copies it instead of
// computing one, and UpdateAnimationSpeed reads it directly.
bool IsSelfMovingState(State state)
{
    return state == State::Eating || state == State::Drinking || state == State::Sleeping;
}

} // namespace

void FamilyMemberController::Describe(Engine::TypeBuilder<FamilyMemberController>& type)
{
    type.Enum<State>("State",
        {{State::Disabled, "Disabled"}, {State::Following, "Following"}, {State::WalkingAround, "WalkingAround"},
            {State::Attack, "Attack"}, {State::Eating, "Eating"}, {State::Drinking, "Drinking"},
            {State::Sleeping, "Sleeping"}, {State::Awaking, "Awaking"}});
    type.Enum<FeedingState>("FeedingState",
        {{FeedingState::Move, "Move"}, {FeedingState::Rotate, "Rotate"}, {FeedingState::Feed, "Feed"},
            {FeedingState::None, "None"}});
    type.Enum<DrinkType>("DrinkType",
        {{DrinkType::FromNearestWaterPoint, "FromNearestWaterPoint"},
            {DrinkType::FromDrinkPosition, "FromDrinkPosition"}});
    type.Property("curState", &FamilyMemberController::CurState, nullptr, ReadonlyInspectorAttribute {});
    type.Field("familyMemberData", &FamilyMemberController::familyMemberData);
    // This reference and the next three may be left unset; OnCreate looks up whichever is empty.
    type.Field("skinner", &FamilyMemberController::skinner);
    type.Field("navAgent", &FamilyMemberController::navAgent);
    type.Field("actorCombat", &FamilyMemberController::actorCombat);
    type.Field("itemUser", &FamilyMemberController::itemUser);
    type.Field("spawnInFolowingPos", &FamilyMemberController::spawnInFolowingPos);
    type.Property("isInited", &FamilyMemberController::IsInited, nullptr);
    type.Property("CurWalkSpace", &FamilyMemberController::CurWalkSpace, nullptr);
    type.Property("IsInvisibilityActive", &FamilyMemberController::IsInvisibilityActive, nullptr);
    type.Property("IsSleeping", &FamilyMemberController::IsSleeping, nullptr);
    type.Property("feedingState", &FamilyMemberController::CurFeedingState, nullptr);
    type.Property("attackRange", &FamilyMemberController::AttackRange, nullptr);
    type.Property("curSpeed", &FamilyMemberController::CurSpeed, nullptr);
    type.Property("playerAvgSpeed", &FamilyMemberController::PlayerAvgSpeed, nullptr);
    type.Property("myAvgSpeed", &FamilyMemberController::MyAvgSpeed, nullptr);
    type.Property("HaveCommands", &FamilyMemberController::HaveCommands, nullptr);
    type.Property("CanSleep", &FamilyMemberController::CanSleep, nullptr);
    type.Property("HaveThirst", &FamilyMemberController::HaveThirst, nullptr);
    type.Property("CurFollowPos", &FamilyMemberController::CurFollowPos, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Reads.

const FamilyManager::FamilyMemberParams& FamilyMemberController::FamilyMemberParams() const
{
    // Needs familyMemberData. StartUp refuses to run without it, so the state routines it leads to
    // can call this unchecked.
    return familyMemberData->RequireParams();
}

// Empty when there is no skinner or it has no model. Callers ask again at each use rather than
// keep the result, since the model can be replaced while a routine waits; WaitForAnimatorState
// tests for just that.
Engine::Ref<CatModel> FamilyMemberController::Model() const
{
    return skinner ? skinner->CurModel() : Engine::Ref<CatModel>();
}

Engine::Ref<Engine::Animator> FamilyMemberController::Animator() const
{
    const Engine::Ref<CatModel> model = Model();
    return model ? model->Animator() : Engine::Ref<Engine::Animator>();
}

Engine::Vector3 FamilyMemberController::StartModelScale() const
{
    const Engine::Ref<CatModel> model = Model();
    // Without a model the unit scale is returned, which leaves a growth factor multiplied by it
    // unchanged.
    return model ? model->StartModelScale() : Engine::Vector3::One();
}

// Null while no cat is spawned. OnFrame then skips the whole step, and Following idles until there
// is one again.
Engine::Object* FamilyMemberController::Player() const
{
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    return cat ? &cat->Object() : nullptr;
}

Engine::Ref<::PlayerMovement> FamilyMemberController::PlayerMovement() const
{
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    return cat ? cat->PlayerMovement() : Engine::Ref<::PlayerMovement>();
}

Engine::Ref<::PlayerFamilyController> FamilyMemberController::PlayerFamilyController() const
{
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    return cat ? cat->PlayerFamilyController() : Engine::Ref<::PlayerFamilyController>();
}

Engine::Vector3 FamilyMemberController::CurFollowPos() const
{
    const Engine::Ref<::PlayerFamilyController> family = PlayerFamilyController();
    // With no cat to follow, the slot is the member's own place, so the distance to it is zero and
    // Spawn searches around where the member already stands.
    return family ? family->GetFollowPosition(*this) : Transform().Position();
}

// The target belongs to the cat's family controller and not to the member, so members that ask at
// the same moment get the same one.
Engine::Ref<ActorCombat> FamilyMemberController::AttackTarget() const
{
    const Engine::Ref<::PlayerFamilyController> family = PlayerFamilyController();
    return family ? family->FamilyAttackTarget() : Engine::Ref<ActorCombat>();
}

Engine::Ref<EnemyController> FamilyMemberController::AttackTargetController() const
{
    const Engine::Ref<::PlayerFamilyController> family = PlayerFamilyController();
    return family ? family->FamilyAttackTargetController() : Engine::Ref<EnemyController>();
}

// Attack power comes from the family's satiety. At zero percent OnFrame does not enter Attack,
// even with a target.
bool FamilyMemberController::EnoughAttackPower() const { return Family().AttackPowerPercentFromSatiety() != 0; }

// Zero while invisible, so IsInWalkSpace holds only exactly at the cat's horizontal position. A
// strolling member therefore goes back to Following at its next check, and a following one gathers
// no time towards a stroll.
float FamilyMemberController::CurWalkSpace() const { return isInvisibilityActive ? 0 : curWalkSpace; }

// ---------------------------------------------------------------------------------------------
// Start-up and tear-down.

void FamilyMemberController::OnCreate()
{
    if (!navAgent)
        navAgent = GetComponent<Engine::NavMeshAgent>();
    if (!actorCombat)
        actorCombat = GetComponent<FamilyMemberCombat>();
    if (!skinner)
        skinner = GetComponent<FamilyMemberCatSkinner>();
    if (!itemUser)
        itemUser = GetComponent<::ItemUser>();
}

void FamilyMemberController::OnBegin()
{
    // With a cat present the start is immediate. Otherwise it hangs on the spawn event, and
    // isInited stays false meanwhile, which keeps OnFrame idle.
    if (PlayerSpawner::IsPlayerSpawned()) {
        StartUp();
        return;
    }
    // Made before the cat (a test, or content placing a member by hand): start with the cat.
    waitsForPlayer = true;
    PlayerSpawner::spawnPlayerEvent.Add(this, &FamilyMemberController::OnPlayerSpawned);
}

void FamilyMemberController::OnPlayerSpawned()
{
    if (!waitsForPlayer)
        return;
    // Both the flag and the subscription go before StartUp, so a later spawn of the cat does not
    // come through here again; respawning is driven by the life state event instead.
    waitsForPlayer = false;
    PlayerSpawner::spawnPlayerEvent.Remove(this, &FamilyMemberController::OnPlayerSpawned);
    StartUp();
}

void FamilyMemberController::StartUp()
{
    // Runs its body once. A member without data returns here with isInited still false, so its
    // frame step and HandlePlayerOutOfBounds do nothing.
    if (isInited || !familyMemberData)
        return;
    // Must come before UpdateModel below, which reaches the model through the skinner.
    if (skinner)
        skinner->Initialize();

    SubscribeToPlayer();
    ActorCombat::killEvent.Add(this, &FamilyMemberController::OnKill);
    FamilyManager::gotExperienceEvent.Add(this, &FamilyMemberController::OnGotExperience);
    FamilyManager::stageUpEvent.Add(this, &FamilyMemberController::OnStageUp);

    // The unscaled size is taken before UpdateModel first shrinks or grows the agent. Read any
    // later, it would already hold a growth factor, and each further update would multiply on top
    // of it.
    startNavAgentRadius = navAgent->Radius();
    startNavAgentHeight = navAgent->Height();
    UpdateModel();
    // Links are crossed by TraverseNavLinkParabola, started from OnFrame; with automatic traversal
    // on, the agent would move itself over the link at the same time.
    navAgent->SetAutoTraverseOffMeshLink(false);

    SetUpNeeds();
    prevCanSleep = CanSleep();
    commandExecutedEvent.Add(this, &FamilyMemberController::OnCommandExecuted);
    if (actorCombat)
        actorCombat->hitEvent.Add(this, &FamilyMemberController::OnHit);
    // Set before the spawn routine starts, since that routine may wait for seconds; the frame step
    // already runs during the wait.
    isInited = true;

    // The routine can outlast the member, so the callback holds a reference and tests it before
    // use.
    Engine::Ref<FamilyMemberController> self(this);
    spawnCor = StartRoutine(Spawn([self] {
        if (!self)
            return;
        self->ChangeState(State::Following, self->Following());
        const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
        // The cat may already be invisible when this member appears, so its present state is
        // copied once after the first spawn.
        self->SwitchInvisibility(cat && cat->PlayerCombat() && cat->PlayerCombat()->IsInvisibilityActive());
    }));
}

void FamilyMemberController::SubscribeToPlayer()
{
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    // The flag is set only once the handler is really added, so a call made without a cat or its
    // combat part leaves a later call free to subscribe.
    if (!cat || !cat->PlayerCombat() || subscribedToPlayer)
        return;
    subscribedToPlayer = true;
    cat->PlayerCombat()->changeLifeStateEvent.Add(this, &FamilyMemberController::OnPlayerChangeLifeState);
}

void FamilyMemberController::OnDestroy()
{
    commandExecutedEvent.Remove(this, &FamilyMemberController::OnCommandExecuted);
    if (actorCombat)
        actorCombat->hitEvent.Remove(this, &FamilyMemberController::OnHit);
    Quest::startEvent.Remove(this, &FamilyMemberController::OnQuestStart);
    if (const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance(); cat && cat->PlayerCombat())
        cat->PlayerCombat()->changeLifeStateEvent.Remove(this, &FamilyMemberController::OnPlayerChangeLifeState);
    // The static events live longer than any member; a handler left on them would be called for an
    // object that is gone.
    ActorCombat::killEvent.Remove(this, &FamilyMemberController::OnKill);
    FamilyManager::gotExperienceEvent.Remove(this, &FamilyMemberController::OnGotExperience);
    FamilyManager::stageUpEvent.Remove(this, &FamilyMemberController::OnStageUp);
    PlayerSpawner::spawnPlayerEvent.Remove(this, &FamilyMemberController::OnPlayerSpawned);
}

void FamilyMemberController::StartSpawn()
{
    // Stops a spawn that is still waiting for a place, so two of them cannot both warp the member
    // and both run their callbacks.
    if (spawnCor)
        StopRoutine(spawnCor);
    Engine::Ref<FamilyMemberController> self(this);
    spawnCor = StartRoutine(Spawn([self] {
        if (self)
            self->ChangeState(State::Following, self->Following());
    }));
}

Engine::Routine FamilyMemberController::Spawn(std::function<void()> endCallback)
{
    // Hidden until a place is found, which can take many tries a second apart.
    if (const Engine::Ref<CatModel> model = Model())
        model->Object().SetActive(false);
    Engine::Vector3 place;
    while (true) {
        // Worked out anew on each try, because the cat and its slots move during the wait. It also
        // stays the source when the spouse has no spawner, or when no spouse is found for a child.
        Engine::Vector3 source = CurFollowPos();
        if (!spawnInFolowingPos) {
            if (familyMemberData->role == FamilyManager::FamilyMemberRole::Spouse) {
                if (const Engine::Ref<SpouseSpawner> spawner = SpouseSpawner::Instance())
                    source = spawner->SpawnPoint();
            } else {
                // A new child comes from the spouse; while the spouse is not out yet, from its slot.
                for (const Engine::Ref<FamilyMemberController>& member : instances)
                    if (member && member->familyMemberData
                        && member->familyMemberData->role == FamilyManager::FamilyMemberRole::Spouse) {
                        // Members enter the list only at the end of Spawn, so a spouse found here
                        // has already been placed at least once.
                        source = member->Transform().Position();
                        break;
                    }
            }
        }
        const Engine::Ref<::PlayerMovement> movement = PlayerMovement();
        // While the cat is falling no place is taken at all; the member waits a second and asks
        // again. Otherwise the mesh is searched around the source with radii from 5 up to 100.
        if (!(movement && movement->IsFalling()) && Sample(source, 5, 100, place))
            break;
        co_await Engine::WaitSeconds(1);
    }
    // From now on a respawn, after death or a fall out of bounds, uses the follow slot, not the
    // spouse's spawner or the spouse's position.
    spawnInFolowingPos = true;
    navAgent->Warp(place);
    if (const Engine::Ref<CatModel> model = Model())
        model->Object().SetActive(true);
    const Engine::Ref<FamilyMemberController> self(this);
    // Spawn runs again for the same member after each reset, so it is added only if absent; a
    // second entry would make loops over the list visit it twice.
    if (std::find(instances.begin(), instances.end(), self) == instances.end())
        instances.push_back(self);
    // Cleared before the event and the callback, so a handler that calls StartSpawn does not stop
    // this routine while it is still running.
    spawnCor = {};
    spawnEvent(*this);
    if (endCallback)
        endCallback();
}

// ---------------------------------------------------------------------------------------------
// State changes.

void FamilyMemberController::ChangeState(State newState) { ChangeState(newState, nullptr); }

void FamilyMemberController::ChangeState(State newState, Engine::Routine routine) { ChangeState(newState, &routine); }

// A null routine gives a state with no behaviour of its own, as ResetController uses for Disabled.
// Following and WalkingAround call this from inside their own routine, and so must return straight
// afterwards.
void FamilyMemberController::ChangeState(State newState, Engine::Routine* routine)
{
    // Leaves any sitting or resting pose, so that the next state does not start with it still set.
    if (const Engine::Ref<Engine::Animator> animator = Animator())
        animator->SetInteger("IdleType", 0);
    // Restores the default before the new routine starts. The order matters: WalkingAround turns
    // braking off as its first step, and a reset after Start could undo that.
    if (navAgent)
        navAgent->SetAutoBraking(true);
    curStateCor.Stop(*this);
    curState = newState;
    // By the time the event fires, curState already holds the new state, and it fires only if
    // Start returns true.
    if (curStateCor.Start(*this, routine))
        changeStateEvent(newState);
}

void FamilyMemberController::OnPlayerChangeLifeState(ActorCombat::LifeState state)
{
    // Coming alive begins a spawn; any other life state of the cat resets the member, which then
    // stays Disabled until the next spawn ends.
    if (state == ActorCombat::LifeState::Alive) {
        StartSpawn();
        return;
    }
    ResetController();
}

void FamilyMemberController::HandlePlayerOutOfBounds()
{
    if (!isInited)
        return;
    // The reset comes first: it stops the state routine and any jump, which would otherwise go on
    // moving the member while Spawn looks for a place.
    ResetController();
    StartSpawn();
}

void FamilyMemberController::ResetController()
{
    ResetAnimatorParams();
    ClearCommands();
    ChangeState(State::Disabled);
    // The jump is a separate routine that ChangeState does not stop. Left running, it would keep
    // writing the position; with its handle left set, OnFrame would never start another jump.
    if (traverseNavLinkCor)
        StopRoutine(traverseNavLinkCor);
    traverseNavLinkCor = {};
    // The routine that held this food was just cut short and can no longer release it, so the
    // units are given back here.
    for (const Engine::Ref<::Food>& food : holdedFood)
        if (food)
            food->UnholdFoodUnit();
    holdedFood.clear();
    isSleeping = false;
    if (isInvisibilityActive) {
        InvisibilityExitCommand exit(*this, Animator());
        exit.Execute(nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Growth.

void FamilyMemberController::UpdateModel()
{
    if (!familyMemberData || !navAgent)
        return;
    navAgent->SetAngularSpeed(Family().RotationSpeed());
    // Scales the model and the agent from their stored start values by the same factor, so they
    // grow together and repeated calls do not add up. A start radius of 0.5 with a factor of 0.6
    // gives 0.3, however often this runs.
    const float s = familyMemberData->CurScalePart();
    if (const Engine::Ref<CatModel> model = Model())
        model->Transform().SetLocalScale(StartModelScale() * s);
    navAgent->SetRadius(startNavAgentRadius * s);
    navAgent->SetHeight(startNavAgentHeight * s);
    UpdateAttackStoppingDistanceAndRange();
}

void FamilyMemberController::OnGotExperience(FamilyManager::FamilyMemberData& data, float, float)
{
    // The event is raised for the whole family, so the member recognises its own data by address.
    if (&data == familyMemberData.get())
        UpdateModel();
}

void FamilyMemberController::OnStageUp(FamilyManager::FamilyMemberData& data)
{
    // Only the step to the last stage matters here. The member then takes over the cat's current
    // invisibility, and its need and the pause between needs are dropped.
    if (&data != familyMemberData.get() || !data.IsMaxStage())
        return;
    const Engine::Ref<PlayerBrain> cat = PlayerSpawner::PlayerInstance();
    SwitchInvisibility(cat && cat->PlayerCombat() && cat->PlayerCombat()->IsInvisibilityActive());
    RemoveNeed();
    if (needPauseCor)
        StopRoutine(needPauseCor);
    needPauseCor = {};
}

// ---------------------------------------------------------------------------------------------
// The frame step.

void FamilyMemberController::OnFrame()
{
    const float deltaTime = Engine::Time::Delta();
    // A zero delta means time stands still. Leaving early keeps the timers, thirst and steering as
    // they were.
    if (deltaTime == 0 || !isInited || !navAgent || !Player())
        return;
    UpdateMeasurements(deltaTime);

    if (const Engine::Ref<Engine::Animator> animator = Animator())
        animator->SetBool("InCombat", curState == State::Attack);
    // Pending commands go before fighting. The test of curState keeps Attack from being restarted
    // on every frame while the target lasts.
    if (!HaveCommands() && AttackTarget() && curState != State::Attack && EnoughAttackPower())
        ChangeState(State::Attack, Attack());

    // ThirstFall is percent of the maximum per second. With a fall of 2 and a maximum of 50,
    // thirst drops by 1 a second, or 0.02 in a frame of 0.02 seconds.
    ChangeThirst(-Family().ThirstFall() / 100 * Family().ThirstMaximum() * deltaTime);

    UpdateAnimationSpeed();

    if (!navAgent->Enabled())
        return;
    // The agent can stay on the link for several frames, so the handle is what prevents a second
    // jump from starting over the first.
    if (navAgent->IsOnOffMeshLink() && !traverseNavLinkCor) {
        traverseNavLinkCor = StartRoutine(TraverseNavLinkParabola(2, Family().JumpTime()));
        if (navAgent->IsOnNavMesh())
            navAgent->CompleteOffMeshLink();
        return;
    }
    UpdateSteering(deltaTime);
}

void FamilyMemberController::UpdateMeasurements(float deltaTime)
{
    speedMeasurementTimer -= deltaTime;
    // Samples are taken at intervals, not each frame, so the averages below weigh time evenly
    // whatever the frame rate.
    if (speedMeasurementTimer > 0)
        return;
    speedMeasurementTimer = speedMeasurementFrequency;

    const float now = Engine::Time::GameTime();
    const Engine::Ref<::PlayerMovement> movement = PlayerMovement();
    playerSpeedMeasurements.emplace_back(now, movement ? movement->CurMoveSpeed() : 0.0f);
    // Drops samples older than FollowTimer but leaves at least one, so the average below never
    // divides by zero.
    while (playerSpeedMeasurements.size() > 1 && now - playerSpeedMeasurements.front().first > Family().FollowTimer())
        playerSpeedMeasurements.pop_front();
    float sum = 0;
    for (const auto& [time, speed] : playerSpeedMeasurements)
        sum += speed;
    playerAvgSpeed = sum / static_cast<float>(playerSpeedMeasurements.size());

    // During a link crossing the jump routine sets the position itself, and the agent's velocity
    // would falsify the average; these moments are left out.
    if (!navAgent->IsOnOffMeshLink()) {
        mySpeedMeasurements.push_back(navAgent->Velocity().Magnitude());
        speedMeasurementPositions.push_back(navAgent->Transform().Position());
        while (mySpeedMeasurements.size() > static_cast<std::size_t>(maxMySpeedMeasurements))
            mySpeedMeasurements.pop_front();
        while (speedMeasurementPositions.size() > static_cast<std::size_t>(maxMySpeedMeasurements)) {
            // Holds the position that last fell out of the window, about a full window ago.
            // IsStuck measures from it how far the member has really come.
            startSpeedMeasurementPos = speedMeasurementPositions.front();
            speedMeasurementPositions.pop_front();
        }
        float mine = 0;
        for (const float speed : mySpeedMeasurements)
            mine += speed;
        myAvgSpeed = mySpeedMeasurements.empty() ? 0 : mine / static_cast<float>(mySpeedMeasurements.size());
    }

    // A cat standing still leaves the whole space; no division by its zero speed.
    const float maximum = Family().WalkSpaceMaximum();
    const float catSpeed = std::abs(playerAvgSpeed);
    // The faster the cat has been on average, the smaller the space. With a follow speed of 2 and
    // a maximum of 10, a cat at 4 leaves 5, while a cat at 1 would give 20 and is held to 10. The
    // absolute value makes walking backwards count like walking forwards.
    curWalkSpace = catSpeed == 0 ? maximum : std::clamp(Family().FollowAvgSpeed() / catSpeed * maximum, 0.0f, maximum);
}

void FamilyMemberController::UpdateAnimationSpeed()
{
    const Engine::Ref<Engine::Animator> animator = Animator();
    if (!animator)
        return;
    float moveSpeed = curSpeed;
    if (IsSelfMovingState(curState)) {
        // UpdateSteering runs later in the frame, so curSpeed is still the previous value here;
        // the agent is asked directly.
        moveSpeed = navAgent->Velocity().Magnitude();
        if (curState == State::Sleeping && !HasPath(*navAgent))
            moveSpeed = 0;
    }
    const float a = Family().RotationSpeed() / 30;
    float s = std::abs(moveSpeed);
    // Slow movement gets turning added, so a member turning on the spot still moves its legs. With
    // a rotation speed of 120 the limit is 4: speed 1 at half turn gives 3, and at full turn 5,
    // cut to 4. Speeds above the limit pass unchanged.
    if (s <= a)
        s = std::clamp(s + a * std::abs(animator->GetFloat("NormalizedRotationSpeed")), -a, a);
    animator->SetFloat("MovementSpeed", std::abs(s));
    const Engine::Vector3 v = navAgent->Velocity();
    const float moving = (v.x != 0 || v.y != 0 || v.z != 0) ? 1.0f : 0.0f;
    animator->SetFloat("NormalizedMovementSpeed", moving);
    animator->SetFloat("SmoothNormalizedMovementSpeed", moving);
}

void FamilyMemberController::UpdateSteering(float deltaTime)
{
    if (IsSelfMovingState(curState)) {
        // Keeps the member's own values in step with the agent, so steering picks up from the real
        // speed when the state ends.
        velocity = navAgent->Velocity();
        curSpeed = velocity.Magnitude();
        return;
    }
    Kestrum::NavMeshAgentUtils::UpdateVelocity(*navAgent, velocity, curSpeed, deltaTime, Family().RotationSpeed(),
        Family().CorneringSlowing(), curState != State::Following);
}

Engine::Routine FamilyMemberController::TraverseNavLinkParabola(float height, float duration)
{
    Engine::NavMeshAgent* agent = navAgent.Get();
    const Engine::OffMeshLinkData link = agent->CurrentOffMeshLinkData();
    const Engine::Vector3 startPos = agent->Transform().Position();
    // A link ends on the mesh, but the transform rides above it by the base offset; without adding
    // this the jump would end too low.
    const Engine::Vector3 endPos = link.endPos + Engine::Vector3::Up() * agent->BaseOffset();
    // The height is dropped so the member stays upright in flight. A purely vertical link gives
    // zero here, and the rotation is then left alone below.
    const Engine::Vector3 endForward = Horizontal(endPos - startPos).Normalized();
    float t = 0;
    while (t < 1) {
        // A straight line plus an arc that is zero at both ends and reaches the full height
        // halfway: with a height of 2 and t at 0.5, 4 * 2 * 0.25 adds 2.
        agent->Transform().SetPosition(
            Engine::Vector3::Lerp(startPos, endPos, t) + Engine::Vector3::Up() * (4 * height * (t - t * t)));
        if (!(endForward == Engine::Vector3::Zero()))
            agent->Transform().SetRotation(Engine::Quaternion::LookRotation(endForward));
        t += Engine::Time::Delta() / duration;
        co_await Engine::NextFrame();
    }
    // Cleared first, so that OnFrame can start the next jump once the agent stands on another
    // link.
    traverseNavLinkCor = {};
    if (agent->IsOnNavMesh())
        agent->CompleteOffMeshLink();
}

// ---------------------------------------------------------------------------------------------
// Queries and agent helpers.

bool FamilyMemberController::IsInWalkSpace() const
{
    const Engine::Object* cat = Player();
    if (!cat)
        return false;
    // A walking member is judged by where it is going, not where it is, so one that heads back
    // towards the cat already counts as inside. Height is ignored in the comparison.
    const Engine::Vector3 from = HasPath(*navAgent) ? navAgent->Destination() : Transform().Position();
    return Horizontal(cat->Transform().Position() - from).Magnitude() <= CurWalkSpace();
}

bool FamilyMemberController::IsStuck() const
{
    // A full window of samples is required. WalkingAround clears them whenever it sends the member
    // off, which gives it time to get going before it can count as stuck.
    if (!HasPath(*navAgent) || mySpeedMeasurements.size() != static_cast<std::size_t>(maxMySpeedMeasurements))
        return false;
    // Stuck means slow on average, or back within 0.1 of the old position; the second catches a
    // member that moves but gets nowhere.
    return myAvgSpeed <= 0.1f
        || Engine::Vector3::Distance(navAgent->Transform().Position(), startSpeedMeasurementPos) < 0.1f;
}

bool FamilyMemberController::CanReachPlayerPosition(Engine::Vector3 sourcePos) const
{
    const Engine::Object* cat = Player();
    Engine::Vector3 target;
    if (!cat || !Sample(cat->Transform().Position(), 5, 100, target))
        return false;
    Engine::NavMeshPath path;
    Engine::NavMesh::CalculatePath(sourcePos, target, Engine::NavMesh::AllAreas, path);
    // A partial path, which ends short of the cat, counts as not reachable.
    return path.Status() == Engine::NavMeshPathStatus::PathComplete;
}

void FamilyMemberController::ResetPath(bool resetVelocityInstantly)
{
    if (!navAgent || !navAgent->Enabled())
        return;
    navAgent->ResetPath();
    // Without this the member keeps its velocity and slows down by itself; a caller that needs it
    // at rest must wait, as WalkingAround does.
    if (resetVelocityInstantly)
        navAgent->SetVelocity(Engine::Vector3::Zero());
    navAgent->SetIsStopped(true);
}

void FamilyMemberController::SetDestination(Engine::Vector3 point)
{
    // ResetPath leaves the agent stopped, so the stop has to be lifted or the new destination
    // would not move it. SetPath does the same.
    navAgent->SetIsStopped(false);
    navAgent->SetDestination(point);
}

void FamilyMemberController::SetPath(const Engine::NavMeshPath& path)
{
    navAgent->SetIsStopped(false);
    navAgent->SetPath(path);
}

void FamilyMemberController::ResetAnimatorParams()
{
    const Engine::Ref<Engine::Animator> animator = Animator();
    if (!animator)
        return;
    animator->SetBool("isEating", false);
    animator->SetBool("isFalling", false);
    animator->SetBool("isDrinking", false);
    animator->SetInteger("IdleType", 0);
}

float FamilyMemberController::RemainingDistance() const
{
    const float remaining = navAgent->RemainingDistance();
    if (std::isfinite(remaining))
        return remaining;
    // The agent cannot tell: the way along the corners of its path, or, while it has no path at
    // all (off the mesh) and no plan failed, the way to where it is sent as the crow flies.
    const std::vector<Engine::Vector3> corners = navAgent->PathCorners();
    // An invalid path with fewer than two corners falls through to the sum below, which is then 0.
    if (corners.size() < 2 && navAgent->PathStatus() != Engine::NavMeshPathStatus::PathInvalid)
        return Engine::Vector3::Distance(navAgent->Transform().Position(), navAgent->PathEndPosition());
    float length = 0;
    // Adds up the legs: corners at (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7.
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += Engine::Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

// Returns true while the caller must go on waiting. A lost animator or a changed model ends the
// wait, because the awaited state might never play there and the caller's loop would hang.
bool FamilyMemberController::WaitForAnimatorState(int stateHash, const Engine::Ref<CatModel>& model) const
{
    const Engine::Ref<Engine::Animator> animator = Animator();
    if (!animator || Model() != model)
        return false;
    return !AnimatorExt::IsPlayingByName(*animator, stateHash);
}

// ---------------------------------------------------------------------------------------------
// Following.

Engine::Routine FamilyMemberController::Following()
{
    UpdateAttackStoppingDistanceAndRange();
    navAgent->SetAcceleration(Family().Acceleration());
    float timeInWalkSpace = 0;
    float prevTime = Engine::Time::GameTime();
    Engine::Vector3 prevFollowPos = CurFollowPos();
    bool first = true;
    while (true) {
        const float now = Engine::Time::GameTime();
        if (!first) {
            // Only unbroken time counts: a single frame outside the walk space sets it back to
            // zero. With a pause time of 3, the member strolls off after three seconds inside
            // without a break.
            timeInWalkSpace = IsInWalkSpace() ? timeInWalkSpace + (now - prevTime) : 0;
            prevTime = now;
        }
        // With no pause at all the stroll begins a frame later, so that a member that strolls
        // off outside the walk space does not bounce between the two states within one frame.
        const bool waitsAFrame = first && Family().FollowPauseTime() <= 0;
        first = false;
        if (!waitsAFrame && timeInWalkSpace >= Family().FollowPauseTime()) {
            ChangeState(State::WalkingAround, WalkingAround());
            co_return;
        }

        const Engine::Object* cat = Player();
        const Engine::Ref<::PlayerMovement> movement = PlayerMovement();
        // The routine stays alive without a cat; returning would leave the member in Following
        // with nothing driving it.
        if (!cat || !movement) {
            co_await Engine::NextFrame();
            continue;
        }
        const Engine::Vector3 followPos = CurFollowPos();
        Engine::Vector3 point;
        // Squared, so the limit is 300 units. Nearer than that the member walks to its slot;
        // farther away it is put behind the cat.
        if (Engine::Vector3::SqrDistance(Transform().Position(), followPos) < 90000) {
            if (Sample(followPos, 2, 100, point))
                SetDestination(point);
        } else {
            const Engine::Transform& catTransform = cat->Transform();
            if (Sample(catTransform.Position() - catTransform.Forward() * 7, 2, 100, point)) {
                Engine::NavMeshPath path;
                Engine::NavMesh::CalculatePath(point, catTransform.Position(), Engine::NavMesh::AllAreas, path);
                // Warps only to a point from which the cat can be reached in full, so the member
                // does not land on a cut-off piece of mesh. Otherwise it tries again next frame.
                if (path.Status() == Engine::NavMeshPathStatus::PathComplete)
                    navAgent->Warp(point);
            }
        }

        const float deltaTime = Engine::Time::Delta();
        if (deltaTime != 0) {
            // How fast the slot itself moves, turns of the cat included. The previous position is
            // updated only in frames with a delta, so distance and time cover the same span.
            const float followPosSpeed = Engine::Vector3::Distance(followPos, prevFollowPos) / deltaTime;
            prevFollowPos = followPos;
            const bool catStands = movement->CurMoveSpeed() == 0 && Kestrum::Input::VertAxis() == 0;
            if (HasPath(*navAgent)) {
                if (catStands) {
                    // The slot is at rest, so its speed says nothing; the member closes in at the
                    // cat's top speed.
                    navAgent->SetSpeed(movement->MaxMoveSpeed());
                } else {
                    // Matches the slot's speed and corrects for distance. With a maximum distance
                    // of 10 and an added speed of 4, being 8 away gives 0.5 and so 2 faster, 3
                    // away gives no correction, and 1 away gives -0.2 and so 0.8 slower, which
                    // keeps the member from overrunning its slot.
                    const float catch_
                        = std::clamp(RemainingDistance() / Family().FollowDistanceMaximum() - 0.3f, -0.3f, 1.0f);
                    navAgent->SetSpeed(std::max(0.0f, followPosSpeed + catch_ * Family().AddSpeedMaximum()));
                }
            }
            // While the cat moves, the destination moves on too, and braking before it would make
            // the member lag and jerk.
            navAgent->SetAutoBraking(catStands);
        }
        co_await Engine::NextFrame();
    }
}

// ---------------------------------------------------------------------------------------------
// Walking about near a cat that stays put.

Engine::Routine FamilyMemberController::WalkingAround()
{
    navAgent->SetAutoBraking(false);
    UpdateAttackStoppingDistanceAndRange();
    // Starting idle with an empty timer makes the first pass pick a destination at once.
    bool idle = true;
    float idleTimer = 0;
    // Used if no point is ever found: the member is then sent to where it stands. Later it holds
    // the last good destination.
    Engine::Vector3 walkDestination = Transform().Position();
    float checkTimer = 0;
    const float obstacle = PlayerManager::Instance()->ObstacleValue();

    while (true) {
        // The walk space is tested about once a second, and on the first pass. Frames spent in the
        // inner waits below do not run the timer down.
        if (checkTimer <= 0) {
            if (IsInWalkSpace()) {
                checkTimer = 1;
            } else {
                const Engine::Ref<Engine::Animator> animator = Animator();
                if (animator && animator->GetInteger("IdleType") != 0) {
                    animator->SetInteger("IdleType", 0);
                    const Engine::Ref<CatModel> model = Model();
                    // The member gets up before it follows; changing state straight away would let
                    // it slide along in a sitting or resting pose.
                    while (WaitForAnimatorState(Kestrum::AnimationHashes::idle.Value(), model))
                        co_await Engine::NextFrame();
                }
                ChangeState(State::Following, Following());
                co_return;
            }
        }

        bool pickDestination = false;
        if (idle) {
            if (idleTimer > 0) {
                idleTimer -= Engine::Time::Delta();
            } else {
                idle = false;
                if (const Engine::Ref<Engine::Animator> animator = Animator())
                    animator->SetInteger("IdleType", 0);
                const Engine::Ref<CatModel> model = Model();
                while (WaitForAnimatorState(Kestrum::AnimationHashes::idle.Value(), model))
                    co_await Engine::NextFrame();
                pickDestination = true;
            }
        } else if (!HasPath(*navAgent)) {
            // No path means the walk is over or could not be planned; either way the member rests
            // and then picks anew.
            idle = true;
            ResetPath(false);
            // The pose is set only once the member is at rest, as it would otherwise glide while
            // sitting down.
            while (!(navAgent->Velocity() == Engine::Vector3::Zero()))
                co_await Engine::NextFrame();
            // The idle pose.
            const auto& params = FamilyMemberParams();
            // The chances are weights and need not add up to 100. With 50, 30 and 20, a draw up to
            // 50 gives type 0, up to 80 type 1, and the rest type 2, each with its own range of
            // duration.
            const float r = Engine::Random::Range(
                0.0f, params.StandartIdleChance() + params.SittingIdleChance() + params.RestIdleChance());
            int idleType = 2;
            float minimum = params.RestIdleMinimum();
            float maximum = params.RestIdleMaximum();
            if (r <= params.StandartIdleChance()) {
                idleType = 0;
                minimum = params.StandartIdleMinimum();
                maximum = params.StandartIdleMaximum();
            } else if (r <= params.StandartIdleChance() + params.SittingIdleChance()) {
                idleType = 1;
                minimum = params.SittingIdleMinimum();
                maximum = params.SittingIdleMaximum();
            }
            if (const Engine::Ref<Engine::Animator> animator = Animator())
                animator->SetInteger("IdleType", idleType);
            idleTimer = minimum + (maximum - minimum) * Engine::Random::Value();
        } else if (IsStuck()) {
            // A sideways detour round whatever blocks the way.
            const Engine::Object* cat = Player();
            const Engine::Vector3 position = Transform().Position();
            // The cross product with up lies level and at right angles to the way to the cat. With
            // no cat, or one straight above or below, it is zero, and the point is sought around
            // the member itself.
            Engine::Vector3 side = Engine::Vector3::Cross(
                (cat ? cat->Transform().Position() : position) - position, Engine::Vector3::Up());
            side = side.Magnitude() < 0.00001f ? Engine::Vector3::Zero() : side.Normalized();
            const float sign = Engine::Random::Range(-1.0f, 1.0f) < 0 ? -1.0f : 1.0f;
            // The walk space may be smaller than three obstacle values, or even zero, so the ends
            // are put in order before the draw.
            const float distance = RangeBetween(3 * obstacle, CurWalkSpace());
            // Gives the detour a full window before it can count as stuck; otherwise the old slow
            // samples would trigger a new one on the next frame.
            mySpeedMeasurements.clear();
            Engine::Vector3 point;
            if (Sample(position + side * (sign * distance), 5, 100, point))
                SetDestination(point);
        }

        if (pickDestination) {
            const Engine::Object* cat = Player();
            const Engine::Vector3 catPos = cat ? cat->Transform().Position() : Transform().Position();
            // Up to six random points around the cat are tried; if none lies near the mesh,
            // walkDestination keeps its earlier value.
            for (int tries = 0; tries < 6; ++tries) {
                Engine::Vector3 direction {Engine::Random::Range(-1.0f, 1.0f), 0, Engine::Random::Range(-1.0f, 1.0f)};
                direction = direction.Magnitude() < 0.00001f ? Engine::Vector3::Zero() : direction.Normalized();
                // The lower end leaves room for the obstacle and the member's own radius, so it
                // does not aim at the cat itself, unless the walk space is smaller still.
                const float distance = RangeBetween(obstacle + navAgent->Radius(), CurWalkSpace());
                const float sign = Engine::Random::Range(-1.0f, 1.0f);
                // A random height up or down lets the search also find mesh above or below the
                // cat's level.
                float height = Engine::Random::Range(0.0f, CurWalkSpace());
                if (sign < 0)
                    height = -height;
                Engine::Vector3 point;
                if (Sample(catPos + direction * distance + Engine::Vector3 {0, height, 0}, 5, 100, point)) {
                    walkDestination = point;
                    break;
                }
            }
            navAgent->SetAcceleration(Family().Acceleration());
            SetDestination(walkDestination);
            mySpeedMeasurements.clear();
        }

        if (HasPath(*navAgent)) {
            const auto& params = FamilyMemberParams();
            // Slows down towards the goal. With a low speed of 1, a medium of 3 and a walk
            // distance of 10, 5 left gives 2, 20 left would give 5 and is held to 3, and close to
            // the goal it nears 1.
            navAgent->SetSpeed(std::clamp(params.SpeedLow()
                    + RemainingDistance() / Family().WalkDistanceMaximum() * (params.SpeedMedium() - params.SpeedLow()),
                0.0f, params.SpeedMedium()));
            navAgent->SetAcceleration(Family().Acceleration());
        }
        co_await Engine::NextFrame();
        checkTimer -= Engine::Time::Delta();
    }
}
