// The cat's family: the roster, the making of members and the orders to them. The follow slots,
// the attack target and the shared satiety live in PlayerFamilyController.*.cpp beside this file.

#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCatSkinner.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Kestrum/Input.h"
#include "Game/System/Managers/PlayerManager.h"
#include "Game/System/Managers/Save/SaveManager.h"

void PlayerFamilyController::Describe(Engine::TypeBuilder<PlayerFamilyController>& type)
{
    type.Field("familyMemberTemplate", &PlayerFamilyController::familyMemberTemplate);
    type.Field("followerPos1", &PlayerFamilyController::followerPos1);
    type.Field("followerPos2", &PlayerFamilyController::followerPos2);
    type.Field("followerInvisibilityPos1", &PlayerFamilyController::followerInvisibilityPos1);
    type.Field("followerInvisibilityPos2", &PlayerFamilyController::followerInvisibilityPos2);
    type.Field("followerPursiutPos1", &PlayerFamilyController::followerPursiutPos1);
    type.Field("followerPursuitPos2", &PlayerFamilyController::followerPursuitPos2);
    type.Field("sleepPos1", &PlayerFamilyController::sleepPos1);
    type.Field("sleepPos2", &PlayerFamilyController::sleepPos2);
    // Counts list entries, so an entry whose reference has become empty is still included,
    // although the loops over the roster skip it.
    type.Property(
        "FamilyMembersCount",
        [](const PlayerFamilyController& family) { return static_cast<int>(family.familyMemberControllers.size()); },
        nullptr);
    type.Property("FamilyAttackTarget", &PlayerFamilyController::FamilyAttackTarget, nullptr);
    type.Property(
        "PursuersCount", [](const PlayerFamilyController& family) { return static_cast<int>(family.pursuers.size()); },
        nullptr);
    type.Property("CanEat", &PlayerFamilyController::CanEat, nullptr);
    type.Property("CanMakeSpouse", &PlayerFamilyController::CanMakeSpouse, nullptr);
    type.Property("CanMakeChild", &PlayerFamilyController::CanMakeChild, nullptr);
    type.Property("FamilyCanSleep", &PlayerFamilyController::FamilyCanSleep, nullptr);
    type.Operation("TestMakeSpouse", &PlayerFamilyController::TestMakeSpouse);
    type.Operation("TestMakeChild", &PlayerFamilyController::TestMakeChild);
}

// Looks the cat up afresh on each call instead of keeping a reference, so the result is empty
// while there is no cat and callers must test it. The leading :: is needed because inside this
// class the plain name means the method, not the class it returns.
Engine::Ref<::PlayerCombat> PlayerFamilyController::PlayerCombat()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player ? player->PlayerCombat() : Engine::Ref<::PlayerCombat>();
}

Engine::Ref<::PlayerMovement> PlayerFamilyController::PlayerMovement()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player ? player->PlayerMovement() : Engine::Ref<::PlayerMovement>();
}

Engine::Ref<::PlayerEating> PlayerFamilyController::PlayerEating()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player ? player->PlayerEating() : Engine::Ref<::PlayerEating>();
}

// The guard makes a second call harmless; without it the input handlers would be added twice.
// Follow slots, satiety and attack are set up before SpawnFamily, because spawning registers each
// member with the slots and the satiety.
void PlayerFamilyController::Initialize()
{
    if (initialized)
        return;
    initialized = true;
    InitializeFollowPositions();
    InitializeSatiety();
    InitializeAttack();
    Kestrum::Input::makeChildPressedEvent.Add(this, &PlayerFamilyController::OnMakeChildPressed);
    Kestrum::Input::makeSpousePressedEvent.Add(this, &PlayerFamilyController::OnMakeSpousePressedEvent);
    sleepLocalPositions.clear();
    const Engine::Vector3 first = sleepPos1 ? sleepPos1->LocalPosition() : Engine::Vector3::Zero();
    const Engine::Vector3 second = sleepPos2 ? sleepPos2->LocalPosition() : Engine::Vector3::Zero();
    // Two configured points give four places: both points, then the mirror image of each on the
    // cat's other side. An unset point becomes the cat's own origin, whose mirror image is the
    // same spot, so PairNearest later counts those two as one place.
    sleepLocalPositions = {first, second, MirrorPosByForward(first), MirrorPosByForward(second)};
    SpawnFamily(true);
}

