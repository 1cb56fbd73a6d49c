/*
 * Holds the busy state of one item marker and raises a static event on each change, which the item
 * spawner hands to its distributor.
 */
#include "Game/Gameplay/Spawners/ItemSpawner/SpawnPoint.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

void SpawnPoint::Describe(Engine::TypeBuilder<SpawnPoint>& type)
{
    type.Field("itemId", &SpawnPoint::itemId);
    type.ReadonlyField("isBusy", &SpawnPoint::isBusy, ReadonlyInspectorAttribute {});
    type.Property("IsBusy", &SpawnPoint::IsBusy, nullptr);
    type.Property("FreeTime", &SpawnPoint::FreeTime, nullptr);
}

Engine::Vector3 SpawnPoint::GetPosition() const { return Transform().Position(); }

void SpawnPoint::SetIsBusy(bool value)
{
    // Setting the same value again raises no event, so listeners hear only real changes.
    if (isBusy == value)
        return;
    isBusy = value;
    if (isBusy) {
        freeTime = Engine::Time::GameTime();
        occupyEvent.Raise(this);
    } else {
        freeEvent.Raise(this);
    }
}

void SpawnPoint::OnCreate()
{
    // Only the first child is hidden; a marker without children is left alone.
    if (Transform().ChildCount() > 0)
        Transform().GetChild(0).Object().SetActive(false);
}
