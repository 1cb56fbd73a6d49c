/*
 * Checks the cat's height in OnFrame and leaves the rescue to the routine Handle, which passes
 * through Blocking, the move, Unblocking and back to None. curState connects the two: OnFrame does
 * nothing while it is Blocking, but may start a new rescue during Unblocking. The cat's body comes
 * from the spawn event or the setter, and the list of safe places is rebuilt whenever a scene
 * loads. Other systems follow the rescue through the two static events, which carry the length of
 * each phase.
 */
#include "Game/System/OutOfBoundsHandler.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerMovement.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawnPoint.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Other/Layers.h"

namespace {

constexpr const char* safePlaceTag = "PlayerSafePlace";
constexpr float groundSearchDistance = 1000;

} // namespace

void OutOfBoundsHandler::Describe(Engine::TypeBuilder<OutOfBoundsHandler>& type)
{
    type.Enum<State>(
        "State", {{State::None, "None"}, {State::Blocking, "Blocking"}, {State::Unblocking, "Unblocking"}});
    type.Field("outOfBoundsY", &OutOfBoundsHandler::outOfBoundsY);
    type.Field("blockingDuration", &OutOfBoundsHandler::blockingDuration);
    type.Field("unblockingDuration", &OutOfBoundsHandler::unblockingDuration);
    type.Field("playerCharacterController", &OutOfBoundsHandler::playerCharacterController);
    type.Field("curState", &OutOfBoundsHandler::curState);
}

void OutOfBoundsHandler::OnBegin()
{
    FindSafePlaces();
    // The cat may have spawned before this object began, in which case the event subscribed to
    // below would not report it.
    if (PlayerSpawner::IsPlayerSpawned())
        OnPlayerSpawned();
    PlayerSpawner::spawnPlayerEvent.Add(this, &OutOfBoundsHandler::OnPlayerSpawned);
    Engine::World::Current().Scenes().sceneLoadedEvent.Add(this, &OutOfBoundsHandler::OnSceneLoaded);
}

void OutOfBoundsHandler::OnDestroy()
{
    PlayerSpawner::spawnPlayerEvent.Remove(this, &OutOfBoundsHandler::OnPlayerSpawned);
    // The world may already be gone at shutdown, so it is asked for with TryCurrent, unlike in
    // OnBegin.
    if (Engine::World* world = Engine::World::TryCurrent())
        world->Scenes().sceneLoadedEvent.Remove(this, &OutOfBoundsHandler::OnSceneLoaded);
}

void OutOfBoundsHandler::OnPlayerSpawned()
{
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    Engine::Ref<PlayerMovement> movement = player ? player->PlayerMovement() : Engine::Ref<PlayerMovement> {};
    // Without a movement component the body set earlier is kept.
    if (movement)
        playerCharacterController = movement->GetComponentInChildren<Engine::CharacterController>();
}

void OutOfBoundsHandler::OnSceneLoaded(Engine::Scene&) { FindSafePlaces(); }

// Replaces the whole list. Places destroyed later stay in it as empty references, which
// NearestSafePlace skips.
void OutOfBoundsHandler::FindSafePlaces() { playerSafePlaces = Engine::FindObjectsWithTag(safePlaceTag); }

void OutOfBoundsHandler::OnFrame()
{
    if (!playerCharacterController || curState == State::Blocking)
        return;
    const Engine::Bounds bounds = playerCharacterController->GetBounds();
    // The centre minus half the height is the lowest point: a centre at -49.2 with an extent of 1
    // gives -50.2, which is below the default limit of -50.
    if (bounds.center.y - bounds.extents.y < outOfBoundsY) {
        // A fall during Unblocking finds the previous routine still waiting. It has to be stopped,
        // or it would set the state to None in the middle of the new rescue.
        StopRoutine(handlingCor);
        handlingCor = StartRoutine(Handle());
    }
}

Engine::Ref<Engine::Object> OutOfBoundsHandler::NearestSafePlace() const
{
    const Engine::Vector3 from = playerCharacterController->Transform().Position();
    Engine::Ref<Engine::Object> nearest;
    float nearestDistance = 0;
    for (const Engine::Ref<Engine::Object>& place : playerSafePlaces) {
        if (!place)
            continue;
        const float distance = (place->Transform().Position() - from).SqrMagnitude();
        // The first existing place is taken whatever its distance, and on a tie the earlier one
        // stays. Squared distances order the places just as real ones do, without a square root.
        if (!nearest || distance < nearestDistance) {
            nearest = place;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void OutOfBoundsHandler::MoveToGroundBelow(const Engine::Object& target) const
{
    Engine::RaycastHit hit;
    // A ray that meets nothing leaves the zero point: the cat lands at the world origin.
    Engine::Physics::Raycast(target.Transform().Position(), Engine::Vector3::Down(), hit, groundSearchDistance,
        1u << Kestrum::Layers::ColliderLayer());
    // The cat also takes over the marker's rotation, so turning a safe place in the scene sets
    // which way the cat faces afterwards.
    const Engine::Quaternion rotation = target.Transform().Rotation();
    Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    // A spawned cat is moved through its own movement component, and the controller is touched
    // directly only when there is none.
    if (Engine::Ref<PlayerMovement> movement = player ? player->PlayerMovement() : Engine::Ref<PlayerMovement> {}) {
        movement->Teleport(hit.point, rotation, true, true, true);
        return;
    }
    // A body handed in without a spawned cat is placed directly; switching the controller off
    // around the placement ends its contacts and begins them anew.
    Engine::CharacterController& controller = *playerCharacterController;
    controller.SetEnabled(false);
    controller.Transform().SetPositionAndRotation(hit.point, rotation);
    controller.SetEnabled(true);
}

/// The object of the scene's player spawn point, or none.
static Engine::Ref<Engine::Object> SpawnPointObject()
{
    Engine::Ref<PlayerSpawnPoint> point = Engine::FindObjectOfType<PlayerSpawnPoint>();
    return point ? Engine::Ref<Engine::Object>(&point->Object()) : Engine::Ref<Engine::Object> {};
}

Engine::Routine OutOfBoundsHandler::Handle()
{
    // The cat is still below the limit during the wait, so without this state OnFrame would
    // restart the rescue on every frame and the wait would never end.
    curState = State::Blocking;
    startBlockingGameEvent.Raise(blockingDuration);
    co_await Engine::WaitRealSeconds(blockingDuration);
    // Chosen after the wait, so the distance is measured from where the cat is by then, not from
    // where it crossed the limit.
    Engine::Ref<Engine::Object> target = NearestSafePlace();
    if (!target) {
        Engine::Log::Error("Игрок вылетел из границ карты. Безопасных мест нет (копируй DorvelScene.PlayerSafePlaces), "
                           "перенос игрока на точку спавна");
        target = SpawnPointObject();
    }
    if (target && playerCharacterController)
        MoveToGroundBelow(*target);
    // Reached even when no target was found, so that play is unblocked again. From here on OnFrame
    // watches the height once more.
    curState = State::Unblocking;
    startUnblockingGameEvent.Raise(unblockingDuration);
    co_await Engine::WaitRealSeconds(unblockingDuration);
    // Dropping the handle leaves the next rescue nothing old to stop.
    handlingCor = {};
    curState = State::None;
}
