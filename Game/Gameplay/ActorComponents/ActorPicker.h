#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Items/Item.h"

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

class ItemUser;
class TriggerEvents;

/// Picks up, carries and drops one item: keeps the items within the reach trigger, takes the one
/// nearest the mouth and puts the carried one on the ground under it.
class ActorPicker final : public Engine::Behaviour {
public:
    Engine::Event<bool> changePickedItemEvent;
    Engine::Event<Item*> pickEvent;
    Engine::Event<Item*, bool> dropEvent;
    Engine::Event<bool> updatePickableItemsEvent;

    static void Describe(Engine::TypeBuilder<ActorPicker>& type);

    bool HavePickedItem() const { return static_cast<bool>(pickedItem); }
    Engine::Ref<Item> PickedItem() const { return pickedItem; }
    /// The near items that can be picked now, in order of arrival.
    std::vector<Item*> PickableItems() const;
    bool HavePickableItems() const;
    const std::vector<Engine::Ref<Item>>& NearItems() const { return nearItems; }
    /// The carry slot of the spawned cat's model; none before the cat exists.
    Engine::Transform* PickSlot() const;

    bool CanPick() const { return !HavePickedItem() && HavePickableItems(); }
    /// Takes the nearest pickable item when nothing is carried.
    void Pick();
    bool CanDrop() const { return HavePickedItem(); }
    void Drop(bool isSatisfyFarmResident);
    /// Where a dropped item would land: the ground under the mouth, upright on it.
    std::pair<Engine::Vector3, Engine::Quaternion> GetDropPosAndRot() const;
    /// Forgets the nearby pickable items.
    void Respawn();

private:
    void OnCreate() override;
    void OnReachEnter(Engine::Collider& other);
    void OnReachExit(Engine::Collider& other);
    void OnUpdatePickableState(Item* item);
    void RaiseUpdatePickableItems() { updatePickableItemsEvent.Raise(HavePickableItems()); }
    bool IsNear(const Item* item) const;

    Engine::Ref<Item> pickedItem;
    Engine::Ref<ItemUser> itemUser;
    Engine::Ref<Engine::Transform> lowestDropPos;
    Engine::Ref<TriggerEvents> reachTrigger; ///< The cat's reach; its contacts are the near items.
    std::vector<Engine::Ref<Item>> nearItems;
};
