/*
 * Counts player-side kills of one enemy archetype and sets the goal from past hunts and the
 * present population. The archetype is given by name and looked up in the enemy spawner; the start
 * check, the goal and the kill filter all depend on that lookup. Kills arrive through
 * ActorCombat's class-wide event, which the quest listens to from OnStart until OnEnd.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingQuest.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/Quest/Categories/HuntingQuestCategory.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntKills.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"

void HuntingQuest::Describe(Engine::TypeBuilder<HuntingQuest>& type)
{
    type.Base<Quest>();
    type.Field("playerLevelMinimum", &HuntingQuest::playerLevelMinimum);
    type.Field("familyMembersCountMinimum", &HuntingQuest::familyMembersCountMinimum);
    type.Field("enemiesClampDiv", &HuntingQuest::enemiesClampDiv);
    type.Field("progressRandomVal1", &HuntingQuest::progressRandomVal1);
    type.Field("progressRandomVal2", &HuntingQuest::progressRandomVal2);
    type.Field("archetypeName", &HuntingQuest::archetypeName);
    type.Field("_enemyArchetype", &HuntingQuest::_enemyArchetype);
    type.Property("EnemiesCount", &HuntingQuest::EnemiesCount, nullptr);
}

Engine::Ref<::EnemyArchetype> HuntingQuest::EnemyArchetype() const
{
    if (_enemyArchetype)
        return _enemyArchetype;
    // A miss leaves the cache empty, so the search runs again on the next call, for instance when
    // there was no spawner yet.
    if (const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance()) {
        for (const Engine::Ref<::EnemyArchetype>& archetype : spawner->Archetypes()) {
            if (archetype && archetype->name == archetypeName) {
                _enemyArchetype = archetype;
                break;
            }
        }
    }
    return _enemyArchetype;
}

int HuntingQuest::EnemiesCount() const
{
    const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance();
    if (!spawner)
        return 0;
    const Engine::Ref<::EnemyArchetype> archetype = EnemyArchetype();
    int count = 0;
    for (const EnemySpawner::EnemyInstance& enemy : spawner->SpawnedEnemies())
        if (enemy.logic.currentScheme && enemy.logic.currentScheme->Archetype() == archetype)
            ++count;
    return count;
}

bool HuntingQuest::CanStart()
{
    // The comparison is strict: with progressRandomVal2 at 5, six living enemies are needed.
    return EnemiesCount() > progressRandomVal2 && PlayerManager::Instance()->Level() >= playerLevelMinimum
        && static_cast<int>(FamilyManager::Instance()->family.size()) >= familyMembersCountMinimum;
}

float HuntingQuest::CalculateMaxProgress()
{
    int completed = 1;
    if (const auto category = Category().As<HuntingQuestCategory>())
        if (const auto entry = category->FindHuntingQuestData(archetypeName))
            completed = entry->completedQuestsCount + 1;
    // With 2 hunts completed and 6 living enemies, min(3, 6 / 1.5 = 4) gives 3; bounds of 2 and 5
    // then become 2 and 3. The cast drops the fraction, so 5 enemies allow 3.
    const int clamped = std::min(completed, static_cast<int>(static_cast<float>(EnemiesCount()) / enemiesClampDiv));
    // A bound below 1 counts as 1. On a first hunt clamped is at most 1, which pulls larger bounds
    // down with it.
    const int upper = progressRandomVal2 < 1 ? 1 : std::min(progressRandomVal2, clamped);
    const int lower = progressRandomVal1 < 1 ? 1 : std::min(progressRandomVal1, upper);
    return static_cast<float>(Engine::Random::Range(lower, upper));
}

void HuntingQuest::OnStart() { ActorCombat::killEvent.Add(this, &HuntingQuest::OnKill); }

void HuntingQuest::OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target)
{
    if (!HuntKills::IsByPlayerSide(killer))
        return;
    const auto scheme = HuntKills::TargetScheme(target);
    // The kill that reaches the goal ends the quest inside this call, so OnEnd has run before
    // OnKill returns.
    if (scheme && scheme->Archetype() == EnemyArchetype())
        SetCurProgress(CurProgress() + 1);
}

void HuntingQuest::OnEnd() { ActorCombat::killEvent.Remove(this, &HuntingQuest::OnKill); }
