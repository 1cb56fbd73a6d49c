/*
 * Tracks the items within reach of a trigger and moves one of them into a carry slot and back to
 * the ground. Trigger contacts and a state event shared by all items edit nearItems, and listeners
 * then hear whether anything can be picked now. Pick chooses from that list and Drop places the
 * item held in pickedItem, the one record of what is carried. Both update pickedItem before
 * raising their events, so listeners already see the new state. The list fills only after OnCreate
 * has subscribed to the trigger.
 */
#include "Game/Gameplay/ActorComponents/ActorPicker.h"

#include <algorithm>
#include <limits>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/ItemUser.h"
#include "Game/Gameplay/ActorComponents/Player/CatModel.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerBrain.h"
#include "Game/Gameplay/Items/Item.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Attributes/ReadonlyInspectorAttribute.h"
#include "Game/Kestrum/Other/Layers.h"
#include "Game/Kestrum/Other/Tags.h"
#include "Game/Kestrum/Other/TriggerEvents.h"

void ActorPicker::Describe(Engine::TypeBuilder<ActorPicker>& type)
{
    type.Field("pickedItem", &ActorPicker::pickedItem, ReadonlyInspectorAttribute {});
    type.Field("itemUser", &ActorPicker::itemUser);
    type.Field("lowestDropPos", &ActorPicker::lowestDropPos);
    type.Field("reachTrigger", &ActorPicker::reachTrigger);
    type.Property("HavePickedItem", &ActorPicker::HavePickedItem, nullptr);
    type.Property("HavePickableItems", &ActorPicker::HavePickableItems, nullptr);
    type.Operation("Pick", &ActorPicker::Pick);
}

void ActorPicker::OnCreate()
{
    // This event belongs to the Item class, not to one item, so the handler hears of items out of
    // reach too and has to filter them.
    Item::updatePickableStateEvent.Add(this, &ActorPicker::OnUpdatePickableState);
    if (reachTrigger) {
        reachTrigger->triggerEnterEvent.Add(this, &ActorPicker::OnReachEnter);
        reachTrigger->triggerExitEvent.Add(this, &ActorPicker::OnReachExit);
    }
}

std::vector<Item*> ActorPicker::PickableItems() const
{
    std::vector<Item*> pickable;
    // A ref in the list can be empty, so each is tested before the item is asked.
    for (const Engine::Ref<Item>& near : nearItems)
        if (Item* item = near.Get(); item && item->CanBePicked(itemUser.Get()))
            pickable.push_back(item);
    return pickable;
}

bool ActorPicker::HavePickableItems() const
{
    // Applies the same test as PickableItems but stops at the first match. The two must agree, or
    // CanPick could promise an item that Pick then fails to find.
    return std::any_of(nearItems.begin(), nearItems.end(),
        [this](const Engine::Ref<Item>& near) { return near && near->CanBePicked(itemUser.Get()); });
}

Engine::Transform* ActorPicker::PickSlot() const
{
    const Engine::Ref<PlayerBrain> player = PlayerSpawner::PlayerInstance();
    if (!player || !player->Model())
        return nullptr;
    return player->Model()->pickSlot.Get();
}

bool ActorPicker::IsNear(const Item* item) const
{
    return std::any_of(
        nearItems.begin(), nearItems.end(), [item](const Engine::Ref<Item>& near) { return near.Get() == item; });
}

void ActorPicker::Pick()
{
    Engine::Transform* slot = PickSlot();
    if (!CanPick() || !slot)
        return;
    const Engine::Vector3 mouth = slot->Position();
    Item* nearest = nullptr;
    // Squared distances order items as real ones do: 1.5 and 2 units compare as 2.25 and 4. On a
    // tie the strict comparison keeps the item that arrived first.
    float nearestSqr = std::numeric_limits<float>::infinity();
    for (Item* item : PickableItems()) {
        const float sqr = (item->Transform().Position() - mouth).SqrMagnitude();
        if (sqr < nearestSqr) {
            nearestSqr = sqr;
            nearest = item;
        }
    }
    if (!nearest)
        return;
    // Set before the item is told, so code running inside Item::Pick already finds HavePickedItem
    // true and CanPick false.
    pickedItem = Engine::Ref<Item>(nearest);
    nearest->Pick(*slot);
    changePickedItemEvent.Raise(true);
    pickEvent.Raise(nearest);
}

