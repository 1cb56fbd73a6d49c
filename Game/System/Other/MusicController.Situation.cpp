/*
 * Answers the music controller's questions about the current situation: scene, combat, stealth and
 * the nearest enemy. Each call reads the live objects afresh and keeps nothing. A missing scene
 * controller or player counts as "no", or as no distance, so the queries can be made before either
 * exists.
 */
#include "Game/System/Other/MusicController.h"

#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/System/SceneController.h"

bool MusicController::IsMenuSceneActive() const
{
    const Engine::Ref<SceneController> scenes = SceneController::Instance();
    return scenes && scenes->CurActiveScene() == SceneController::SceneType::Menu;
}

bool MusicController::IsPlayerInCombat() const
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player && player->PlayerCombat()->InCombat();
}

bool MusicController::IsPlayerInvisible() const
{
    // The cat's combat reports the one stealth ability's state.
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    return player && player->PlayerCombat()->IsInvisibilityActive();
}

std::optional<float> MusicController::NearestEnemySqrDistance() const
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // The same empty result is returned when no enemy qualifies, so callers cannot tell the two
    // cases apart.
    if (!player)
        return std::nullopt;
    const Engine::Vector3 cat = player->Transform().Position();
    std::optional<float> nearest;
    for (const Engine::Ref<EnemyController>& enemy : EnemyController::Instances()) {
        // Enemies without a state and dying ones do not count as near.
        if (!enemy || enemy->CurState() == EnemyController::State::None
            || enemy->CurState() == EnemyController::State::Die)
            continue;
        // Squared, which keeps the order without a root: an enemy 5 units away gives 25, so
        // thresholds must be squared as well.
        const float distance = (enemy->ModelPosition() - cat).SqrMagnitude();
        if (!nearest || distance < *nearest)
            nearest = distance;
    }
    return nearest;
}
