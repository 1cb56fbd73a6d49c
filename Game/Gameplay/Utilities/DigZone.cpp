/*
 * Draws one of the zone's direct children as a digging spot, or gives an empty reference without
 * children.
 */
#include "Game/Gameplay/Utilities/DigZone.h"

#include "Engine/Core/Random.h"

Engine::Ref<Engine::Transform> DigZone::GetRandomFarmerDigPoint() const
{
    const Engine::Transform& own = Transform();
    if (own.ChildCount() == 0)
        return {};
    return Engine::Ref<Engine::Transform>(&own.GetChild(Engine::Random::Range(0, own.ChildCount())));
}
