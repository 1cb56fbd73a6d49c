#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"

#include "Engine/Animation/Animator.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerCombat::Describe(Engine::TypeBuilder<PlayerCombat>& type)
{
    type.template Base<ActorCombat>();
    type.Operation("LoseHealth", &PlayerCombat::LoseHealth);
}

float PlayerCombat::MaxHealth() const
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->HealthMaximum() : 100.0f;
}

float PlayerCombat::CurHealth() const
{
    Engine::Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager ? manager->healthCurrent : 100.0f;
}

void PlayerCombat::SetCurHealth(float value)
{
    if (Engine::Ref<PlayerManager> manager = PlayerManager::Instance())
        manager->healthCurrent = value;
}

Engine::Animator* PlayerCombat::GetAnimator() const
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->Model())
        return nullptr;
    return player->Model()->Animator().Get();
}
