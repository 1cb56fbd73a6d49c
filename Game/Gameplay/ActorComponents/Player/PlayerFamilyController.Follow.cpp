// The family's formation round the cat: three sets of four slots (normal, stealth, pursuit), the
// set in use and the share-out of its slots among the members every frame.

#include <algorithm>

#include "Engine/Math/Quaternion.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"

// Reflects a local offset to the other side of the cat's forward axis. Undoing the look rotation
// once turns the offset to straight ahead, and undoing it again swings it as far to the opposite
// side: (1, 0, -2) becomes (-1, 0, -2). With no height, fromFlat is the identity.
Engine::Vector3 PlayerFamilyController::MirrorPosByForward(Engine::Vector3 sourcePos)
{
    const Engine::Vector3 up = Engine::Vector3::Up();
    const Engine::Vector3 flat = sourcePos - Engine::Vector3::Project(sourcePos, up);
    const Engine::Quaternion fromFlat = Engine::Quaternion::FromToRotation(flat, sourcePos);
    const Engine::Quaternion look = Engine::Quaternion::LookRotation(sourcePos, up);
    const Engine::Quaternion lookBack = Engine::Quaternion::Inverse(look);
    return Engine::Quaternion::Inverse(fromFlat) * lookBack * lookBack * sourcePos;
}

// Builds four slots from two markers and their mirror images and marks the two nearest the cat.
// Offsets a = (1, 0, -1) and b = (2, 0, -2) have squared lengths 2 and 8, so a and its mirror
// become the close pair.
void PlayerFamilyController::MakeFollowSet(std::vector<std::shared_ptr<FollowPos>>& positions,
    const Engine::Ref<Engine::Transform>& first, const Engine::Ref<Engine::Transform>& second)
{
    positions.clear();
    // A missing marker counts as a zero offset.
    const Engine::Vector3 a = first ? first->LocalPosition() : Engine::Vector3::Zero();
    const Engine::Vector3 b = second ? second->LocalPosition() : Engine::Vector3::Zero();
    for (const Engine::Vector3& local : {a, b, MirrorPosByForward(a), MirrorPosByForward(b)}) {
        // Slots are shared: the position list, the member pairs and the distributed list point to
        // the same object, so an owner set through one is seen through the others.
        auto slot = std::make_shared<FollowPos>();
        slot->localPos = local;
        positions.push_back(slot);
    }
    std::stable_sort(positions.begin(), positions.end(),
        [](const std::shared_ptr<FollowPos>& x, const std::shared_ptr<FollowPos>& y) {
            return x->localPos.SqrMagnitude() < y->localPos.SqrMagnitude();
        });
    positions[0]->isCloseToPlayer = true;
    positions[1]->isCloseToPlayer = true;
}

// Has to run before members are registered, because RegisterFollower pairs a member with the slots
// that exist at that moment.
void PlayerFamilyController::InitializeFollowPositions()
{
    MakeFollowSet(followPositions, followerPos1, followerPos2);
    MakeFollowSet(followInvisibilityPositions, followerInvisibilityPos1, followerInvisibilityPos2);
    MakeFollowSet(followInPursuitPositions, followerPursiutPos1, followerPursuitPos2);
    ::PlayerCombat::InvisibilityAbility::switchInvisibilityEvent.Add(
        this, &PlayerFamilyController::OnSwitchInvisibility);
    // Until this is set, neither registration nor a switch of invisibility starts a distribution.
    isFamilyPositionsInitialized = true;
}

// Pairs the member with each slot of the three sets, so three members give twelve candidate pairs
// per set. The distances start at 0 and are filled in by DistributeFollowPositions.
void PlayerFamilyController::RegisterFollower(const Engine::Ref<FamilyMemberController>& member)
{
    const auto add
        = [&member](std::vector<std::shared_ptr<FollowPos>>& slots, std::vector<FamilyMemberFollowPosData>& datas) {
              for (const std::shared_ptr<FollowPos>& slot : slots)
                  datas.push_back({member, slot, 0});
          };
    add(followPositions, followPosDatas);
    add(followInvisibilityPositions, invisibilityFollowPosDatas);
    add(followInPursuitPositions, pursuitFollowPosDatas);
    if (isFamilyPositionsInitialized)
        DistributeFollowPositions();
}

