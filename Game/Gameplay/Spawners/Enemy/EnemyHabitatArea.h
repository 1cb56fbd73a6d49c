#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/Utilities/HabitatArea.h"

class EnemyController;

/// A habitat of wild animals; its zone is the sibling index of its parent.
class EnemyHabitatArea final : public HabitatArea {
public:
    static constexpr int notIdentifiedZoneId = -1;

    static void Describe(Engine::TypeBuilder<EnemyHabitatArea>& type) { type.Base<HabitatArea>(); }

    /// The index of the habitat's parent among its siblings, taken on first use.
    int ZoneId()
    {
        if (zoneId == notIdentifiedZoneId && Transform().Parent())
            zoneId = Transform().Parent()->SiblingIndex();
        return zoneId;
    }

    /// The enemies that chose this habitat.
    std::vector<Engine::Ref<EnemyController>> Inhabitants;

private:
    int zoneId = notIdentifiedZoneId;
};
