/*
 * Follows the cat's health during a run by listening to the heal and damage events of its combat
 * component. Each event recomputes the percentage from PlayerManager instead of adding up amounts,
 * so the progress cannot drift from the real health.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/CureQuest.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/PlayerManager.h"

void CureQuest::Describe(Engine::TypeBuilder<CureQuest>& type)
{
    type.Base<Quest>();
    type.Field("maxHealthToStart", &CureQuest::maxHealthToStart);
}

float CureQuest::HealthPercent()
{
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    return player->healthCurrent / player->HealthMaximum() * 100.0f;
}

// The limit itself is excluded: at the default of 20, a percentage of exactly 20 does not start
// the quest.
bool CureQuest::CanStart() { return HealthPercent() < maxHealthToStart; }

void CureQuest::OnStart()
{
    // The combat is kept so that OnEnd detaches from the same one, even if PlayerInstance names
    // another cat by then.
    playerCombat = nullptr;
    if (const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance())
        playerCombat = player->PlayerCombat();
    if (ActorCombat* combat = playerCombat.Get()) {
        combat->healEvent.Add(this, &CureQuest::OnHeal);
        combat->takeDamageEvent.Add(this, &CureQuest::OnTakeDamage);
    }
}

void CureQuest::UpdateProgress() { SetCurProgress(HealthPercent()); }

void CureQuest::OnEnd()
{
    if (ActorCombat* combat = playerCombat.Get()) {
        combat->healEvent.Remove(this, &CureQuest::OnHeal);
        combat->takeDamageEvent.Remove(this, &CureQuest::OnTakeDamage);
    }
    playerCombat = nullptr;
}
