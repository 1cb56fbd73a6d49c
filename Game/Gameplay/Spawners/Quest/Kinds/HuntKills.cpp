/*
 * Sorts a kill by the components involved: the killer by the type of its combat, the target by an
 * enemy controller on it or above it.
 */
#include "Game/Gameplay/Spawners/Quest/Kinds/HuntKills.h"

#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"

bool HuntKills::IsByPlayerSide(const Engine::Ref<ActorCombat>& killer)
{
    return killer.As<PlayerCombat>() || killer.As<FamilyMemberCombat>();
}

std::shared_ptr<EnemyCurrentScheme> HuntKills::TargetScheme(const Engine::Ref<ActorCombat>& target)
{
    // An absent target gives none as well, so callers need to test only the result.
    if (!target)
        return nullptr;
    const Engine::Ref<EnemyController> enemy = target->GetComponentInParent<EnemyController>(true);
    return enemy ? enemy->CurrentScheme() : nullptr;
}
