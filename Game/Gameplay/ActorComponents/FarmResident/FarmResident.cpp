/*
 * Drives a farm resident that patrols its habitat, greets a nearby cat, asks for food and moves to
 * another habitat once a need is met. Spawn fills in the parameters and the need and starts
 * Walking; from there one state routine at a time runs, and each hands over to the next through
 * ChangeState. Walking and MeetingPlayer alternate and share walkingData, so an interrupted walk
 * or pause can be taken up again. SatisfyNeed pays the rewards and starts the timer that leads to
 * ChangingHabitat, which ends in a new need and a fresh walk. Residents for which IsFarmer holds
 * follow the waypoint roads, with PathIterator supplying the points one by one.
 */
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavMeshPath.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentHabitatArea.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/AnimationHashes.h"
#include "Game/Gameplay/Items/EnemyFood.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/Coin/CoinSpawner.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/FarmResidentSpawner/FarmResidentSpawner.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonusSpawner.h"
#include "Game/Gameplay/Utilities/DigZone.h"
#include "Game/Gameplay/Utilities/PathWaypoint.h"
#include "Game/Gameplay/Utilities/PatrolZone.h"
#include "Game/Kestrum/Extentions/AnimatorExt.h"
#include "Game/Kestrum/Extentions/IEnumerableExt.h"
#include "Game/Kestrum/Extentions/Vector3Ext.h"
#include "Game/Kestrum/Other/Pathfinding/Pathfinding.h"
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"
#include "Game/Kestrum/Utils/CalculationsHelpUtils.h"
#include "Game/Kestrum/Utils/NavMeshAgentUtils.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/Kestrum/Utils/QuaternionUtils.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/SkinManager.h"

namespace {

// Length of the manager's list of drawn needs. GenerateNeed appends to the list and drops the
// oldest entries beyond this count.
constexpr std::size_t lastNeedsMaximum = 30;

/// The mesh point nearest to position within 5 to 100 units, or an infinite point.
Engine::Vector3 SampleOnMesh(Engine::Vector3 position, int iterations)
{
    // The caller has to test the result with IsFinite before walking to it, as MoveToNextPos and
    // ChangingHabitat do.
    Engine::NavMeshHit hit;
    Kestrum::NavMeshUtils::SamplePositionIterative(position, hit, 5, 100, iterations, Engine::NavMesh::AllAreas);
    return hit.position;
}

bool IsFinite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Tagged(const Engine::Animator* animator, int tag)
{
    return animator && AnimatorExt::IsPlayingByTag(*animator, tag);
}

/// Playing the idle pose; a resident without a running animator counts as standing idle, so that
/// nothing waits on a pose that cannot come.
bool Idling(const Engine::Animator* animator)
{
    return !animator || !animator->IsActiveAndEnabled()
        || AnimatorExt::IsPlayingByTag(*animator, Kestrum::AnimationHashes::idle.Value());
}

/// Playing a state with the tag, or unable to play anything.
bool Reached(const Engine::Animator* animator, int tag)
{
    return !animator || !animator->IsActiveAndEnabled() || AnimatorExt::IsPlayingByTag(*animator, tag);
}

// Compares without regard to direction: waypoint1 is the end nearest to the sampled position, so
// two points on one road can name its ends in opposite order.
bool SameSegment(const FarmResident::PathIterator::PathLineSegmentPoint& a,
    const FarmResident::PathIterator::PathLineSegmentPoint& b)
{
    return (a.waypoint1 == b.waypoint1 && a.waypoint2 == b.waypoint2)
        || (a.waypoint1 == b.waypoint2 && a.waypoint2 == b.waypoint1);
}

// Tells whether two successive path points are the two ends of segment s, in either order. Both
// sides are read from waypoint transforms. Both waypoints of s must be set, which the PathIterator
// constructor checks first.
bool IsSegmentOf(Engine::Vector3 p1, Engine::Vector3 p2, const FarmResident::PathIterator::PathLineSegmentPoint& s)
{
    const Engine::Vector3 w1 = s.waypoint1->Transform().Position();
    const Engine::Vector3 w2 = s.waypoint2->Transform().Position();
    return (p1 == w1 && p2 == w2) || (p1 == w2 && p2 == w1);
}

} // namespace

void FarmResident::ExtraAnimation::Describe(Engine::TypeBuilder<ExtraAnimation>& type)
{
    type.Field("trigger", &ExtraAnimation::trigger);
    type.Field("actionTimeMinimum", &ExtraAnimation::actionTimeMinimum);
    type.Field("actionTimeMaximum", &ExtraAnimation::actionTimeMaximum);
    type.Field("isDiggingAnimation", &ExtraAnimation::isDiggingAnimation);
}

