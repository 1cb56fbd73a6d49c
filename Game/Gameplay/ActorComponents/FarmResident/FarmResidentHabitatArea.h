#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentId.h"
#include "Game/Gameplay/Utilities/HabitatArea.h"

class DigZone;
class FarmResident;
class PathWaypoint;

/// A habitat of the farm residents. Its id is its sibling index and its zone the sibling index of
/// its parent; both are saved with the residents.
class FarmResidentHabitatArea final : public HabitatArea {
public:
    static constexpr int notDefinedHabitatId = -1;
    static constexpr int notIdentifiedZoneId = -1;

    /// A road route to another habitat, waypoint by waypoint from this one.
    struct MigratePath {
        std::vector<Engine::Ref<PathWaypoint>> waypoints;
        Engine::Ref<FarmResidentHabitatArea> otherHabitatArea;
    };

    static void Describe(Engine::TypeBuilder<FarmResidentHabitatArea>& type);

    const std::vector<FarmResidentId>& AllowedFarmResidents() const { return allowedFarmResidents; }
    bool Allows(FarmResidentId id) const;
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
    Engine::Ref<FarmResident> Inhabitant() const { return _inhabitant; }
    /// A resident moving in counts one use of this habitat's zone; none only clears the place.
    void SetInhabitant(Engine::Ref<FarmResident> value);
    /// The dig zones below the habitat, looked up again whenever the number of children changed.
    const std::vector<Engine::Ref<DigZone>>& DigZones();
    /// The waypoint nearest to the habitat's centre, the first listed on a tie; none without roads.
    Engine::Ref<PathWaypoint> HabitatNearestWaypoint();
    /// The road route to otherHabitatArea, built on first use and kept both ways; none without roads
    /// or when they do not join the two.
    const MigratePath* GetMigratePath(FarmResidentHabitatArea& otherHabitatArea);
    const std::vector<MigratePath>& MigratePaths() const { return migratePaths; }
    void SetMigratePaths(std::vector<MigratePath> value) { migratePaths = std::move(value); }

private:
    std::vector<FarmResidentId> allowedFarmResidents;
    int _habitatId = notDefinedHabitatId;
    Engine::Ref<FarmResident> _inhabitant;
    std::vector<Engine::Ref<DigZone>> digZones;
    int zoneId = notIdentifiedZoneId;
    std::vector<MigratePath> migratePaths;
    Engine::Ref<PathWaypoint> _habitatNearestWaypoint;
};

/// Names the habitat each resident starts in on a new game.
class FarmResidentHabitats final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FarmResidentHabitats>& type);

    /// The scene's one object, found on first use.
    static Engine::Ref<FarmResidentHabitats> Instance();

    Engine::Ref<FarmResidentHabitatArea> FarmerStartHabitat() const { return farmerStartHabitat; }
    Engine::Ref<FarmResidentHabitatArea> GoatStartHabitat() const { return goatStartHabitat; }
    Engine::Ref<FarmResidentHabitatArea> PigStartHabitat() const { return pigStartHabitat; }

private:
    static inline Engine::Ref<FarmResidentHabitats> instance;

    Engine::Ref<FarmResidentHabitatArea> farmerStartHabitat;
    Engine::Ref<FarmResidentHabitatArea> goatStartHabitat;
    Engine::Ref<FarmResidentHabitatArea> pigStartHabitat;
};
