#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"

class EnemyCurrentScheme;

/// What the hunting quests ask of a kill.
namespace HuntKills {

/// The killer is the cat or a member of its family.
bool IsByPlayerSide(const Engine::Ref<ActorCombat>& killer);
/// The record of the enemy on the target's object or its parents; none when it is no enemy.
std::shared_ptr<EnemyCurrentScheme> TargetScheme(const Engine::Ref<ActorCombat>& target);

} // namespace HuntKills
