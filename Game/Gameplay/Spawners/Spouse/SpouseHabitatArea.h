#pragma once

#include "Game/Gameplay/Utilities/HabitatArea.h"

/// The spouse candidate's habitat; it adds nothing to its base.
class SpouseHabitatArea final : public HabitatArea {
public:
    static void Describe(Engine::TypeBuilder<SpouseHabitatArea>& type) { type.Base<HabitatArea>(); }
};