void PlayerFamilyController::OnFrame()
{
    const float delta = Engine::Time::Delta();
    // With a zero delta no game time has passed, so slots, target and satiety all stay as they are
    // for that frame.
    if (!initialized || delta == 0)
        return;
    if (isFamilyPositionsInitialized)
        DistributeFollowPositions();
    UpdateAttack(delta);
    UpdateSatiety(delta);
}

// Undoes the subscriptions, those made in Initialize included. The events outlive this component,
// so a handler left on them would stay bound to a destroyed object. A new subscription needs its
// matching removal here.
void PlayerFamilyController::OnDestroy()
{
    TearDownAttack();
    Kestrum::Input::makeChildPressedEvent.Remove(this, &PlayerFamilyController::OnMakeChildPressed);
    Kestrum::Input::makeSpousePressedEvent.Remove(this, &PlayerFamilyController::OnMakeSpousePressedEvent);
    TearDownSatiety();
    ::PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Remove(
        this, &PlayerFamilyController::OnSwitchInvisibility);
}

// Can be called after any change of the family, since records that already have a member are
// passed over. A member is recognised by the identity of its record, not by name, so two children
// with the same name still get a body each.
void PlayerFamilyController::SpawnFamily(bool spawnInFolowingPos)
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family)
        return;
    // By index: a member's set-up may not change the roster, but the list is the manager's.
    for (std::size_t i = 0; i < family->family.size(); ++i) {
        // A copy of the shared pointer keeps the record alive and the variable valid even if the
        // manager's list is reallocated while the member is being made.
        const std::shared_ptr<FamilyManager::FamilyMemberData> record = family->family[i];
        if (!record)
            continue;
        const bool spawned = std::any_of(familyMemberControllers.begin(), familyMemberControllers.end(),
            [&record](const Engine::Ref<FamilyMemberController>& member) {
                return member && member->familyMemberData == record;
            });
        if (spawned)
            continue;
        // Stops the whole pass rather than skipping one record, because each later record would
        // need the same template. Members made before this point stay.
        if (!familyMemberTemplate) {
            Engine::Log::Error("The cat's family has no member template");
            return;
        }
        // A new member starts at the cat's own position and rotation, under the spawner's parent
        // for spawned objects, or under no parent when there is no spawner.
        const Engine::Transform& cat = Transform();
        const Engine::Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
        Engine::Transform* parent = spawner ? spawner->SpawnedObjsParent().Get() : nullptr;
        const Engine::Ref<Engine::Object> copy
            = Engine::Instantiate(*familyMemberTemplate, cat.Position(), cat.Rotation(), parent);
        const Engine::Ref<FamilyMemberController> member
            = copy ? copy->GetComponent<FamilyMemberController>() : Engine::Ref<FamilyMemberController>();
        if (!member) {
            Engine::Log::Error("The family member template has no FamilyMemberController");
            Engine::Destroy(copy);
            return;
        }
        // The record is what the test above recognises a member by, so it must be set before the
        // next call of SpawnFamily, or the same record would get a second body.
        member->familyMemberData = record;
        member->spawnInFolowingPos = spawnInFolowingPos;
        // Appending in list order keeps member i beside family[i], which OnLoadEnd relies on when
        // it hands out records by index. That pairing holds only while the list has no null
        // records and neither list is reordered.
        familyMemberControllers.push_back(member);
        RegisterFollower(member);
        RegisterSatiety(member);
    }
}