void FarmResident::Describe(Engine::TypeBuilder<FarmResident>& type)
{
    // A resident's template names the components its fields point to, wherever it is loaded.
    Engine::TypeOf<Engine::NavMeshAgent>();
    Engine::TypeOf<Engine::Animator>();
    Engine::TypeOf<Engine::BoxCollider>();
    Engine::DescribeEnum<State>("FarmResident.State",
        {{State::None, "None"}, {State::Walking, "Walking"}, {State::MeetingPlayer, "MeetingPlayer"},
            {State::ChangingHabitat, "ChangingHabitat"}});
    type.Field("meetingDistance", &FarmResident::meetingDistance);
    type.Field("playerViewAngle", &FarmResident::playerViewAngle);
    type.Field("haveMeetingAnimation", &FarmResident::haveMeetingAnimation);
    type.Field("checkMeetingPlayerFrequency", &FarmResident::checkMeetingPlayerFrequency);
    type.Field("rotationSpeed", &FarmResident::rotationSpeed);
    type.Field("idleTimeMinimum", &FarmResident::idleTimeMinimum);
    type.Field("idleTimeMaximum", &FarmResident::idleTimeMaximum);
    type.Field("extraAnimationsChance", &FarmResident::extraAnimationsChance,
        PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Field("extraAnimations", &FarmResident::extraAnimations);
    type.Field("worldFullOffset", &FarmResident::worldFullOffset);
    type.Field("worldIconOffset", &FarmResident::worldIconOffset);
    type.Field("navAgent", &FarmResident::navAgent);
    type.Field("animator", &FarmResident::animator);
    type.Field("ForceShowPanel", &FarmResident::ForceShowPanel);
    type.Property("CurState", &FarmResident::CurState, nullptr);
    type.Property("HabitatArea", &FarmResident::HabitatArea, nullptr);
    // walkingData does not exist before the first walk nor during a habitat change, so this and
    // the next property read false then.
    type.Property(
        "IsWaiting", +[](const FarmResident& self) { return self.walkingData && self.walkingData->waiting; }, nullptr);
    type.Property(
        "IsOnRoad",
        +[](const FarmResident& self) {
            return self.walkingData && self.walkingData->farmerPathIterator
                && self.walkingData->farmerPathIterator->UsePath();
        },
        nullptr);
    type.Property("IsChangeHabitatPending", &FarmResident::IsChangeHabitatPending, nullptr);
    type.Property(
        "IsPlayingExtraAnimation",
        +[](const FarmResident& self) { return self.IsPlayingTag(Kestrum::AnimationHashes::extraIdle.Value()); },
        nullptr);
    type.Property(
        "IsGreeting",
        +[](const FarmResident& self) { return self.IsPlayingTag(Kestrum::AnimationHashes::meetingPlayer.Value()); },
        nullptr);
    type.Property(
        "curNeed",
        +[](const FarmResident& self) {
            const auto data = self.FarmResidentData();
            return data ? data->curNeed : std::string();
        },
        nullptr);
}

// Builds the list on first use and keeps it. Enemy is left out because a need for a carcass is
// written as the archetype's name, not as an item name; the result is Apple, Egg, GoodMushroom,
// BadMushroom.
const std::vector<std::string>& FarmResident::ItemIds()
{
    if (_itemIds.empty()) {
        DescribeItemId();
        for (const ItemId id : {ItemId::Apple, ItemId::Egg, ItemId::GoodMushroom, ItemId::Enemy, ItemId::BadMushroom}) {
            if (id == ItemId::Enemy)
                continue;
            if (const std::string* name = Engine::TypeOf<ItemId>().EnumName(static_cast<std::int64_t>(id)))
                _itemIds.push_back(*name);
        }
    }
    return _itemIds;
}

// A need is either an item name, which can be met at any time, or the name of an enemy archetype,
// which needs a spawner that knows it and a simple variant that is edible. An empty need or an
// unknown name gives false, so a saved need that no longer fits is replaced in Spawn.
bool FarmResident::IsNeedAvailableToSatisfy(const std::string& need)
{
    if (need.empty())
        return false;
    const std::vector<std::string>& items = ItemIds();
    if (std::find(items.begin(), items.end(), need) != items.end())
        return true;
    const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance();
    if (!spawner)
        return false;
    for (const Engine::Ref<EnemyArchetype>& archetype : spawner->Archetypes()) {
        if (!archetype || archetype->name != need)
            continue;
        // An archetype without a simple variant leaves no carcass to bring.
        const Engine::Ref<EnemyScheme> simple = archetype->SimpleScheme();
        return simple && simple->Edible();
    }
    return false;
}

// Waits for the next frame before it counts, so the frame that starts the timer adds nothing. With
// a time of 1 and frames of 0.4 seconds the count goes 0.4, 0.8, 1.2 and the callback runs after
// the third frame. A time of 0 or less runs the callback without waiting for a frame.
Engine::Routine FarmResident::Timer(float time, std::function<void()> endCallback)
{
    float count = 0;
    while (count < time) {
        co_await Engine::NextFrame();
        count += Engine::Time::Delta();
    }
    if (endCallback)
        endCallback();
}

// Null for a resident without an id or while there is no manager. A non-null result therefore also
// tells the caller that the manager exists, which SatisfyNeed relies on.
std::shared_ptr<FarmResidentManager::FarmResidentData> FarmResident::FarmResidentData() const
{
    if (farmResidentParams.farmResidentId == FarmResidentId::None || !FarmResidentManager::Instance())
        return nullptr;
    return farmResidentParams.FarmResidentData();
}

// Also writes the habitat and zone ids into the record. A null area leaves the ids in the record
// as they were. The area's own side of the link is not touched here: callers pair this with
// SetInhabitant.
void FarmResident::SetHabitatArea(Engine::Ref<FarmResidentHabitatArea> value)
{
    _habitatArea = value;
    const auto data = FarmResidentData();
    if (!data || !value)
        return;
    data->curHabitatId = value->HabitatId();
    data->curZoneId = value->ZoneId();
}

// Every id other than Goat and Pig gets BootsWalkers, None included.
SuperBonus::Id FarmResident::MySuperBonus() const
{
    switch (farmResidentParams.farmResidentId) {
    case FarmResidentId::Goat:
        return SuperBonus::Id::Milk;
    case FarmResidentId::Pig:
        return SuperBonus::Id::Acorn;
    default:
        return SuperBonus::Id::BootsWalkers;
    }
}

std::shared_ptr<FarmResidentManager::SuperBonusData> FarmResident::MySuperBonusData() const
{
    const Engine::Ref<FarmResidentManager> manager = FarmResidentManager::Instance();
    if (!manager)
        return nullptr;
    for (const auto& bonus : manager->SuperBonusesData())
        if (bonus && bonus->id == MySuperBonus())
            return bonus;
    return nullptr;
}

Engine::Ref<::ProcessingSwitch> FarmResident::ProcessingSwitch()
{
    if (!_processingSwitch)
        _processingSwitch = GetComponent<::ProcessingSwitch>();
    return _processingSwitch;
}

Engine::Ref<PlayerBrain> FarmResident::Player() const { return PlayerSpawner::PlayerInstance(); }

void FarmResident::Spawn(
    const FarmResidentManager::FarmResidentParams& params, Engine::Ref<FarmResidentHabitatArea> startHabitatArea)
{
    // The lookup in ProcessingSwitch is cached, and a resident without that component skips this
    // step.
    if (const Engine::Ref<::ProcessingSwitch> processing = ProcessingSwitch()) {
        if (const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance())
            processing->maxProcessingDistance = spawner->ProcessingDistance();
        processing->UpdateProcessingState(true, true, true);
    }
    // Must come before the habitat and need steps: FarmResidentData finds the record through the
    // id in these parameters and would return the wrong record, or none, with the old ones.
    farmResidentParams = params;
    SetHabitatArea(startHabitatArea);
    if (startHabitatArea)
        startHabitatArea->SetInhabitant(Engine::Ref<FarmResident>(this));
    if (navAgent)
        navAgent->SetAngularSpeed(rotationSpeed);
    // Measured from here, so that the first frame's speed is not taken from the world origin.
    prevPos = Transform().Position();
    const auto data = FarmResidentData();
    // RemoveNeed goes first because GenerateNeed returns without a change when nothing can be
    // asked for, which would leave the outdated need in place.
    if (data && !IsNeedAvailableToSatisfy(data->curNeed)) {
        RemoveNeed();
        GenerateNeed();
    }
    // While this resident's super bonus is active it asks for nothing. Even a valid saved need is
    // dropped, and a new one is drawn when the bonus time has run out.
    if (const auto bonus = MySuperBonusData(); bonus && bonus->IsActive()) {
        RemoveNeed();
        // The callback holds a reference and tests it, as the resident may be gone when the time
        // is up.
        StartRoutine(Timer(bonus->Timer(), [self = Engine::Ref<FarmResident>(this)] {
            if (self)
                self->GenerateNeed();
        }));
    }
    ChangeState(State::Walking, Walking());
}

void FarmResident::ChangeState(State newState) { ChangeState(newState, nullptr); }

void FarmResident::ChangeState(State newState, Engine::Routine routine) { ChangeState(newState, &routine); }

// The common end of both overloads; a null routine leaves the resident in newState with no
// routine. The agent settings are put back first, since MoveToNextPos and ChangingHabitat change
// them and the new routine may set its own. Braking is off for a habitat change so that the
// resident does not slow down at each waypoint.
void FarmResident::ChangeState(State newState, Engine::Routine* routine)
{
    if (navAgent) {
        navAgent->SetAutoBraking(newState != State::ChangingHabitat);
        navAgent->SetStoppingDistance(0);
    }
    // The old routine is stopped before the new one starts, so two never steer the agent together.
    // Walking and MeetingPlayer call this from inside the routine being stopped, and for that
    // reason return right afterwards.
    curStateCor.Stop(*this);
    curState = newState;
    if (curStateCor.Start(*this, routine))
        changeStateEvent(*this);
}

bool FarmResident::HaveValidNeed() const
{
    const auto data = FarmResidentData();
    return data && IsNeedAvailableToSatisfy(data->curNeed);
}

// Clears only the need itself. The progress counters stay, and SatisfyNeed still reads
// needProgressMaximum after this call to work out the coins. The event is raised even when there
// is no record.
void FarmResident::RemoveNeed()
{
    if (const auto data = FarmResidentData())
        data->curNeed.clear();
    changeNeedEvent(*this);
}

// Draws a need from the configured ones that can be met now, stores it in the record and raises
// changeNeedEvent. Without a record, a manager or an available need nothing changes and no event
// is raised.
void FarmResident::GenerateNeed()
{
    const auto data = FarmResidentData();
    const Engine::Ref<FarmResidentManager> manager = FarmResidentManager::Instance();
    if (!data || !manager)
        return;
    std::vector<std::string> available;
    for (const std::string& need : farmResidentParams.needs)
        if (IsNeedAvailableToSatisfy(need))
            available.push_back(need);
    if (available.empty())
        return;
    // Ask for what nobody else asks for, while a choice is left.
    for (const auto& record : manager->FarmResidentsData()) {
        // The size test keeps the last candidate, even if someone holds it. With Apple, Egg and
        // GoodMushroom available and other residents asking for Apple and Egg, GoodMushroom
        // remains; a third resident asking for GoodMushroom does not remove it.
        if (!record || available.size() <= 1)
            continue;
        const auto held = std::find(available.begin(), available.end(), record->curNeed);
        if (held != available.end())
            available.erase(held);
    }
    const bool startAvailable
        = std::find(available.begin(), available.end(), farmResidentParams.startNeed) != available.end();
    data->curNeed
        = !data->startNeedUsed && startAvailable ? farmResidentParams.startNeed : IEnumerableExt::Random(available);
    // Spent by the first successful draw, even if the start need was not among the candidates
    // then.
    data->startNeedUsed = true;
    manager->lastNeeds.push_back(data->curNeed);
    while (manager->lastNeeds.size() > lastNeedsMaximum)
        manager->lastNeeds.erase(manager->lastNeeds.begin());
    data->needProgressMaximum = manager->GetNeedCount(farmResidentParams.farmResidentId);
    changeNeedEvent(*this);
}

// Matches by the same names that IsNeedAvailableToSatisfy accepts: a carcass by the name of its
// enemy archetype, other food by the name of its item id.
bool FarmResident::IsNeededFood(const Food* food) const
{
    const auto data = FarmResidentData();
    if (!food || !data || data->curNeed.empty())
        return false;
    if (food->Id() == ItemId::Enemy) {
        const auto* carcass = dynamic_cast<const EnemyFood*>(food);
        return carcass && carcass->EnemyArchetype() && carcass->EnemyArchetype()->name == data->curNeed;
    }
    const std::string* name = Engine::TypeOf<ItemId>().EnumName(static_cast<std::int64_t>(food->Id()));
    return name && *name == data->curNeed;
}

// Takes one unit of the needed food. Each unit earns experience; coins, the super bonus and the
// move to a new habitat follow when the last unit of the need is delivered. Food that is not
// needed is left alone.
void FarmResident::SatisfyNeed(Food* food)
{
    if (!IsNeededFood(food))
        return;
    const auto data = FarmResidentData();
    // Not tested for null: IsNeededFood has just found a record, and there is no record without a
    // manager.
    const Engine::Ref<FarmResidentManager> manager = FarmResidentManager::Instance();
    food->Unspawn();
    ++data->needProgressCurrent;
    updateNeedProgressEvent(*this);

    const Engine::Ref<SkinManager> skins = SkinManager::Instance();
    // Falls back to Simple without a skin manager, so the branches for the other two skins below
    // can use skins without a test of their own.
    const SkinManager::SkinId skin = skins ? skins->CurrentSkin().id : SkinManager::SkinId::Simple;
    float experience = manager->ExperiencePerNeedUnit();
    if (skin == SkinManager::SkinId::Russian)
        experience
            += Kestrum::CalculationsHelpUtils::CalculateProp(experience, skins->RussianFarmResidentExpBonus(), 100);
    if (const Engine::Ref<PlayerManager> player = PlayerManager::Instance())
        player->AddExperience(experience);

    // An unfinished need stays open. With a maximum of 3, the first two units stop here and the
    // third goes on to the payout.
    if (data->needProgressCurrent < data->needProgressMaximum)
        return;
    // With the need cleared, CheckMeetingPlayer turns false, so a resident that is greeting goes
    // back to Walking at its next check.
    RemoveNeed();
    data->needProgressCurrent = 0;

    // A need of 3 units at 5 coins is worth 15. The completed needs count up in
    // helpProgressCurrent until it reaches the maximum, and from the next one on the multiplier
    // applies, with the fraction cut off: 1.5 gives 22 instead of 22.5. The Burmilla factor comes
    // last, so a factor of 2 makes that 44.
    int coins = data->needProgressMaximum * manager->CoinsPerNeedUnit();
    if (data->helpProgressCurrent >= manager->HelpProgressMaximum())
        coins = static_cast<int>(manager->ProgressMaximumCoinsMulty() * static_cast<float>(coins));
    else
        ++data->helpProgressCurrent;
    if (skin == SkinManager::SkinId::Burmilla)
        coins *= skins->BurmillaFarmResidentCoinsMultBonus();

    const Engine::Vector3 position = Transform().Position();
    const Engine::Ref<PlayerBrain> cat = Player();
    // Points from the cat to the resident, so coins and bonus are sent away from the cat; without
    // a cat the resident's own forward direction serves.
    const Engine::Vector3 direction = cat ? position - cat->Transform().Position() : Transform().Forward();
    if (const Engine::Ref<CoinSpawner> coinSpawner = CoinSpawner::Instance())
        coinSpawner->DropCoins(position, direction, coins, 180);
    const auto bonus = MySuperBonusData();
    if (bonus && !bonus->IsPermanent())
        if (const Engine::Ref<SuperBonusSpawner> bonusSpawner = SuperBonusSpawner::Instance())
            bonusSpawner->Spawn(MySuperBonus(), position, direction);
    StartChangeHabitatTimer();
}

// Starts the pause before the move. A pause already running is kept and not restarted, and a pause
// of 0 or less starts the move at once.
void FarmResident::StartChangeHabitatTimer()
{
    if (changeHabitatTimerCor)
        return;
    const float pause = FarmResidentManager::Instance()->PauseBetweenChangeHabitat();
    if (pause <= 0) {
        OnChangeHabitatTimerEnd();
        return;
    }
    changeHabitatTimerCor = StartRoutine(Timer(pause, [self = Engine::Ref<FarmResident>(this)] {
        if (self)
            self->OnChangeHabitatTimerEnd();
    }));
}

void FarmResident::OnChangeHabitatTimerEnd()
{
    // Emptied first, as a set handle makes StartChangeHabitatTimer return; otherwise the resident
    // could move just once.
    changeHabitatTimerCor = {};
    // Has to precede the reset, because it reads the extra animation from walkingData.
    StopExtraAnimation();
    // Makes the next Walking start afresh with a goal in the new habitat instead of resuming the
    // old one. A suspended Walking routine still points into this data, so ChangeState must stop
    // it before it can run again.
    walkingData.reset();
    ChangeState(State::ChangingHabitat, ChangingHabitat());
}

// The condition for staying in a meeting: a need that can be met and a cat nearer than
// meetingDistance. It compares squares to avoid a root, and height counts in the distance.
bool FarmResident::CheckMeetingPlayer() const
{
    const Engine::Ref<PlayerBrain> cat = Player();
    if (!cat || !HaveValidNeed())
        return false;
    return Engine::Vector3::SqrDistance(cat->Transform().Position(), Transform().Position())
        < meetingDistance * meetingDistance;
}

bool FarmResident::CheckLookingPlayer() const
{
    const Engine::Ref<PlayerBrain> cat = Player();
    if (!cat)
        return false;
    Engine::Vector3 forward = cat->Transform().Forward();
    Engine::Vector3 toResident = Transform().Position() - cat->Transform().Position();
    forward.y = 0;
    toResident.y = 0;
    // A cat standing on the resident's spot gives no direction to measure, so it counts as
    // looking.
    if (forward.Magnitude() * toResident.Magnitude() < 1e-15f)
        return true;
    // The view angle is the full cone, so 90 allows 45 degrees to either side of the cat's forward
    // direction.
    return Engine::Vector3::Angle(forward, toResident) <= playerViewAngle / 2;
}

// Starting a meeting asks for more than keeping one: the cat must also look at the resident and be
// out of combat. MeetingPlayer tests CheckMeetingPlayer alone, so a cat that turns its head does
// not break off the greeting.
bool FarmResident::MeetingEntryHolds() const
{
    const Engine::Ref<PlayerBrain> cat = Player();
    if (!cat || !CheckMeetingPlayer() || !CheckLookingPlayer())
        return false;
    const Engine::Ref<PlayerCombat> combat = cat->PlayerCombat();
    return !combat || !combat->InCombat();
}

bool FarmResident::HasPath() const { return navAgent && Kestrum::NavMeshAgentUtils::HasPath(*navAgent); }

// Leaves the agent stopped, so a later walk has to lift the stop again; SetDestination does so. An
// agent that is missing or off the mesh is left untouched.
void FarmResident::ResetPath(bool instantResetVelocity)
{
    if (!navAgent || !navAgent->IsOnNavMesh())
        return;
    if (instantResetVelocity)
        navAgent->SetVelocity(Engine::Vector3::Zero());
    navAgent->ResetPath();
    navAgent->SetAutoBraking(true);
    navAgent->SetIsStopped(true);
}

// Computes the path here with the agent's own area mask and hands it over complete. Without an
// agent on the mesh nothing happens, and the walk then counts as finished because HasPath is
// false.
void FarmResident::SetDestination(Engine::Vector3 destination)
{
    if (!navAgent || !navAgent->IsOnNavMesh())
        return;
    Engine::NavMeshPath path;
    Engine::NavMesh::CalculatePath(Transform().Position(), destination, navAgent->AreaMask(), path);
    navAgent->SetIsStopped(false);
    navAgent->SetPath(path);
}

void FarmResident::StopExtraAnimation()
{
    // The exit trigger is set only while the extra animation is playing, so that none is left
    // pending to cut short the next one. Tagged is false for a null animator, which covers the
    // call below.
    if (walkingData && walkingData->extraAnimation
        && Tagged(animator.Get(), Kestrum::AnimationHashes::extraIdle.Value()))
        animator->SetTrigger("ExitExtraAnimation");
}

bool FarmResident::IsPlayingTag(int tag) const { return Tagged(animator.Get(), tag); }

bool FarmResident::IsPlayingNextTag(int tag) const
{
    return animator && AnimatorExt::IsPlayingNextByTag(*animator, tag);
}

// Turns by one frame's share of rotationSpeed, in a loop run by the caller. It returns true once
// no turn was needed, so the result comes on the call after the last real turn.
bool FarmResident::TurnToward(Engine::Vector3 direction)
{
    const Engine::Quaternion turn = Kestrum::QuaternionUtils::GetRotation(
        Transform().Forward(), direction, rotationSpeed * Engine::Time::Delta());
    Transform().SetRotation(turn * Transform().Rotation());
    return turn == Engine::Quaternion::Identity();
}

// Picks the next goal and what to do on arrival. Needs walkingData to exist. On return the
// resident is either on its way to data.destination or, with no reachable goal, waiting.
void FarmResident::MoveToNextPos()
{
    WalkingData& data = *walkingData;
    const Engine::Ref<FarmResidentHabitatArea> habitat = _habitatArea;
    // Drawn before the goal, since a digging animation sends the resident to a dig zone instead of
    // a patrol zone. A chance of 25 is met by a draw of 25 or less.
    data.extraAnimationAfterReachPath = Engine::Random::Range(0.0f, 100.0f) <= extraAnimationsChance;
    data.extraAnimation.reset();
    if (data.extraAnimationAfterReachPath) {
        const bool haveDigZones = habitat && !habitat->DigZones().empty();
        std::vector<ExtraAnimation> candidates;
        // Digging animations are candidates only where the habitat has dig zones, so the draw of a
        // dig zone below has something to choose from.
        for (const ExtraAnimation& animation : extraAnimations)
            if (haveDigZones || !animation.isDiggingAnimation)
                candidates.push_back(animation);
        if (candidates.empty())
            data.extraAnimationAfterReachPath = false;
        else
            data.extraAnimation = IEnumerableExt::Random(candidates);
    }

    data.farmerPathIterator.reset();
    data.farmerDigPoint = {};
    // The fallback for a resident without a habitat or patrol zones: its goal is the place where
    // it stands.
    Engine::Vector3 goal = Transform().Position();
    if (habitat && data.DestinationIsDiggingPos()) {
        const Engine::Ref<DigZone> digZone = IEnumerableExt::Random(habitat->DigZones());
        // A dig zone without spots gives the farmer a point of its own.
        if (IsFarmer() && digZone->HaveFarmerDigPoints()) {
            // Kept after the goal is taken from it, because Walking turns the farmer to this
            // spot's forward direction on arrival.
            data.farmerDigPoint = digZone->GetRandomFarmerDigPoint();
            goal = data.farmerDigPoint->Position();
        } else {
            goal = digZone->GetRandomPoint();
        }
    } else if (habitat && !habitat->PatrolZones().empty()) {
        goal = IEnumerableExt::Random(habitat->PatrolZones())->GetRandomPoint();
    }

    const Engine::Vector3 sampled = SampleOnMesh(goal, 5);
    if (!IsFinite(sampled)) {
        // Nowhere to walk: pause here and draw another goal afterwards.
        ResetPath(true);
        data.extraAnimation.reset();
        data.extraAnimationAfterReachPath = false;
        data.farmerDigPoint = {};
        data.waiting = true;
        data.curWaitStartTime = Engine::Time::GameTime();
        data.curWaitDuration = Engine::Random::Range(idleTimeMinimum, idleTimeMaximum);
        return;
    }
    data.destination = sampled;
    if (IsFarmer()) {
        PathIterator iterator(Transform().Position(), sampled);
        if (iterator.IsValid()) {
            data.farmerPathIterator.emplace(std::move(iterator));
            // The first point is the farmer's own position, so this first leg ends almost at once
            // and Walking then asks the iterator for the next point.
            data.destination = data.farmerPathIterator->Current();
            if (navAgent) {
                // Without braking, and with a leg counted as done one radius early, the farmer
                // passes the waypoints without halting. Walking restores both settings for the
                // last element.
                navAgent->SetAutoBraking(false);
                navAgent->SetStoppingDistance(navAgent->Radius());
            }
        }
    }
    // The destination is kept in the data as well, so that a walk cut off by a greeting can be
    // resumed with it.
    SetDestination(data.destination);
    data.waiting = false;
}

// Has three ways in: a fresh start without walkingData, a pause to take up again, and a walk to go
// on with. The loop then alternates between walking and waiting until a meeting begins or
// ChangeState stops the routine.
Engine::Routine FarmResident::Walking()
{
    Engine::Animator* anim = animator.Get();
    const int extraIdleTag = Kestrum::AnimationHashes::extraIdle.Value();
    if (!walkingData) {
        walkingData = std::make_unique<WalkingData>();
        walkingData->destination = Transform().Position();
        walkingData->curWaitStartTime = Engine::Time::GameTime();
        walkingData->extraAnimationForward = Transform().Forward();
        MoveToNextPos();
    } else if (walkingData->waiting) {
        // The wait's start time is not renewed, so time spent greeting counts towards the pause. A
        // pause of 10 seconds begun at 100 and resumed at 112 is over on the first pass that finds
        // no meeting.
        ResetPath(true);
        if (walkingData->extraAnimation) {
            // The greeting turned the resident to the cat, so it first turns back to the direction
            // in which it was working.
            while (!TurnToward(walkingData->extraAnimationForward))
                co_await Engine::NextFrame();
            if (anim) {
                anim->SetTrigger(walkingData->extraAnimation->trigger);
                co_await Engine::WaitUntil([anim, extraIdleTag] { return Reached(anim, extraIdleTag); });
            }
        }
    } else {
        SetDestination(walkingData->destination);
    }
    // Makes the first pass test for the cat at once.
    checkMeetingPlayerTimer = 0;

    while (true) {
        // A pass can last many frames, as it waits for poses and turns. Measuring it by game time
        // keeps the meeting check on schedule, where a single frame's delta would count too
        // little.
        const float passStart = Engine::Time::GameTime();
        if (checkMeetingPlayerTimer <= 0) {
            checkMeetingPlayerTimer = checkMeetingPlayerFrequency;
            if (MeetingEntryHolds()) {
                ResetPath(true);
                // Work that was only just asked for is called off or let begin, so that it can be
                // ended: the greeting is never left waiting behind it.
                if (anim && walkingData->extraAnimation)
                    anim->ResetTrigger(walkingData->extraAnimation->trigger);
                if (IsPlayingNextTag(extraIdleTag))
                    co_await Engine::WaitUntil([anim, extraIdleTag] { return Reached(anim, extraIdleTag); });
                if (IsPlayingTag(extraIdleTag)) {
                    StopExtraAnimation();
                    co_await Engine::WaitUntil([anim] { return Idling(anim); });
                }
                ChangeState(State::MeetingPlayer, MeetingPlayer());
                co_return;
            }
        }
        WalkingData* data = walkingData.get();
        if (data->waiting) {
            if (Engine::Time::GameTime() - data->curWaitStartTime >= data->curWaitDuration) {
                // Order matters: StopExtraAnimation needs the stored animation, and the wait for
                // the idle pose keeps the resident from setting off while still in its working
                // pose.
                StopExtraAnimation();
                data->extraAnimation.reset();
                co_await Engine::WaitUntil([anim] { return Idling(anim); });
                MoveToNextPos();
            }
        } else if (HasPath()) {
            navAgent->SetIsStopped(false);
        } else if (data->farmerPathIterator && data->farmerPathIterator->MoveNext()) {
            data->destination = data->farmerPathIterator->Current();
            SetDestination(data->destination);
            if (data->farmerPathIterator->IsLastElement() && navAgent) {
                navAgent->SetAutoBraking(true);
                navAgent->SetStoppingDistance(0);
            }
        } else {
            ResetPath(true);
            data->waiting = true;
            // Taken before the turn below, so turning is part of the pause.
            data->curWaitStartTime = Engine::Time::GameTime();
            if (data->farmerDigPoint) {
                Engine::Vector3 facing = data->farmerDigPoint->Forward();
                facing.y = 0;
                while (!TurnToward(facing))
                    co_await Engine::NextFrame();
            }
            if (data->extraAnimationAfterReachPath && data->extraAnimation) {
                data->curWaitDuration = Engine::Random::Range(
                    data->extraAnimation->actionTimeMinimum, data->extraAnimation->actionTimeMaximum);
                // Recorded after the turn, so that a resident coming back from a greeting can face
                // its work again.
                data->extraAnimationForward = Transform().Forward();
                if (anim)
                    anim->SetTrigger(data->extraAnimation->trigger);
            } else {
                data->curWaitDuration = Engine::Random::Range(idleTimeMinimum, idleTimeMaximum);
            }
        }
        co_await Engine::NextFrame();
        checkMeetingPlayerTimer -= Engine::Time::GameTime() - passStart;
    }
}

// Stands still, keeps turning to the cat and greets it, until CheckMeetingPlayer fails; that is
// tested every checkMeetingPlayerFrequency seconds. The way back is Walking, which finds
// walkingData as it was left.
Engine::Routine FarmResident::MeetingPlayer()
{
    Engine::Animator* anim = animator.Get();
    const int meetingTag = Kestrum::AnimationHashes::meetingPlayer.Value();
    checkMeetingPlayerTimer = 0;
    ResetPath(true);
    while (true) {
        if (checkMeetingPlayerTimer <= 0) {
            checkMeetingPlayerTimer = checkMeetingPlayerFrequency;
            if (!CheckMeetingPlayer()) {
                if (haveMeetingAnimation && anim)
                    anim->SetBool("MeetPlayer", false);
                // The idle pose alone is not enough: a resident just blending into its greeting
                // still plays idle, so the next state must not be the greeting either.
                co_await Engine::WaitUntil([anim, meetingTag] {
                    return Idling(anim) && !(anim && AnimatorExt::IsPlayingNextByTag(*anim, meetingTag));
                });
                ChangeState(State::Walking, Walking());
                co_return;
            }
        }
        const Engine::Vector3 velocity = navAgent ? navAgent->Velocity() : Engine::Vector3::Zero();
        // Turning waits until the agent has come to rest.
        const bool still
            = std::fabs(velocity.x) < 1e-5f && std::fabs(velocity.y) < 1e-5f && std::fabs(velocity.z) < 1e-5f;
        const Engine::Ref<PlayerBrain> cat = Player();
        if (still && cat) {
            Engine::Vector3 toCat = cat->Transform().Position() - Transform().Position();
            toCat.y = 0;
            // The greeting starts only when the resident faces the cat, and the flag is set once.
            // If the cat walks round it, the resident goes on turning with the flag still set.
            if (TurnToward(toCat) && haveMeetingAnimation && anim && !anim->GetBool("MeetPlayer"))
                anim->SetBool("MeetPlayer", true);
        }
        co_await Engine::NextFrame();
        // One delta is enough here, as the loop waits exactly one frame per pass.
        checkMeetingPlayerTimer -= Engine::Time::Delta();
    }
}

// Moves the resident to another habitat, along the stored route if there is one, then arranges the
// next need and returns to Walking. Without a route the first goal of Walking leads it into the
// new area.
Engine::Routine FarmResident::ChangingHabitat()
{
    const Engine::Ref<FarmResidentSpawner> spawner = FarmResidentSpawner::Instance();
    const Engine::Ref<FarmResidentHabitatArea> oldHabitat = _habitatArea;
    const Engine::Ref<FarmResidentHabitatArea> newHabitat
        = spawner ? spawner->GetNewHabitat(farmResidentParams.farmResidentId) : Engine::Ref<FarmResidentHabitatArea> {};
    // With every allowed habitat taken the resident stays where it is and forms its next need there.
    if (newHabitat && oldHabitat) {
        std::vector<Engine::Ref<PathWaypoint>> route;
        if (const FarmResidentHabitatArea::MigratePath* found = oldHabitat->GetMigratePath(*newHabitat))
            route = found->waypoints;
        // Both areas are updated before the walk begins, so the old one is free and the new one
        // occupied for its whole length.
        oldHabitat->SetInhabitant({});
        SetHabitatArea(newHabitat);
        newHabitat->SetInhabitant(Engine::Ref<FarmResident>(this));

        if (!route.empty() && navAgent) {
            std::size_t first = 0;
            const Engine::Vector3 here = Transform().Position();
            // Skips the beginning of the route as long as the following waypoint is nearer. With
            // squared distances of 50, 20 and 35 it starts at the second one.
            while (first + 1 < route.size()
                && Engine::Vector3::SqrDistance(route[first + 1]->Transform().Position(), here)
                    < Engine::Vector3::SqrDistance(route[first]->Transform().Position(), here))
                ++first;
            navAgent->SetStoppingDistance(navAgent->Radius());
            navAgent->SetIsStopped(false);
            for (std::size_t i = first; i < route.size(); ++i) {
                const Engine::Ref<PathWaypoint>& waypoint = route[i];
                const Engine::Vector3 point = SampleOnMesh(waypoint->Transform().Position(), 8);
                if (!IsFinite(point)) {
                    Engine::Log::Error(
                        "Can't hit navMesh from - " + waypoint->Object().Name() + ". Maybe navMesh not built");
                    co_return;
                }
                SetDestination(point);
                // Gives the agent a frame with the new path before HasPath is asked whether the
                // leg is done.
                co_await Engine::NextFrame();
                while (HasPath())
                    co_await Engine::NextFrame();
            }
            navAgent->SetStoppingDistance(0);
        }
    } else if (newHabitat) {
        SetHabitatArea(newHabitat);
        newHabitat->SetInhabitant(Engine::Ref<FarmResident>(this));
    }

    // As in Spawn, an active super bonus delays the next need until its time has run out. The
    // resident starts walking meanwhile and, having no need, does not greet the cat.
    if (const auto bonus = MySuperBonusData(); bonus && bonus->IsActive())
        StartRoutine(Timer(bonus->Timer(), [self = Engine::Ref<FarmResident>(this)] {
            if (self)
                self->GenerateNeed();
        }));
    else
        GenerateNeed();
    ChangeState(State::Walking, Walking());
}

void FarmResident::OnFrame()
{
    const float delta = Engine::Time::Delta();
    // A frame without elapsed time would divide by zero below. prevPos is kept too, so the
    // distance is measured over the next real frame.
    if (delta == 0)
        return;
    const Engine::Vector3 position = Transform().Position();
    if (animator) {
        // Measures the real movement rather than the agent's wish: 0.1 units in 0.05 seconds are 2
        // units per second, which at an agent speed of 4 gives 0.5. An agent without speed, or
        // none, is replaced by 1.
        const float speed = navAgent && navAgent->Speed() > 0 ? navAgent->Speed() : 1;
        animator->SetFloat("normalizedSpeed", Engine::Vector3::Distance(position, prevPos) / delta / speed);
    }
    prevPos = position;
}

// Plans a walk by road: from the start to the nearest point of its road, along the waypoints, to
// the road point nearest to the goal, then to the goal. Callers must check IsValid, which is how a
// missing connection is reported.
FarmResident::PathIterator::PathIterator(Engine::Vector3 startPosition_, Engine::Vector3 endPosition_)
    : startPosition(startPosition_)
    , endPosition(endPosition_)
{
    startSegmentPoint = GetNearestPathPoint(startPosition);
    endSegmentPoint = GetNearestPathPoint(endPosition);
    // No roads, or a lone waypoint: the farmer walks straight to the goal.
    if (!startSegmentPoint.waypoint2 || !endSegmentPoint.waypoint2) {
        valid = false;
        return;
    }
    // Start and goal lie beside the same road, so the farmer goes straight from one road point to
    // the other with no waypoint between.
    if (SameSegment(startSegmentPoint, endSegmentPoint)) {
        usePath = false;
        return;
    }
    const auto found
        = Kestrum::Pathfinding::FindPath<PathWaypoint>(*startSegmentPoint.waypoint1, *endSegmentPoint.waypoint1);
    if (!found) {
        valid = false;
        return;
    }
    for (const PathWaypoint* waypoint : *found)
        path.push_back(waypoint->Transform().Position());
    // A single waypoint means both roads meet there; it is neither skipped nor compared.
    if (path.size() < 2)
        return;
    // The path begins at waypoint1, but the farmer joins the road between waypoint1 and waypoint2.
    // If the path runs over that same road, going to its first waypoint would be a step back, so
    // it is left out. The last waypoint is left out for the same reason.
    if (IsSegmentOf(path[0], path[1], startSegmentPoint))
        useFirstWaypoint = false;
    if (IsSegmentOf(path[path.size() - 2], path[path.size() - 1], endSegmentPoint))
        useLastWaypoint = false;
}

// Finds the waypoint nearest to the position, then the nearest point on the roads that leave it;
// roads not touching that waypoint are not considered. waypoint2 is set only if a road was found,
// and the constructor uses that as its test.
FarmResident::PathIterator::PathLineSegmentPoint FarmResident::PathIterator::GetNearestPathPoint(
    Engine::Vector3 sourcePosition)
{
    PathLineSegmentPoint result;
    result.point = sourcePosition;
    PathWaypoint* nearest = nullptr;
    float best = 0;
    for (const Engine::Ref<PathWaypoint>& waypoint : PathWaypoint::Instances()) {
        if (!waypoint)
            continue;
        const float distance = Engine::Vector3::SqrDistance(waypoint->Transform().Position(), sourcePosition);
        if (!nearest || distance < best) {
            nearest = waypoint.Get();
            best = distance;
        }
    }
    if (!nearest)
        return result;
    result.waypoint1 = nearest;
    bool found = false;
    float bestSegment = 0;
    for (Kestrum::Pathfinding::IPathNode* node : nearest->Neighbors()) {
        auto* neighbor = dynamic_cast<PathWaypoint*>(node);
        if (!neighbor)
            continue;
        const Engine::Vector3 point = Vector3Ext::ProjectOnLineSegment(
            sourcePosition, nearest->Transform().Position(), neighbor->Transform().Position());
        const float distance = Engine::Vector3::SqrDistance(point, sourcePosition);
        // Strictly nearer only, so the first of equals stays, as a stable sort would keep it.
        if (!found || distance < bestSegment) {
            found = true;
            bestSegment = distance;
            result.point = point;
            result.waypoint2 = neighbor;
        }
    }
    return result;
}

// For a path of four points the last used index is 3, or 2 when the final waypoint is skipped.
int FarmResident::PathIterator::LastUsedPathIndex() const
{
    const int last = static_cast<int>(path.size()) - 1;
    return useLastWaypoint ? last : last - 1;
}

bool FarmResident::PathIterator::PathPassed() const { return !usePath || curPathIndex > LastUsedPathIndex(); }

// Gives the point for the current stage without moving on. The stages follow in a fixed order,
// start, start road point, waypoints, end road point, end, and the flags set by MoveNext tell
// which are done.
Engine::Vector3 FarmResident::PathIterator::Current() const
{
    if (!startPositionPassed)
        return startPosition;
    if (!startSegmentPointPassed)
        return startSegmentPoint.point;
    if (usePath && !PathPassed())
        return path[static_cast<std::size_t>(curPathIndex)];
    if (!endSegmentPointPassed)
        return endSegmentPoint.point;
    return endPosition;
}

bool FarmResident::PathIterator::MoveNext()
{
    if (!startPositionPassed) {
        startPositionPassed = true;
        return true;
    }
    if (!startSegmentPointPassed) {
        startSegmentPointPassed = true;
        // Index 1 leaves out the first waypoint when the constructor found it to be a step back.
        curPathIndex = useFirstWaypoint ? 0 : 1;
        return true;
    }
    if (usePath && !PathPassed()) {
        const int last = static_cast<int>(path.size()) - 1;
        // With points A, B, C, D and both ends skipped, the index starts at 1 for B, goes to 2 for
        // C and then jumps over D to 4. PathPassed then holds, and Current moves on to the end
        // road point.
        curPathIndex += !useLastWaypoint && curPathIndex + 1 == last ? 2 : 1;
        return true;
    }
    if (!endSegmentPointPassed) {
        endSegmentPointPassed = true;
        return true;
    }
    // This last step still returns true while Current stays at the end position; the call after it
    // returns false, and Walking begins its pause.
    if (!endPositionPassed) {
        endPositionPassed = true;
        return true;
    }
    return false;
}
