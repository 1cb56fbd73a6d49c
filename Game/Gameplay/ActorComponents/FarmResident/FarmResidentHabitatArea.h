#pragma once

#include <vector>

#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentId.h"
#include "Game/Gameplay/Utilities/HabitatArea.h"

/// A habitat of the farm residents. Its id is its sibling index and its zone the sibling index of
/// its parent; both are saved with the residents.
class FarmResidentHabitatArea final : public HabitatArea {
public:
    static constexpr int notDefinedHabitatId = -1;
    static constexpr int notIdentifiedZoneId = -1;

    static void Describe(Engine::TypeBuilder<FarmResidentHabitatArea>& type)
    {
        DescribeFarmResidentId();
        type.Base<HabitatArea>();
        type.Field("allowedFarmResidents", &FarmResidentHabitatArea::allowedFarmResidents);
    }

    const std::vector<FarmResidentId>& AllowedFarmResidents() const { return allowedFarmResidents; }
    int HabitatId()
    {
        if (_habitatId == notDefinedHabitatId)
            _habitatId = Transform().SiblingIndex();
        return _habitatId;
    }
    int ZoneId()
    {
        if (zoneId == notIdentifiedZoneId && Transform().Parent())
            zoneId = Transform().Parent()->SiblingIndex();
        return zoneId;
    }

private:
    std::vector<FarmResidentId> allowedFarmResidents;
    int _habitatId = notDefinedHabitatId;
    int zoneId = notIdentifiedZoneId;
};