bool PlayerFamilyController::CanMakeSpouse() const
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    const Engine::Ref<SpouseSpawner> spawner = SpouseSpawner::Instance();
    if (!family || !player || !spawner || !spawner->PotentialSpouse())
        return false;
    // The level test is inclusive: if the need is 5, a cat of level 5 passes. The candidate was
    // tested for null above, before it is asked whether the cat is near.
    return player->Level() >= family->SpouseLevelNeed() && spawner->PotentialSpouse()->IsPlayerNear()
        && !family->HaveSpouse() && !player->isSleeping;
}

void PlayerFamilyController::OnMakeSpousePressedEvent(const std::string& spouseName)
{
    if (CanMakeSpouse())
        MakeSpouse(spouseName);
}

namespace {

// Any value other than Male gives Male.
FamilyManager::GenderType Opposite(FamilyManager::GenderType gender)
{
    return gender == FamilyManager::GenderType::Male ? FamilyManager::GenderType::Female
                                                     : FamilyManager::GenderType::Male;
}

// A new record begins with no experience and with thirst at the family maximum. The FamilyManager
// is used without a test, so the caller must have made sure that it exists.
std::shared_ptr<FamilyManager::FamilyMemberData> NewRecord(
    const std::string& name, FamilyManager::FamilyMemberRole role, FamilyManager::GenderType gender)
{
    auto record = std::make_shared<FamilyManager::FamilyMemberData>();
    record->name = name;
    record->role = role;
    record->genderType = gender;
    record->experience = 0;
    record->thirst = FamilyManager::Instance()->ThirstMaximum();
    return record;
}

} // namespace

void PlayerFamilyController::MakeSpouse(const std::string& spouseName)
{
    // Tested again because this method is public and can be reached without the input handler. A
    // pass also proves that the PlayerManager and FamilyManager used below exist.
    if (!CanMakeSpouse())
        return;
    AddFamilyMember(
        NewRecord(spouseName, FamilyManager::FamilyMemberRole::Spouse, Opposite(PlayerManager::Instance()->gender)));
}

bool PlayerFamilyController::CanMakeChild() const
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    if (!family || !player)
        return false;
    if (!family->HaveSpouse() || player->Level() < family->ChildLevelNeed() || player->isSleeping)
        return false;
    const auto childs = family->Childs();
    if (static_cast<int>(childs.size()) >= family->MaxChilds())
        return false;
    // One child still growing blocks the next. With room for three, two children at
    // ThirdStageChild allow another, but if either is at SecondStageChild the answer is false.
    // Without children the loop has nothing to reject.
    for (const auto& child : childs)
        if (child->role != FamilyManager::FamilyMemberRole::ThirdStageChild)
            return false;
    return true;
}

// Kept apart from CanMakeChild, so a true answer there says nothing about the price; the input
// handler asks both. Having exactly the cost is enough.
bool PlayerFamilyController::EnoughCoinsForChild() const
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    return family && player && player->CurCoins() >= family->ChildCost();
}

void PlayerFamilyController::OnMakeChildPressed(const std::string& childName)
{
    if (CanMakeChild() && EnoughCoinsForChild())
        MakeChild(childName);
}

// The first and third child get a random gender, with a draw of exactly 0.5 counting as Male.
// Otherwise the result is the opposite of the first child's gender, so after a first Male the
// second is Female and the first two always differ. The FamilyManager must exist.
FamilyManager::GenderType PlayerFamilyController::NextChildGender() const
{
    const auto childs = FamilyManager::Instance()->Childs();
    if (childs.size() == 0 || childs.size() == 2)
        return Engine::Random::Range(0.0f, 1.0f) <= 0.5f ? FamilyManager::GenderType::Male
                                                         : FamilyManager::GenderType::Female;
    return Opposite(childs.front()->genderType);
}

void PlayerFamilyController::MakeChild(const std::string& childName)
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    // The gender has to be settled before the record joins the family, because NextChildGender
    // decides by the number of children already listed.
    const auto record = NewRecord(childName, FamilyManager::FamilyMemberRole::FirstStageChild, NextChildGender());
    // The price of this child, taken before it counts among the children.
    PlayerManager::Instance()->ChangeCoins(-family->ChildCost(), false);
    AddFamilyMember(record);
}

