/*
 * Announces a water object on creation and offers its collider and drink points, both looked up on
 * first use.
 */
#include "Game/Gameplay/Water.h"

#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"

void Water::Describe(Engine::TypeBuilder<Water>& type) { type.Field("collider", &Water::collider); }

bool Water::DrinkPoint::Hold(Engine::Ref<FamilyMemberController> newOwner)
{
    // Any present owner blocks the hold, including newOwner itself asking again.
    if (owner)
        return false;
    owner = newOwner;
    return true;
}

Engine::Ref<Engine::Collider> Water::Collider()
{
    if (!collider)
        collider = GetComponent<Engine::Collider>();
    return collider;
}

std::vector<Water::DrinkPoint>& Water::DrinkPoints()
{
    // The optional separates "not listed yet" from "listed and empty", so water without children
    // is not scanned again.
    if (!drinkPoints) {
        drinkPoints.emplace();
        const Engine::Transform& own = Transform();
        for (int i = 0; i < own.ChildCount(); ++i)
            drinkPoints->emplace_back(Engine::Ref<Engine::Transform>(&own.GetChild(i)));
    }
    return *drinkPoints;
}

void Water::OnCreate() { spawnEvent.Raise(*this); }
