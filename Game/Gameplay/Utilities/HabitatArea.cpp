/*
 * Collects a habitat's patrol zones and averages their positions, with both results kept between
 * calls.
 */
#include "Game/Gameplay/Utilities/HabitatArea.h"

#include "Engine/Scene/Transform.h"

void HabitatArea::Describe(Engine::TypeBuilder<HabitatArea>& type) { static_cast<void>(type); }

const std::vector<Engine::Ref<PatrolZone>>& HabitatArea::PatrolZones()
{
    // Only the counts are compared. With three direct children of which two are zones, 2 differs
    // from 3 and the list is gathered again on each call.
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
        int count = 0;
        for (const Engine::Ref<PatrolZone>& zone : zones)
            if (zone) {
                // Destroyed zones count neither in the sum nor in the divisor.
                sum += zone->Transform().Position();
                ++count;
            }
        // A habitat without zones keeps the zero vector instead of dividing by nothing.
        if (count > 0)
            habitatCenter = sum / static_cast<float>(count);
    }
    return habitatCenter;
}
