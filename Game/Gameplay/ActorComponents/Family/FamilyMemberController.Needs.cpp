// A growing child's demands, and the experience every family member gains from kills.

#include <algorithm>
#include <cstdint>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Items/Food.h"
#include "Game/Gameplay/Items/ItemId.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/EducateChildQuest.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Kestrum/Extentions/EnumUtils.h"

namespace {

using Role = FamilyManager::FamilyMemberRole;

FamilyManager& Family() { return *FamilyManager::Instance(); }

bool IsItemId(const std::string& need)
{
    const auto& ids = FamilyMemberController::ItemIds();
    return std::find(ids.begin(), ids.end(), need) != ids.end();
}

/// The archetype name of every spawned enemy, once each, in spawn order.
std::vector<std::string> SpawnedKinds()
{
    std::vector<std::string> kinds;
    const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance();
    if (!spawner)
        return kinds;
    for (const EnemySpawner::EnemyInstance& instance : spawner->SpawnedEnemies()) {
        if (!instance.logic.currentScheme)
            continue;
        const Engine::Ref<EnemyArchetype> archetype = instance.logic.currentScheme->Archetype();
        if (archetype && std::find(kinds.begin(), kinds.end(), archetype->name) == kinds.end())
            kinds.push_back(archetype->name);
    }
    return kinds;
}

bool EducationRuns()
{
    const Engine::Ref<QuestSpawner> quests = QuestSpawner::Instance();
    return quests && quests->ActiveQuest() && dynamic_cast<EducateChildQuest*>(quests->ActiveQuest().Get());
}

} // namespace

const std::vector<std::string>& FamilyMemberController::ItemIds()
{
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> names;
        for (const ItemId id : Kestrum::EnumUtils::ToList<ItemId>()) {
            if (id == ItemId::None || id == ItemId::Enemy)
                continue;
            if (const std::string* name = Engine::TypeOf<ItemId>().EnumName(static_cast<std::int64_t>(id)))
                names.push_back(*name);
        }
        return names;
    }();
    return ids;
}

bool FamilyMemberController::IsFamilyMemberWithNeeds() const
{
    return familyMemberData
        && (familyMemberData->role == Role::FirstStageChild || familyMemberData->role == Role::SecondStageChild);
}

bool FamilyMemberController::IsNeedAvailableToSatisfy(const std::string& need) const
{
    if (need.empty() || need == WaterNeed)
        return false;
    if (IsItemId(need))
        return true;
    const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance();
    if (!spawner)
        return false;
    const auto& archetypes = spawner->Archetypes();
    if (std::none_of(archetypes.begin(), archetypes.end(),
            [&](const Engine::Ref<EnemyArchetype>& archetype) { return archetype && archetype->name == need; }))
        return false;
    const std::vector<std::string> kinds = SpawnedKinds();
    return std::find(kinds.begin(), kinds.end(), need) != kinds.end();
}

void FamilyMemberController::SetUpNeeds()
{
    if (!IsFamilyMemberWithNeeds())
        return;
    if (!IsNeedAvailableToSatisfy(familyMemberData->curNeed))
        GenerateNeed();
    Quest::startEvent.Add(this, &FamilyMemberController::OnQuestStart);
}

void FamilyMemberController::GenerateNeed()
{
    RemoveNeed();
    if (!IsFamilyMemberWithNeeds())
        return;
    std::vector<std::string> foods;
    std::vector<std::string> hunts;
    for (const std::string& need : FamilyMemberParams().needs) {
        if (!IsNeedAvailableToSatisfy(need))
            continue;
        if (IsItemId(need))
            foods.push_back(need);
        else
            hunts.push_back(need);
    }
    if (foods.empty() && hunts.empty())
        return;
    const float r = Engine::Random::Range(0.0f, Family().HuntDemandChance() + Family().EatDemandChance());
    bool food = r < Family().EatDemandChance();
    // A kind with no candidate gives way to the other.
    if (food && foods.empty())
        food = false;
    else if (!food && hunts.empty())
        food = true;
    if (food) {
        familyMemberData->curNeed
            = foods[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(foods.size())))];
    } else {
        // The kinds among the spawned enemies, each once.
        std::vector<std::string> kinds;
        for (const std::string& kind : SpawnedKinds())
            if (std::find(hunts.begin(), hunts.end(), kind) != hunts.end())
                kinds.push_back(kind);
        familyMemberData->curNeed
            = kinds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(kinds.size())))];
    }
    changeNeedEvent(*this);
}

bool FamilyMemberController::IsNeededFood(Engine::Ref<::Food> food) const
{
    // By the item kind's own name: a carcass is "Enemy" here, never its archetype, so eating one
    // does not meet a hunting demand.
    if (!IsFamilyMemberWithNeeds() || !food)
        return false;
    const std::string* kind = Engine::TypeOf<ItemId>().EnumName(static_cast<std::int64_t>(food->Id()));
    return kind && *kind == familyMemberData->curNeed;
}

bool FamilyMemberController::HaveFoodInEatQueue(Engine::Ref<::Food> food) const
{
    if (!food)
        return false;
    const std::string name = food->Name();
    for (const std::shared_ptr<CommandBase>& command : commands)
        if (const auto* eat = dynamic_cast<const EatCommand*>(command.get()))
            if (eat->Food() && eat->Food()->Name() == name)
                return true;
    return false;
}

void FamilyMemberController::RemoveNeed()
{
    if (!familyMemberData || familyMemberData->curNeed.empty())
        return;
    familyMemberData->curNeed.clear();
    changeNeedEvent(*this);
}

void FamilyMemberController::SatisfyNeed()
{
    RemoveNeed();
    satisfyNeedEvent(*this);
    if (needPauseCor)
        StopRoutine(needPauseCor);
    needPauseCor = {};
    if (EducationRuns() || Family().DemandCooldown() <= 0) {
        GenerateNeed();
        return;
    }
    Engine::Ref<FamilyMemberController> self(this);
    needPauseCor = StartRoutine(Timer(Family().DemandCooldown(), [self] {
        if (!self)
            return;
        self->needPauseCor = {};
        self->GenerateNeed();
    }));
}

Engine::Routine FamilyMemberController::Timer(float time, std::function<void()> endCallback)
{
    float counter = 0;
    while (counter < time) {
        co_await Engine::NextFrame();
        counter += Engine::Time::Delta();
    }
    endCallback();
}

void FamilyMemberController::OnQuestStart(Quest& quest)
{
    if (!IsFamilyMemberWithNeeds() || !dynamic_cast<EducateChildQuest*>(&quest) || !familyMemberData->curNeed.empty())
        return;
    if (needPauseCor)
        StopRoutine(needPauseCor);
    needPauseCor = {};
    GenerateNeed();
}

void FamilyMemberController::OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target)
{
    if (!killer || !target || !familyMemberData)
        return;
    if (!dynamic_cast<PlayerCombat*>(killer.Get()) && !dynamic_cast<FamilyMemberCombat*>(killer.Get()))
        return;
    const Engine::Ref<EnemyController> enemy = target->GetComponentInParent<EnemyController>(true);
    if (!enemy)
        return;
    const float experience = enemy->GetExperienceForKill();
    const Engine::Ref<EnemyArchetype> archetype = enemy->MyArchetype();
    if (archetype && !familyMemberData->curNeed.empty() && familyMemberData->curNeed == archetype->name) {
        Family().AddExperience(experience * Family().DemandExpMulty(), *familyMemberData);
        SatisfyNeed();
        return;
    }
    Family().AddExperience(experience, *familyMemberData);
}
