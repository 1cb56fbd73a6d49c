#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

/// A box of the map in which characters pick random points. Its centre is the object's world
/// position, its orientation the world rotation and its edges the object's own local scale; the
/// parents' scale does not apply.
class Zone : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Zone>& type);

    /// A uniformly drawn point of the box: x, then y, then z, each within half the edge.
    Engine::Vector3 GetRandomPoint() const;
};
