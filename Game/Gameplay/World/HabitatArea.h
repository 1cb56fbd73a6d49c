#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

class PatrolZone;

/// A habitat: the patrol zones below it, which its inhabitants walk between.
class HabitatArea : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HabitatArea>& type);

    /// Every active patrol zone on the habitat and below it, in hierarchy order. The list is
    /// rebuilt whenever its size differs from the number of direct children.
    const std::vector<Engine::Ref<PatrolZone>>& PatrolZones();
    /// The mean of the zones' positions, computed once; a zero vector counts as not computed yet.
    Engine::Vector3 HabitatCenter();

private:
    std::vector<Engine::Ref<PatrolZone>> patrolZones;
    Engine::Vector3 habitatCenter;
};
