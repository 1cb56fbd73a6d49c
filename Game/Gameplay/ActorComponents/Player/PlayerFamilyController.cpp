#include "Game/Gameplay/ActorComponents/Player/PlayerFamilyController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Spouse/SpouseSpawner.h"
#include "Game/Gameplay/Water.h"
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

// The roster, the slots and the orders: the members are made from the saved records and follow
// the cat's slot objects ("followerPos1" and on), sleep on "sleepPos1" and on.

void PlayerFamilyController::Describe(Engine::TypeBuilder<PlayerFamilyController>& type)
{
    type.Field("familyMemberTemplate", &PlayerFamilyController::familyMemberTemplate);
    type.Property("CanEat", &PlayerFamilyController::CanEat, nullptr);
    type.Property("CanMakeSpouse", &PlayerFamilyController::CanMakeSpouse, nullptr);
    type.Property("CanMakeChild", &PlayerFamilyController::CanMakeChild, nullptr);
    type.Property("FamilyCanSleep", &PlayerFamilyController::FamilyCanSleep, nullptr);
    type.Operation("TestMakeSpouse", &PlayerFamilyController::TestMakeSpouse);
}

void PlayerFamilyController::SpawnFamily(bool spawnInFolowingPos)
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family || !familyMemberTemplate)
        return;
    for (std::size_t i = 0; i < family->family.size(); ++i) {
        const std::shared_ptr<FamilyManager::FamilyMemberData> record = family->family[i];
        const bool spawned = std::any_of(familyMemberControllers.begin(), familyMemberControllers.end(),
            [&record](const Engine::Ref<FamilyMemberController>& member) {
                return member && member->familyMemberData == record;
            });
        if (!record || spawned)
            continue;
        const Engine::Ref<PlayerSpawner> spawner = PlayerSpawner::Instance();
        Engine::Transform* parent = spawner ? spawner->SpawnedObjsParent().Get() : nullptr;
        const Engine::Ref<Engine::Object> copy
            = Engine::Instantiate(*familyMemberTemplate, Transform().Position(), Transform().Rotation(), parent);
        const Engine::Ref<FamilyMemberController> member
            = copy ? copy->GetComponent<FamilyMemberController>() : Engine::Ref<FamilyMemberController>();
        if (!member)
            continue;
        member->familyMemberData = record;
        member->spawnInFolowingPos = spawnInFolowingPos;
        familyMemberControllers.push_back(member);
    }
}

void PlayerFamilyController::TestMakeSpouse()
{
    const Engine::Ref<FamilyManager> family = FamilyManager::Instance();
    if (!family || family->HaveSpouse())
        return;
    auto record = std::make_shared<FamilyManager::FamilyMemberData>();
    record->name = "Spouse";
    record->role = FamilyManager::FamilyMemberRole::Spouse;
    record->genderType = PlayerManager::Instance()->gender == FamilyManager::GenderType::Female
        ? FamilyManager::GenderType::Male
        : FamilyManager::GenderType::Female;
    record->thirst = family->ThirstMaximum();
    family->family.push_back(record);
    SpawnFamily(true);
    addFamilyMemberEvent.Raise(*record);
}

Engine::Vector3 PlayerFamilyController::GetFollowPosition(const FamilyMemberController& familyMemberController)
{
    for (std::size_t i = 0; i < familyMemberControllers.size(); ++i) {
        if (familyMemberControllers[i].Get() != &familyMemberController)
            continue;
        if (const Engine::Transform* slot = Transform().Find("followerPos" + std::to_string(i + 1)))
            return slot->Position();
    }
    return familyMemberController.Transform().Position();
}

Engine::Ref<EnemyController> PlayerFamilyController::FamilyAttackTargetController() const
{
    return _familyAttackTarget ? _familyAttackTarget->GetComponentInParent<EnemyController>(true)
                               : Engine::Ref<EnemyController>();
}

void PlayerFamilyController::Eat()
{
    const Engine::Ref<PlayerEating> eating = GetComponent<PlayerEating>();
    if (!CanEat() || !eating)
        return;
    Food* food = eating->GetNearestFreeFood(true);
    if (!food)
        return;
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member) {
            member->Eat(Engine::Ref<Food>(food), nullptr);
            return;
        }
}

void PlayerFamilyController::Drink(Engine::Vector3 dirToNearestWaterPoint, Engine::Ref<Water> water)
{
    if (!water)
        return;
    const Engine::Vector3 direction
        = dirToNearestWaterPoint.Magnitude() <= 1e-5f ? Engine::Vector3::Zero() : dirToNearestWaterPoint.Normalized();
    const Engine::Vector3 spot
        = Transform().Position() + direction * FamilyManager::Instance()->DrinkDistanceFromPlayer();
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member)
            member->Drink(spot, FamilyMemberController::DrinkType::FromNearestWaterPoint, water);
}

bool PlayerFamilyController::FamilyCanSleep() const
{
    return std::all_of(familyMemberControllers.begin(), familyMemberControllers.end(),
        [](const Engine::Ref<FamilyMemberController>& member) { return !member || member->CanSleep(); });
}

void PlayerFamilyController::Sleep()
{
    for (std::size_t i = 0; i < familyMemberControllers.size(); ++i) {
        const Engine::Ref<FamilyMemberController>& member = familyMemberControllers[i];
        if (!member)
            continue;
        const Engine::Transform* slot = Transform().Find("sleepPos" + std::to_string(i + 1));
        member->Sleep(slot ? slot->Position() : member->Transform().Position());
    }
}

void PlayerFamilyController::AwakeFamily()
{
    for (const Engine::Ref<FamilyMemberController>& member : familyMemberControllers)
        if (member)
            member->AwakeFamilyMember();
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
