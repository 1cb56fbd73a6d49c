/*
 * Tracks who may live in a habitat, who does, and how to walk from one to another. SetInhabitant
 * feeds the zone use counts held by FarmResidentManager, keyed by ZoneId. GetMigratePath joins the
 * nearest waypoints of two habitats through Kestrum's path search and stores the route in both
 * objects. Waypoint, dig zones and routes are looked up on demand and then kept.
 */
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResidentHabitatArea.h"

#include <algorithm>
#include <memory>

#include "Engine/Scene/Find.h"
#include "Game/Gameplay/ActorComponents/FarmResident/FarmResident.h"
#include "Game/Gameplay/Utilities/DigZone.h"
#include "Game/Gameplay/Utilities/PathWaypoint.h"
#include "Game/Kestrum/Other/Pathfinding/Pathfinding.h"
#include "Game/System/Managers/FarmResidentManager.h"

void FarmResidentHabitatArea::Describe(Engine::TypeBuilder<FarmResidentHabitatArea>& type)
{
    DescribeFarmResidentId();
    type.Base<HabitatArea>();
    type.Field("allowedFarmResidents", &FarmResidentHabitatArea::allowedFarmResidents);
    // The getter receives a const object, but HabitatId caches its value on first read, hence the
    // const_cast: reading the property can write to the habitat. ZoneId below works the same way.
    type.Property(
        "HabitatId",
        +[](const FarmResidentHabitatArea& self) { return const_cast<FarmResidentHabitatArea&>(self).HabitatId(); },
        nullptr);
    type.Property(
        "ZoneId",
        +[](const FarmResidentHabitatArea& self) { return const_cast<FarmResidentHabitatArea&>(self).ZoneId(); },
        nullptr);
    type.Property("Inhabitant", &FarmResidentHabitatArea::Inhabitant, nullptr);
}

bool FarmResidentHabitatArea::Allows(FarmResidentId id) const
{
    return std::find(allowedFarmResidents.begin(), allowedFarmResidents.end(), id) != allowedFarmResidents.end();
}

void FarmResidentHabitatArea::SetInhabitant(Engine::Ref<FarmResident> value)
{
    // Stored before the checks, so an empty value still clears the place. No count is lowered
    // then: with a count of 2, moving out leaves 2 and the next move in makes 3.
    _inhabitant = value;
    if (!value)
        return;
    const Engine::Ref<FarmResidentManager> manager = FarmResidentManager::Instance();
    if (!manager)
        return;
    auto& zones = manager->ZonesPriorities();
    const int zone = ZoneId();
    // Empty entries are skipped. A habitat without a parent is counted under zone -1.
    const auto found = std::find_if(
        zones.begin(), zones.end(), [zone](const auto& entry) { return entry && entry->zoneId == zone; });
    if (found != zones.end()) {
        ++(*found)->useCount;
        return;
    }
    // A zone added to the map after the list was saved joins it here.
    auto entry = std::make_shared<FarmResidentManager::ZonePriority>();
    entry->zoneId = zone;
    entry->useCount = 1;
    zones.push_back(std::move(entry));
}

const std::vector<Engine::Ref<DigZone>>& FarmResidentHabitatArea::DigZones()
{
    if (static_cast<int>(digZones.size()) != Transform().ChildCount())
        digZones = GetComponentsInChildren<DigZone>();
    return digZones;
}

Engine::Ref<PathWaypoint> FarmResidentHabitatArea::HabitatNearestWaypoint()
{
    if (_habitatNearestWaypoint)
        return _habitatNearestWaypoint;
    const Engine::Vector3 center = HabitatCenter();
    float best = 0;
    for (const Engine::Ref<PathWaypoint>& waypoint : PathWaypoint::Instances()) {
        if (!waypoint)
            continue;
        // Squared distances sort like real ones: 9 before 16, as 3 before 4. The first waypoint is
        // taken whatever its distance, so the starting best of 0 does not block it.
        const float distance = Engine::Vector3::SqrDistance(waypoint->Transform().Position(), center);
        if (!_habitatNearestWaypoint || distance < best) {
            _habitatNearestWaypoint = waypoint;
            best = distance;
        }
    }
    return _habitatNearestWaypoint;
}

const FarmResidentHabitatArea::MigratePath* FarmResidentHabitatArea::GetMigratePath(
    FarmResidentHabitatArea& otherHabitatArea)
{
    for (const MigratePath& route : migratePaths)
        if (route.otherHabitatArea.Get() == &otherHabitatArea)
            return &route;
    const Engine::Ref<PathWaypoint> start = HabitatNearestWaypoint();
    const Engine::Ref<PathWaypoint> goal = otherHabitatArea.HabitatNearestWaypoint();
    if (!start || !goal)
        return nullptr;
    // A failed search is not stored, so the next call tries again.
    const auto found = Kestrum::Pathfinding::FindPath<PathWaypoint>(*start, *goal);
    if (!found)
        return nullptr;
    MigratePath route;
    for (PathWaypoint* waypoint : *found)
        route.waypoints.emplace_back(waypoint);
    // The way back is the same list reversed, A B C to C B A, without a second search, so roads
    // count as passable both ways. It must be filled before route is moved from.
    MigratePath back;
    back.waypoints.assign(route.waypoints.rbegin(), route.waypoints.rend());
    back.otherHabitatArea = Engine::Ref<FarmResidentHabitatArea>(this);
    route.otherHabitatArea = Engine::Ref<FarmResidentHabitatArea>(&otherHabitatArea);
    // For a route to itself both entries would land in the same list.
    if (&otherHabitatArea != this)
        otherHabitatArea.migratePaths.push_back(std::move(back));
    migratePaths.push_back(std::move(route));
    // Points into migratePaths, so it holds only until another route is added or SetMigratePaths
    // replaces the list.
    return &migratePaths.back();
}

void FarmResidentHabitats::Describe(Engine::TypeBuilder<FarmResidentHabitats>& type)
{
    type.Field("farmerStartHabitat", &FarmResidentHabitats::farmerStartHabitat);
    type.Field("goatStartHabitat", &FarmResidentHabitats::goatStartHabitat);
    type.Field("pigStartHabitat", &FarmResidentHabitats::pigStartHabitat);
}

Engine::Ref<FarmResidentHabitats> FarmResidentHabitats::Instance()
{
    if (!instance)
        instance = Engine::FindObjectOfType<FarmResidentHabitats>();
    return instance;
}
