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
#include "Game/Kestrum/Attributes/PostfixAttribute.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

namespace {

constexpr const char* safePlaceTag = "PlayerSafePlace";
constexpr const char* groundLayer = "Collider";
constexpr float groundSearchDistance = 1000;

} // namespace

void OutOfBoundsHandler::Describe(Engine::TypeBuilder<OutOfBoundsHandler>& type)
{
    type.Enum<State>(
        "State", {{State::None, "None"}, {State::Blocking, "Blocking"}, {State::Unblocking, "Unblocking"}});
    type.Field("outOfBoundsY", &OutOfBoundsHandler::outOfBoundsY);
    type.Field(
        "blockingDuration", &OutOfBoundsHandler::blockingDuration, PostfixAttribute(PostfixAttribute::Id::Seconds));
    type.Field(
        "unblockingDuration", &OutOfBoundsHandler::unblockingDuration, PostfixAttribute(PostfixAttribute::Id::Seconds));
    type.Field("playerCharacterController", &OutOfBoundsHandler::playerCharacterController);
    type.Field("curState", &OutOfBoundsHandler::curState, ReadonlyInspectorAttribute {});
}

void OutOfBoundsHandler::OnBegin()
{
    FindSafePlaces();
    Engine::World::Current().Scenes().sceneLoadedEvent.Add(this, &OutOfBoundsHandler::OnSceneLoaded);
}

void OutOfBoundsHandler::OnSceneLoaded(Engine::Scene&) { FindSafePlaces(); }

void OutOfBoundsHandler::FindSafePlaces() { playerSafePlaces = Engine::FindObjectsWithTag(safePlaceTag); }

void OutOfBoundsHandler::OnFrame()
{
    if (!playerCharacterController || curState == State::Blocking)
        return;
    const Engine::Bounds bounds = playerCharacterController->GetBounds();
    if (bounds.center.y - bounds.extents.y < outOfBoundsY) {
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
        if (!nearest || distance < nearestDistance) {
            nearest = place;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void OutOfBoundsHandler::MoveToGroundBelow(const Engine::Object& target) const
{
    const int layer = Engine::Physics::NameToLayer(groundLayer);
    Engine::RaycastHit hit;
    // A ray that meets nothing leaves the zero point: the cat lands at the world origin.
    Engine::Physics::Raycast(target.Transform().Position(), Engine::Vector3::Down(), hit, groundSearchDistance,
        layer >= 0 ? Engine::PhysicsLayers::MaskOf(layer) : 0u);
    // The controller is switched off around the placement so that its contacts end and begin anew.
    Engine::CharacterController& controller = *playerCharacterController;
    controller.SetEnabled(false);
    controller.Transform().SetPositionAndRotation(hit.point, target.Transform().Rotation());
    controller.SetEnabled(true);
}

Engine::Routine OutOfBoundsHandler::Handle()
{
    curState = State::Blocking;
    startBlockingGameEvent.Raise(blockingDuration);
    co_await Engine::WaitRealSeconds(blockingDuration);
    Engine::Ref<Engine::Object> target = NearestSafePlace();
    if (!target)
        Engine::Log::Error("Игрок вылетел из границ карты. Безопасных мест нет (копируй DorvelScene.PlayerSafePlaces), "
                           "перенос игрока на точку спавна");
    if (target && playerCharacterController)
        MoveToGroundBelow(*target);
    curState = State::Unblocking;
    startUnblockingGameEvent.Raise(unblockingDuration);
    co_await Engine::WaitRealSeconds(unblockingDuration);
    handlingCor = {};
    curState = State::None;
}
