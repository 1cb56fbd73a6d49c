/*
 * Switches the level-up effect on when the level changes and polls its particle systems each frame
 * to switch it off again. The systems are gathered once in Initialize, so ones added later are not
 * watched.
 */
#include "Game/Gameplay/ActorComponents/Player/PlayerLevelUpEffectController.h"

#include <algorithm>

#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/Object.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerLevelUpEffectController::Describe(Engine::TypeBuilder<PlayerLevelUpEffectController>& type)
{
    type.Field("levelUpEffect", &PlayerLevelUpEffectController::levelUpEffect);
    type.Operation("OnLevelChange", &PlayerLevelUpEffectController::OnLevelChange);
}

void PlayerLevelUpEffectController::Initialize()
{
    PlayerManager::levelChangeEvent.Add(this, &PlayerLevelUpEffectController::OnLevelChange);
    if (levelUpEffect)
        levelUpParticleSystems = levelUpEffect->GetComponentsInChildren<Engine::ParticleSystem>(true);
    initialized = true;
}

void PlayerLevelUpEffectController::OnLevelChange()
{
    if (levelUpEffect)
        levelUpEffect->SetActive(true);
}

void PlayerLevelUpEffectController::OnFrame()
{
    if (!initialized || !levelUpEffect || !levelUpEffect->ActiveSelf())
        return;
    // Systems that no longer exist count as finished, and with an empty list the effect is hidden
    // on the next check. One system still playing keeps the whole effect shown.
    const bool playing = std::any_of(levelUpParticleSystems.begin(), levelUpParticleSystems.end(),
        [](const Engine::Ref<Engine::ParticleSystem>& system) { return system && system->IsPlaying(); });
    if (!playing)
        levelUpEffect->SetActive(false);
}