// Appends the record and updates the satiety, but makes no body, raises no event and saves
// nothing; callers do those steps themselves. The record goes into the list first, so whatever is
// worked out from the list afterwards already includes the newcomer.
void PlayerFamilyController::AddWithoutSave(const std::shared_ptr<FamilyManager::FamilyMemberData>& record)
{
    FamilyManager::Instance()->family.push_back(record);
    // A newcomer joins fed: it brings its own full share into the pool.
    ChangeSatiety(SatietyShare(*record));
    RebuildEatingShares();
}

// The order matters: the body is made before the event, so listeners find the new member in the
// roster, and the save comes last, after the coins taken by MakeChild and after anything the
// listeners change. Without a SaveManager the member still joins, unsaved.
void PlayerFamilyController::AddFamilyMember(const std::shared_ptr<FamilyManager::FamilyMemberData>& familyMember)
{
    if (!familyMember)
        return;
    AddWithoutSave(familyMember);
    SpawnFamily(false);
    addFamilyMemberEvent.Raise(*familyMember);
    if (const Engine::Ref<SaveManager> save = SaveManager::Instance())
        save->SaveToLocal();
}

// Skips the tests for level, candidate and sleep and keeps only the rule of a single spouse.
void PlayerFamilyController::TestMakeSpouse()
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family || family->HaveSpouse())
        return;
    const auto record
        = NewRecord("Spouse", FamilyManager::FamilyMemberRole::Spouse, Opposite(PlayerManager::Instance()->gender));
    AddWithoutSave(record);
    SpawnFamily(true);
    addFamilyMemberEvent.Raise(*record);
}

// Each call moves the family one step on. A child in its first or second stage is given
// experience; only when none is growing is a new one made, up to MaxChilds. Spouse, level, coins
// and sleep are not looked at.
void PlayerFamilyController::TestMakeChild()
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family)
        return;
    const int childs = static_cast<int>(family->Childs().size());
    std::shared_ptr<FamilyManager::FamilyMemberData> growing;
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers) {
        if (!member || !member->familyMemberData)
            continue;
        const auto role = member->familyMemberData->role;
        if (role == FamilyManager::FamilyMemberRole::FirstStageChild
            || role == FamilyManager::FamilyMemberRole::SecondStageChild) {
            growing = member->familyMemberData;
            break;
        }
    }
    if (growing) {
        // Gives just what is missing: if the stage needs 100 and the child has 30, it receives 70.
        const float needed = growing->RequireParams().LevelUpExperience() - growing->experience;
        family->AddExperience(needed, *growing);
        return;
    }
    if (childs >= family->MaxChilds())
        return;
    const auto record = NewRecord("child", FamilyManager::FamilyMemberRole::FirstStageChild, NextChildGender());
    AddWithoutSave(record);
    SpawnFamily(true);
    addFamilyMemberEvent.Raise(*record);
}

void PlayerFamilyController::Invisibility()
{
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member)
            member->SwitchInvisibility(true);
}

void PlayerFamilyController::CancelInvisibility()
{
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member)
            member->SwitchInvisibility(false);
}

bool PlayerFamilyController::FamilyCanSleep() const
{
    // An empty reference counts as ready, so a member that no longer exists cannot keep the cat
    // from sleeping.
    return std::all_of(familyMemberControllers.begin(), familyMemberControllers.end(),
        [](const Engine::Ref<FamilyMemberController>& member) { return !member || member->CanSleep(); });
}