// Invisibility wins over pursuit, and pursuit over the normal set. The result holds pointers to
// this object's own lists, so changes made through it are lasting.
PlayerFamilyController::FollowSet PlayerFamilyController::ActiveFollowSet()
{
    const Engine::Ref<::PlayerCombat> combat = PlayerCombat();
    if (combat && combat->IsInvisibilityActive())
        return {&followInvisibilityPositions, &invisibilityFollowPosDatas, &distributedInvisibilityFollowPositions};
    const Engine::Ref<::PlayerMovement> movement = PlayerMovement();
    if (movement && movement->IsHelpInNavigationEnabled())
        return {&followInPursuitPositions, &pursuitFollowPosDatas, &distributedPursuitFollowPositions};
    return {&followPositions, &followPosDatas, &distributedFollowPositions};
}

// Applies the cat's rotation and position but not its scale.
Engine::Vector3 PlayerFamilyController::SlotWorldPoint(const FollowPos& slot) const
{
    const Engine::Transform& cat = Transform();
    return cat.Position() + cat.Rotation() * slot.localPos;
}

// Shares out the active set greedily: the growing child first, then the remaining pairs from the
// shortest distance up. The other two sets keep their earlier owners.
void PlayerFamilyController::DistributeFollowPositions()
{
    const FollowSet set = ActiveFollowSet();
    // Old owners must be cleared first, since a slot that still has an owner is passed over below.
    for (const std::shared_ptr<FollowPos>& slot : *set.distributed)
        slot->owner = {};
    set.distributed->clear();
    std::vector<FamilyMemberFollowPosData>& datas = *set.datas;
    for (FamilyMemberFollowPosData& data : datas)
        if (data.familyMemberController)
            data.sqrDistance = (data.familyMemberController->Transform().Position() - SlotWorldPoint(*data.followPos))
                                   .SqrMagnitude();

    const auto ownsSlot = [&set](const Engine::Ref<FamilyMemberController>& member) {
        return std::any_of(set.distributed->begin(), set.distributed->end(),
            [&member](const std::shared_ptr<FollowPos>& slot) { return slot->owner == member; });
    };
    const auto take = [&set](const FamilyMemberFollowPosData& data) {
        data.followPos->owner = data.familyMemberController;
        set.distributed->push_back(data.followPos);
    };

    // The growing child always walks in one of the two slots next to the cat.
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const std::shared_ptr<FamilyManager::FamilyMemberData> growing = family ? family->GrowingChild() : nullptr;
    if (growing) {
        const FamilyMemberFollowPosData* best = nullptr;
        for (const FamilyMemberFollowPosData& data : datas)
            if (data.familyMemberController && data.familyMemberController->familyMemberData == growing
                && data.followPos->isCloseToPlayer && (!best || data.sqrDistance < best->sqrDistance))
                best = &data;
        // Taken before the sort, which moves the entries and would leave best pointing at another
        // pair.
        if (best)
            take(*best);
    }

    // Insertion sort keeps equal distances in order and needs no buffer.
    for (std::size_t i = 1; i < datas.size(); ++i)
        for (std::size_t j = i; j > 0 && datas[j].sqrDistance < datas[j - 1].sqrDistance; --j)
            std::swap(datas[j], datas[j - 1]);

    // Counts members that exist in the world; empty references in the list do not open the outer
    // slots.
    const std::size_t spawned = static_cast<std::size_t>(std::count_if(familyMemberControllers.begin(),
        familyMemberControllers.end(), [](const Engine::Ref<FamilyMemberController>& member) { return member; }));
    // Say A is 1 from slot 1 and 3 from slot 2, and B is 2 and 9. A takes slot 1, B's first pair
    // fails because the slot is owned, A's second because A has a slot, and B ends in slot 2.
    for (const FamilyMemberFollowPosData& data : datas) {
        if (!data.familyMemberController)
            continue;
        // One or two members use just the close slots; from three on all four are open. A fifth
        // member would get none.
        if (!(spawned > 2 || data.followPos->isCloseToPlayer) || data.followPos->owner)
            continue;
        if (ownsSlot(data.familyMemberController))
            continue;
        take(data);
    }
}

// Reads the last distribution without changing it. A member without a slot gets its own position
// back and so has nowhere to go.
Engine::Vector3 PlayerFamilyController::GetFollowPosition(const FamilyMemberController& familyMemberController)
{
    const FollowSet set = ActiveFollowSet();
    for (const std::shared_ptr<FollowPos>& slot : *set.distributed)
        if (slot->owner.Get() == &familyMemberController)
            return SlotWorldPoint(*slot);
    return familyMemberController.Transform().Position();
}

// The flag is not needed, because ActiveFollowSet asks the combat component itself. Distributing
// here gives the newly active set its owners at once.
void PlayerFamilyController::OnSwitchInvisibility(bool)
{
    if (isFamilyPositionsInitialized)
        DistributeFollowPositions();
}
