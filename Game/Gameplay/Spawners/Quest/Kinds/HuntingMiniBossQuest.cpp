/*
 * Can start only while a mini-boss is among the spawned enemies and the player's level and family
 * size reach their minimums. During a run it listens to kills and fills the progress at the first
 * mini-boss brought down by the player's side.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntingMiniBossQuest.h"

#include "Game/Gameplay/Spawners/Enemy/EnemyArchetype.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyScheme.h"
#include "Game/Gameplay/Spawners/Enemy/EnemySpawner.h"
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntKills.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/System/Managers/PlayerManager.h"

namespace {

// Accepts null, so spawned enemies without a record and kill targets that are no enemies need no
// check of their own.
bool IsMiniBoss(EnemyCurrentScheme* record)
{
    if (!record)
        return false;
    const Engine::Ref<EnemyScheme> scheme = record->Scheme();
    return scheme && scheme->Type() == EnemyScheme::SchemeType::MiniBoss;
}

} // namespace

void HuntingMiniBossQuest::Describe(Engine::TypeBuilder<HuntingMiniBossQuest>& type)
{
    type.Base<Quest>();
    type.Field("playerLevelMinimum", &HuntingMiniBossQuest::playerLevelMinimum);
    type.Field("familyMembersCountMinimum", &HuntingMiniBossQuest::familyMembersCountMinimum);
}

bool HuntingMiniBossQuest::CanStart()
{
    if (PlayerManager::Instance()->Level() < playerLevelMinimum)
        return false;
    const Engine::Ref<EnemySpawner> spawner = EnemySpawner::Instance();
    if (!spawner)
        return false;
    bool miniBossLives = false;
    for (const EnemySpawner::EnemyInstance& enemy : spawner->SpawnedEnemies())
        miniBossLives = miniBossLives || IsMiniBoss(enemy.logic.currentScheme.get());
    // The family minimum is inclusive: with a minimum of 3, a family list of three entries is
    // enough.
    return miniBossLives && static_cast<int>(FamilyManager::Instance()->family.size()) >= familyMembersCountMinimum;
}

void HuntingMiniBossQuest::OnStart() { ActorCombat::killEvent.Add(this, &HuntingMiniBossQuest::OnKill); }

void HuntingMiniBossQuest::OnKill(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target)
{
    // Whichever mini-boss falls counts, not just the one that allowed the quest to start. Setting
    // the maximum directly makes one kill enough whatever the goal is.
    if (HuntKills::IsByPlayerSide(killer) && IsMiniBoss(HuntKills::TargetScheme(target).get()))
        SetCurProgress(MaxProgress());
}

void HuntingMiniBossQuest::OnEnd() { ActorCombat::killEvent.Remove(this, &HuntingMiniBossQuest::OnKill); }
