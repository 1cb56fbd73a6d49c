#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Utilities/PatrolZone.h"

/// A habitat: the patrol zones below it and their mean position. Base of the enemies', the farm
/// residents' and the spouse candidate's habitats.
class HabitatArea : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<HabitatArea>& type);

    /// The patrol zones. The list is kept while its size equals the number of direct children, and
    /// otherwise refilled with every active patrol zone on the object and below it, in hierarchy order.
    const std::vector<Engine::Ref<PatrolZone>>& PatrolZones();
    /// The mean position of the patrol zones, computed once. A stored zero vector means that no centre
    /// has been computed, so a centre at the world origin is computed again on every call.
    Engine::Vector3 HabitatCenter();

private:
    std::vector<Engine::Ref<PatrolZone>> patrolZones;
    Engine::Vector3 habitatCenter;
};
