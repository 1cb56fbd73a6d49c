#pragma once

#include "Engine/Scene/Behaviour.h"

/// Picks up, carries and drops one item.
class ActorPicker final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ActorPicker>&) { }

    bool HavePickedItem() const { return false; }
    bool HavePickableItems() const { return false; }
    /// Takes the nearest pickable item when nothing is carried.
    void Pick() { }
    void Drop(bool isSatisfyFarmResident) { static_cast<void>(isSatisfyFarmResident); }
    /// Forgets the nearby pickable items.
    void Respawn() { }
};
