/*
 * Offers the quest when a child is possible and affordable, then follows two class-wide events
 * until it ends. A new family member advances progress directly, while a coin change only raises a
 * flag that OnFrame examines later.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/MakeChildQuest.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

// Null while there is no player instance, so both callers test the result before using it.
Engine::Ref<PlayerFamilyController> FamilyController()
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player ? player->PlayerFamilyController() : nullptr;
}

} // namespace

bool MakeChildQuest::CanStart()
{
    const Engine::Ref<PlayerFamilyController> controller = FamilyController();
    if (!controller || !controller->CanMakeChild() || !controller->EnoughCoinsForChild())
        return false;
    // One ThirdStageChild in the family is enough to block the start; this loop lets other roles
    // pass.
    for (const auto& member : FamilyManager::Instance()->family)
        if (member->role == FamilyManager::FamilyMemberRole::ThirdStageChild)
            return false;
    return true;
}

void MakeChildQuest::OnStart()
{
    coinsTestDue = false;
    PlayerFamilyController::addFamilyMemberEvent.Add(this, &MakeChildQuest::OnAddFamilyMember);
    PlayerManager::coinsChangeEvent.Add(this, &MakeChildQuest::OnCoinsChange);
}

void MakeChildQuest::OnAddFamilyMember(FamilyManager::FamilyMemberData& member)
{
    // A spouse joins through the same event but is no child, so it must not count.
    if (member.role != FamilyManager::FamilyMemberRole::Spouse)
        SetCurProgress(CurProgress() + 1);
}

void MakeChildQuest::OnFrame()
{
    if (!coinsTestDue)
        return;
    // Cleared before the checks, so several coin changes in one frame lead to a single test.
    coinsTestDue = false;
    if (!IsInProgress())
        return;
    // Without a controller the child counts as unaffordable, and the quest is cancelled.
    const Engine::Ref<PlayerFamilyController> controller = FamilyController();
    if (controller && controller->EnoughCoinsForChild())
        return;
    if (const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance())
        spawner->CancelQuest();
}

void MakeChildQuest::OnEnd()
{
    coinsTestDue = false;
    PlayerFamilyController::addFamilyMemberEvent.Remove(this, &MakeChildQuest::OnAddFamilyMember);
    PlayerManager::coinsChangeEvent.Remove(this, &MakeChildQuest::OnCoinsChange);
}
