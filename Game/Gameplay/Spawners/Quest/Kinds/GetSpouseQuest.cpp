/*
 * Waits for a member with the spouse role to join the family during a run. It can start only while
 * there is no spouse and the player's level has reached the one FamilyManager requires.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/GetSpouseQuest.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"
#include "Game/System/Managers/PlayerManager.h"

bool GetSpouseQuest::CanStart()
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    return !family->HaveSpouse() && PlayerManager::Instance()->Level() >= family->SpouseLevelNeed();
}

void GetSpouseQuest::OnStart()
{
    PlayerFamilyController::addFamilyMemberEvent.Add(this, &GetSpouseQuest::OnAddFamilyMember);
}

void GetSpouseQuest::OnAddFamilyMember(FamilyManager::FamilyMemberData& member)
{
    // Members joining in another role leave the progress alone.
    if (member.role == FamilyManager::FamilyMemberRole::Spouse)
        SetCurProgress(CurProgress() + 1);
}

void GetSpouseQuest::OnEnd()
{
    PlayerFamilyController::addFamilyMemberEvent.Remove(this, &GetSpouseQuest::OnAddFamilyMember);
}
