/*
 * Tracks the player's thirst value as a percentage and uses it directly as quest progress, so
 * progress can fall as well as rise. The quest listens to thirst changes and to the event before a
 * respawn, from OnStart until OnEnd.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/QuenchThirstQuest.h"

#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Gameplay/Spawners/Quest/QuestSpawner.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/PlayerManager.h"

void QuenchThirstQuest::Describe(Engine::TypeBuilder<QuenchThirstQuest>& type)
{
    type.Base<Quest>();
    const PostfixAttribute percents(PostfixAttribute::Id::Percents);
    type.Field("maxThirstPercToStart", &QuenchThirstQuest::maxThirstPercToStart, percents);
    type.Field("neededThirstPerc", &QuenchThirstQuest::neededThirstPerc, percents);
}

bool QuenchThirstQuest::CanStart() { return PlayerManager::Instance()->thirstCurrent <= maxThirstPercToStart; }

float QuenchThirstQuest::ThirstPercent()
{
    // A value of 60 with a maximum of 150 gives 40.
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    return player->thirstCurrent / player->ThirstMaximum() * 100.0f;
}

void QuenchThirstQuest::OnStart()
{
    PlayerEating::changeThirstEvent.Add(this, &QuenchThirstQuest::OnChangeThirst);
    PlayerSpawner::beforeRespawnPlayerEvent.Add(this, &QuenchThirstQuest::OnBeforeRespawnPlayer);
    // StartQuest has already set the goal and the in-progress flag, so this shows the present
    // level at once instead of 0, and its progress event comes before startEvent.
    SetCurProgress(ThirstPercent());
}

// Anything above the goal is clamped to it: 90 against a goal of 80 becomes 80 and completes the
// quest.
void QuenchThirstQuest::OnChangeThirst() { SetCurProgress(ThirstPercent()); }

void QuenchThirstQuest::OnBeforeRespawnPlayer()
{
    if (const Engine::Ref<QuestSpawner> spawner = QuestSpawner::Instance())
        spawner->CancelQuest();
}

void QuenchThirstQuest::OnEnd()
{
    PlayerEating::changeThirstEvent.Remove(this, &QuenchThirstQuest::OnChangeThirst);
    PlayerSpawner::beforeRespawnPlayerEvent.Remove(this, &QuenchThirstQuest::OnBeforeRespawnPlayer);
}
