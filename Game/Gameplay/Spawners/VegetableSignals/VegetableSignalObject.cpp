/*
 * Places one marker on the ground at a garden bed and turns it while it is active. Spawn binds the
 * marker to a bed and Unspawn clears that binding, which is what IsFree reports to whoever reuses
 * markers. Enabling starts the rotation routine and disabling stops it, so the routine follows the
 * object's active state.
 */
#include "Game/Gameplay/Spawners/VegetableSignals/VegetableSignalObject.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/Planting/VegetableBehaviour.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/System/Managers/VegetableManager.h"

void VegetableSignalObject::Describe(Engine::TypeBuilder<VegetableSignalObject>& type)
{
    type.Field("groundOffset", &VegetableSignalObject::groundOffset);
    type.Field("useRotating", &VegetableSignalObject::useRotating);
    type.Property("IsFree", &VegetableSignalObject::IsFree, nullptr);
}

Engine::Quaternion VegetableSignalObject::Rotation() const { return Transform().Rotation(); }

void VegetableSignalObject::SetRotation(Engine::Quaternion value) { Transform().SetRotation(value); }

void VegetableSignalObject::Spawn(Engine::Ref<VegetableBehaviour> vegetable)
{
    curBehaviour = vegetable;
    // The marker stays hidden while the player stands in the bed's trigger, yet it is already
    // bound and so not free.
    Object().SetActive(!vegetable->IsPlayerInTrigger());
    const Engine::Vector3 bedPosition = vegetable->Transform().Position();
    Transform().SetPosition(bedPosition);
    const std::uint32_t mask = 1u << Kestrum::Layers::ColliderLayer();
    float groundHeight = bedPosition.y;
    Engine::RaycastHit hit;
    // The ground under the bed, or over it when the bed sank below the ground.
    if (Engine::Physics::Raycast(bedPosition, Engine::Vector3::Down(), hit, 100, mask)
        || Engine::Physics::Raycast(bedPosition, Engine::Vector3::Up(), hit, 100, mask))
        groundHeight = hit.point.y;
    Transform().SetPosition({bedPosition.x, groundHeight + groundOffset, bedPosition.z});
}

void VegetableSignalObject::Unspawn()
{
    curBehaviour = {};
    Object().SetActive(false);
}

void VegetableSignalObject::OnEnable()
{
    if (useRotating)
        rotatingCor = StartRoutine(Rotating());
}

void VegetableSignalObject::OnDisable()
{
    if (rotatingCor)
        StopRoutine(rotatingCor);
    // An emptied handle keeps a later disable from stopping a routine that has already ended.
    rotatingCor = {};
}

Engine::Routine VegetableSignalObject::Rotating()
{
    while (true) {
        // Checked every frame, so switching the flag off freezes the marker at its current angle
        // while the loop goes on waiting.
        if (useRotating)
            if (Engine::Ref<VegetableManager> manager = VegetableManager::Instance())
                SetRotation(manager->PlantSignalRotation());
        co_await Engine::NextFrame();
    }
}
