#pragma once

#include "Game/Gameplay/Utilities/Zone.h"

/// One area that an inhabitant of a habitat walks between.
class PatrolZone final : public Zone {
public:
    static void Describe(Engine::TypeBuilder<PatrolZone>& type) { type.Base<Zone>(); }
};
