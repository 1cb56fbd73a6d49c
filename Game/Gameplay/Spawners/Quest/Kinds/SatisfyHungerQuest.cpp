/*
 * Mirrors the player's satiety, as a percentage of its maximum, into quest progress from OnStart
 * until OnEnd. Because later readings are rounded up, 79.2 percent becomes 80 and already meets
 * the default goal.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/SatisfyHungerQuest.h"

#include <cmath>

#include "Game/Gameplay/ActorComponents/Player/PlayerEating.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/System/Managers/PlayerManager.h"

void SatisfyHungerQuest::Describe(Engine::TypeBuilder<SatisfyHungerQuest>& type)
{
    type.Base<Quest>();
    const PostfixAttribute percents(PostfixAttribute::Id::Percents);
    type.Field("maxSatietyPercToStart", &SatisfyHungerQuest::maxSatietyPercToStart, percents);
    type.Field("neededSatietyPerc", &SatisfyHungerQuest::neededSatietyPerc, percents);
}

// The limit is an absolute amount: with a maximum of 50, the default 35 would admit a cat that is
// 70 percent full.
bool SatisfyHungerQuest::CanStart() { return PlayerManager::Instance()->satietyCurrent <= maxSatietyPercToStart; }

float SatisfyHungerQuest::SatietyPercent()
{
    const Engine::Ref<PlayerManager> player = PlayerManager::Instance();
    return player->satietyCurrent / player->SatietyMaximum() * 100.0f;
}

void SatisfyHungerQuest::OnStart()
{
    PlayerEating::changeSatietyEvent.Add(this, &SatisfyHungerQuest::OnChangeSatiety);
    // Left unrounded; it needs the goal that StartQuest sets before calling OnStart, since
    // progress is clamped to it.
    SetCurProgress(SatietyPercent());
}

// Only the start shows a fraction; every later value is rounded up to a whole percent.
void SatisfyHungerQuest::OnChangeSatiety() { SetCurProgress(std::ceil(SatietyPercent())); }

void SatisfyHungerQuest::OnEnd()
{
    PlayerEating::changeSatietyEvent.Remove(this, &SatisfyHungerQuest::OnChangeSatiety);
}
