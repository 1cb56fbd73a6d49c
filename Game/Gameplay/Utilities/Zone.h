#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

/// A box of the map in which characters pick random points. The box is the object's own pose: its
/// world position is the centre, its world rotation the orientation and its local scale the edge
/// lengths (the parents' scale does not count).
class Zone : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Zone>& type);

    /// A point drawn uniformly inside the box, both faces of each axis included.
    Engine::Vector3 GetRandomPoint() const;
};
