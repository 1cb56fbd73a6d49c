#pragma once

#include "Game/Gameplay/World/Zone.h"

/// One area an inhabitant walks between.
class PatrolZone final : public Zone {
public:
    static void Describe(Engine::TypeBuilder<PatrolZone>& type) { type.template Base<Zone>(); }
};
