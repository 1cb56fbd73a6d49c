#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshHit.h"
#include "Engine/Navigation/NavMeshQueryFilter.h"

namespace Kestrum {

/// Finding the navigation mesh near arbitrary positions.
class NavMeshUtils {
public:
    /// Samples with radii running evenly from minDistance to maxDistance in maxIterations tries;
    /// the first radius that finds the mesh wins.
    static bool SamplePositionIterative(Engine::Vector3 sourcePosition, Engine::NavMeshHit& navMeshHit,
        float minDistance, float maxDistance, int maxIterations, int areaMask);
    static bool SamplePositionIterative(Engine::Vector3 sourcePosition, Engine::NavMeshHit& navMeshHit,
        float minDistance, float maxDistance, int maxIterations, const Engine::NavMeshQueryFilter& filter);

private:
    template<class Sample>
    static bool Iterate(Engine::NavMeshHit& navMeshHit, int areaMask, float minDistance, float maxDistance,
        int maxIterations, const Sample& sample);
};

} // namespace Kestrum