// Greedy: takes the closest pair of all, strikes out what it uses up, and repeats. The total
// distance is not always the least. With members at 0 and 3 and places at 2 and 10 on a line, the
// pair 3 to 2 goes first and leaves 0 to 10, a total of 11, where the other pairing would give 9.
std::vector<std::pair<std::size_t, std::size_t>> PlayerFamilyController::PairNearest(
    const std::vector<Engine::Vector3>& members, const std::vector<Engine::Vector3>& places)
{
    struct Pair {
        std::size_t member;
        std::size_t place;
        float sqrDistance;
    };
    std::vector<Pair> pairs;
    // Lists every member against every place, so four members and four places give 16 pairs.
    // Squared distances sort in the same order as real ones and need no square root.
    for (std::size_t m = 0; m < members.size(); ++m)
        for (std::size_t p = 0; p < places.size(); ++p)
            pairs.push_back({m, p, (members[m] - places[p]).SqrMagnitude()});
    // A stable sort settles equal distances by the order of insertion, lower member index first
    // and then lower place index, so the same input gives the same pairing.
    std::stable_sort(
        pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.sqrDistance < b.sqrDistance; });
    std::vector<std::pair<std::size_t, std::size_t>> taken;
    while (!pairs.empty()) {
        // Must be a copy: erase_if shifts the elements of the vector it came from while the
        // predicate is still reading it.
        const Pair first = pairs.front();
        taken.emplace_back(first.member, first.place);
        // The limit is on the squared distance, so places less than 0.00001 units apart count as
        // the same spot. The pair just taken matches by its member, so the list shrinks on every
        // round and the loop ends.
        std::erase_if(pairs, [&first, &places](const Pair& pair) {
            return pair.member == first.member || (places[pair.place] - places[first.place]).SqrMagnitude() < 1e-10f;
        });
    }
    return taken;
}

void PlayerFamilyController::Sleep()
{
    const Engine::Transform& cat = Transform();
    std::vector<Engine::Vector3> places;
    // Turned by the cat's rotation and then moved to its position, so the places lie around the
    // cat as it stands now and do not follow it afterwards.
    for (const Engine::Vector3& local : sleepLocalPositions)
        places.push_back(cat.Position() + cat.Rotation() * local);
    // Empty references are left out, so the indices from PairNearest refer to this list and not to
    // the roster. Both vectors must grow together to stay in step.
    std::vector<Engine::Ref<FamilyMemberController>> members;
    std::vector<Engine::Vector3> positions;
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member) {
            members.push_back(member);
            positions.push_back(member->Transform().Position());
        }
    std::vector<bool> placed(members.size(), false);
    for (const auto& [m, p] : PairNearest(positions, places)) {
        members[m]->Sleep(places[p]);
        placed[m] = true;
    }
    // More members than distinct places: the rest lie down where they stand, so the sleep that
    // waits for them all still ends.
    for (std::size_t m = 0; m < members.size(); ++m)
        if (!placed[m])
            members[m]->Sleep(positions[m]);
}

void PlayerFamilyController::AwakeFamily()
{
    // Members already awake get no wake order.
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member && member->IsSleeping())
            member->AwakeFamilyMember();
}

void PlayerFamilyController::OnLoadEnd()
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family)
        return;
    // A cloud load writes the saved family into the manager's list: the records a member holds may
    // have new values, or the list may hold other records. Member i follows family[i]; a member
    // beyond the list keeps its old record, which no feeding ever reaches.
    for (std::size_t i = 0; i < familyMemberControllers.size() && i < family->family.size(); ++i) {
        const Engine::Ref<FamilyMemberController>& member = familyMemberControllers[i];
        if (!member || !family->family[i])
            continue;
        if (member->familyMemberData != family->family[i])
            member->familyMemberData = family->family[i];
        // Done even when the record is the same object, since the load may have changed the values
        // inside it.
        if (member->actorCombat)
            member->actorCombat->SetFamilyMember(family->family[i]);
        // Its size, body and coat follow the record's role and growth.
        if (member->IsInited()) {
            member->UpdateModel();
            if (member->skinner)
                member->skinner->Initialize();
        }
    }
    RebuildEatingShares();
    // Must come after the loop above. Before it, members would still hold their old records, and
    // replaced ones in the list would look unspawned and get second bodies. With three members and
    // four loaded records, three are rebound and one is made here.
    SpawnFamily(true);
}
