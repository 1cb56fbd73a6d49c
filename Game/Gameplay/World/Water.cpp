/*
 * Finds the water's collider and its drinking spots on demand and lets one member at a time hold a
 * spot.
 */
#include "Game/Gameplay/World/Water.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

void Water::Describe(Engine::TypeBuilder<Water>& type) { type.Field("collider", &Water::collider); }

bool Water::DrinkPoint::Hold(Engine::Ref<Engine::Behaviour> newOwner)
{
    // A held point must be given up with Unhold before the next Hold can succeed.
    if (Owner)
        return false;
    Owner = newOwner;
    return true;
}

Engine::Ref<Engine::Collider> Water::Collider()
{
    // A failed lookup is not remembered, so a collider added later is still found.
    if (!collider)
        collider = GetComponent<Engine::Collider>();
    return collider;
}

std::vector<Water::DrinkPoint>& Water::DrinkPoints()
{
    if (!drinkPoints) {
        drinkPoints.emplace();
        for (int i = 0; i < Transform().ChildCount(); ++i)
            drinkPoints->emplace_back(Engine::Ref<Engine::Transform>(&Transform().GetChild(i)));
    }
    return *drinkPoints;
}
