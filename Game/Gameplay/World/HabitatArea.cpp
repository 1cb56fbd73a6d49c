/*
 * Gathers the patrol zones under a habitat and derives its centre from them, each kept for later
 * calls.
 */
#include "Game/Gameplay/World/HabitatArea.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/World/PatrolZone.h"

void HabitatArea::Describe(Engine::TypeBuilder<HabitatArea>& type) { static_cast<void>(type); }

const std::vector<Engine::Ref<PatrolZone>>& HabitatArea::PatrolZones()
{
    // Equal counts are taken as an unchanged list, so swapping one zone for another does not cause
    // a refill.
    if (static_cast<int>(patrolZones.size()) == Transform().ChildCount())
        return patrolZones;
    patrolZones = GetComponentsInChildren<PatrolZone>();
    return patrolZones;
}

Engine::Vector3 HabitatArea::HabitatCenter()
{
    if (habitatCenter == Engine::Vector3::Zero()) {
        const std::vector<Engine::Ref<PatrolZone>>& zones = PatrolZones();
        Engine::Vector3 sum;
        for (const Engine::Ref<PatrolZone>& zone : zones)
            sum += zone->Transform().Position();
        // Without zones the centre stays zero and is tried again next call. Zones at x 2 and 6
        // give 4.
        if (!zones.empty())
            habitatCenter = sum / static_cast<float>(zones.size());
    }
    return habitatCenter;
}