void ActorPicker::Drop(bool isSatisfyFarmResident)
{
    if (!CanDrop())
        return;
    // A copy of the ref, since pickedItem is cleared below while dropEvent still needs the item.
    const Engine::Ref<Item> item = pickedItem;
    // Must run while pickedItem is set, because the landing rotation is worked out from the
    // carried item's present one.
    const auto [position, rotation] = GetDropPosAndRot();
    item->Drop(position, rotation);
    pickedItem = {};
    changePickedItemEvent.Raise(false);
    dropEvent.Raise(item.Get(), isSatisfyFarmResident);
}

std::pair<Engine::Vector3, Engine::Quaternion> ActorPicker::GetDropPosAndRot() const
{
    const Engine::Transform* slot = PickSlot();
    const Engine::Vector3 fallback = lowestDropPos ? lowestDropPos->Position() : Transform().Position();
    if (!slot)
        return {fallback, Engine::Quaternion::Identity()};
    Engine::RaycastHit hit;
    // The mask holds the single bit of the collider layer, and triggers are ignored, so only solid
    // ground within 100 units below the slot counts.
    if (!Engine::Physics::Raycast(slot->Position(), Engine::Vector3::Down(), hit, 100,
            1u << Kestrum::Layers::ColliderLayer(), Engine::QueryTriggers::Ignore))
        return {fallback, Engine::Quaternion::Identity()};
    // Ground lower than the fallback is refused: with the fallback at y 0 and a hit at y -3, the
    // item lands at the actor's own position, upright.
    const bool belowFallback = hit.point.y < fallback.y;
    const Engine::Vector3 position = belowFallback ? Transform().Position() : hit.point;
    // With nothing carried the position still answers (the eater measures food distances by it).
    if (!pickedItem)
        return {position, Engine::Quaternion::Identity()};
    const Engine::Quaternion current = pickedItem->Transform().Rotation();
    const Engine::Vector3 up = belowFallback ? Engine::Vector3::Up() : hit.normal;
    // Turns the item's own up axis onto the surface normal. Multiplying from the left applies that
    // turn in world space after the present rotation, so the item is tilted, not reset.
    return {position, Engine::Quaternion::FromToRotation(current * Engine::Vector3::Up(), up) * current};
}

void ActorPicker::Respawn()
{
    // With nothing to forget no event is raised. The carried item is left alone in either case.
    if (nearItems.empty())
        return;
    nearItems.clear();
    updatePickableItemsEvent.Raise(false);
}

void ActorPicker::OnReachEnter(Engine::Collider& other)
{
    const Engine::Object& object = other.Object();
    if (!object.CompareTag(Kestrum::Tags::PickableItem) && !object.CompareTag(Kestrum::Tags::Food))
        return;
    // A second contact of a listed item adds no duplicate, though the event is still raised below.
    if (const Engine::Ref<Item> item = object.GetComponent<Item>(); item && !IsNear(item.Get()))
        nearItems.push_back(item);
    RaiseUpdatePickableItems();
}

void ActorPicker::OnReachExit(Engine::Collider& other)
{
    const Engine::Object& object = other.Object();
    // Leaving counts only for objects on the trigger layer, a condition that entering does not
    // have.
    if (object.Layer() != Kestrum::Layers::TriggerLayer())
        return;
    if (!object.CompareTag(Kestrum::Tags::PickableItem) && !object.CompareTag(Kestrum::Tags::Food)
        && !object.CompareTag(Kestrum::Tags::AI))
        return;
    if (const Engine::Ref<Item> item = object.GetComponent<Item>())
        std::erase(nearItems, item);
    RaiseUpdatePickableItems();
}

void ActorPicker::OnUpdatePickableState(Item* item)
{
    if (!IsNear(item))
        return;
    // An inactive item is removed here without waiting for a trigger exit. An active one stays,
    // and only its pickability is reported anew.
    if (!item->Object().ActiveInHierarchy())
        std::erase(nearItems, Engine::Ref<Item>(item));
    RaiseUpdatePickableItems();
}
