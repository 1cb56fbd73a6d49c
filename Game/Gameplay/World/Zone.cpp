/*
 * Draws random points inside an oriented box.
 */
#include "Game/Gameplay/World/Zone.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"

void Zone::Describe(Engine::TypeBuilder<Zone>& type) { static_cast<void>(type); }

Engine::Vector3 Zone::GetRandomPoint() const
{
    const Engine::Vector3 size = Transform().LocalScale();
    const float x = Engine::Random::Range(-size.x / 2, size.x / 2);
    const float y = Engine::Random::Range(-size.y / 2, size.y / 2);
    const float z = Engine::Random::Range(-size.z / 2, size.z / 2);
    // The offset is rotated about the centre before the position is added. An edge of 4 gives
    // offsets from -2 to 2 along the box's own axis.
    return Transform().Rotation() * Engine::Vector3 {x, y, z} + Transform().Position();
}
