/*
 * Starts an attack through PlayerCombat and turns the cat toward the target in a routine on
 * PlayerMovement. The turn ends by itself when the cat faces the target, or through CancelRotate,
 * which is handed to AttackBox as its callback. Both ways end in CompleteExecution.
 */
#include "Game/Gameplay/ActorComponents/Player/Commands/PlayerAttackCommand.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCombat.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Utils/QuaternionUtils.h"
#include "Game/System/Managers/PlayerManager.h"

void PlayerAttackCommand::Execute()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || player->PlayerMovement()->IsFalling() || !player->PlayerCombat()->IsAttackTime())
        return;
    player->PlayerCombat()->AttackBox([this] { CancelRotate(); });
    // An earlier turn is stopped first, or two routines would rotate the same transform.
    player->PlayerMovement()->StopRoutine(rotateRoutine);
    rotateRoutine = {};
    if (Engine::Ref<ActorCombat> target = player->PlayerCombat()->LastAttackedTarget())
        rotateRoutine = player->PlayerMovement()->StartRoutine(Rotate(target));
}

void PlayerAttackCommand::CancelRotate()
{
    if (Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance())
        player->PlayerMovement()->StopRoutine(rotateRoutine);
    rotateRoutine = {};
    CompleteExecution();
}

Engine::Routine PlayerAttackCommand::Rotate(Engine::Ref<ActorCombat> target)
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    Engine::Transform& cat = player->PlayerMovement()->Transform();
    const Engine::Vector3 toTarget = target->Transform().Position() - cat.Position();
    const Engine::Vector3 forward = cat.Forward();
    float angle = 0;
    // Vectors of almost no length have no direction, so the angle stays 0. The clamp keeps a
    // rounded dot product such as 1.0000001 from making acos return NaN.
    if (toTarget.Magnitude() * forward.Magnitude() >= 1e-15f)
        angle = Engine::Rad2Deg
            * std::acos(Engine::Clamp(Engine::Vector3::Dot(toTarget.Normalized(), forward.Normalized()), -1.0f, 1.0f));
    if (angle <= PlayerManager::Instance()->MinAngleTurnByAttack()) {
        CompleteExecution();
        co_return;
    }
    // Height is dropped here and from start, so the cat turns level even if the target stands
    // higher. The goal is taken once and does not follow a moving target.
    const Engine::Vector3 goal {toTarget.x, 0, toTarget.z};
    while (true) {
        Engine::Vector3 start = cat.Forward();
        start.y = 0;
        const float step = PlayerManager::Instance()->RotationSpeed() * Engine::Time::Delta();
        const Engine::Quaternion turn = Kestrum::QuaternionUtils::GetRotation(start, goal, step);
        cat.SetRotation(cat.Rotation() * turn);
        // The dot product with identity is the cosine of half the turn, so 0.999999 means that
        // this frame turned less than about 0.16 degrees.
        if (Engine::Quaternion::Dot(turn, Engine::Quaternion::Identity()) > 0.999999f) {
            CompleteExecution();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}
