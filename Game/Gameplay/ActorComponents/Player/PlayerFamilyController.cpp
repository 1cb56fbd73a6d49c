#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"

#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/System/Managers/PlayerManager.h"

bool PlayerFamilyController::CanMakeChild() const
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    if (!family->HaveSpouse() || player->Level() < family->ChildLevelNeed() || player->isSleeping)
        return false;
    const auto childs = family->Childs();
    if (static_cast<int>(childs.size()) >= family->MaxChilds())
        return false;
    for (const auto& child : childs)
        if (child->role != FamilyManager::FamilyMemberRole::ThirdStageChild)
            return false;
    return true;
}

bool PlayerFamilyController::EnoughCoinsForChild() const
{
    return PlayerManager::Instance()->CurCoins() >= FamilyManager::Instance()->ChildCost();
}

bool PlayerFamilyController::CanEat() const
{
    const Engine::Ref<PlayerEating> eating = GetComponent<PlayerEating>();
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    return eating && eating->HaveAvailableFamilyFood() && family && family->HaveFamily();
}

bool PlayerFamilyController::CanMakeSpouse() const
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    const Engine::Ref<SpouseSpawner> spawner = SpouseSpawner::Instance();
    if (!family || !player || !spawner || !spawner->PotentialSpouse())
        return false;
    return player->Level() >= family->SpouseLevelNeed() && spawner->PotentialSpouse()->IsPlayerNear()
        && !family->HaveSpouse() && !player->isSleeping;
}
