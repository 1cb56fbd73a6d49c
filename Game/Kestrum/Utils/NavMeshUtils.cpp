/*
 * Searches for the navigation mesh around a point by repeating a position query with a series of
 * radii until one of them succeeds. Both public overloads share one loop and hand it a small
 * callable that makes the query, so area masks and query filters follow the same argument checks
 * and the same radius steps.
 */
#include "Game/Kestrum/Utils/NavMeshUtils.h"

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMesh.h"

namespace Kestrum {

template<class Sample>
bool NavMeshUtils::Iterate(Engine::NavMeshHit& navMeshHit, int areaMask, float minDistance, float maxDistance,
    int maxIterations, const Sample& sample)
{
    // Cleared before the checks, so a rejected call does not leave the caller with a hit from an
    // earlier one.
    navMeshHit = {};
    if (areaMask == 0 || minDistance < 0 || maxDistance < 0 || maxIterations == 0) {
        Engine::Log::Error("SamplePositionIterative(). Invalid args");
        return false;
    }
    if (maxIterations < 0)
        return false;
    // Dividing by one less than the number of tries makes the last radius land on maxDistance: 1
    // to 5 in 5 tries gives a step of 1 and radii 1, 2, 3, 4, 5. A single try would divide by
    // zero, so its step is 0 and it samples at minDistance.
    const float step = maxIterations == 1 ? 0 : (maxDistance - minDistance) / static_cast<float>(maxIterations - 1);
    for (int i = 0; i < maxIterations; ++i)
        if (sample(minDistance + static_cast<float>(i) * step))
            return true;
    return false;
}

bool NavMeshUtils::SamplePositionIterative(Engine::Vector3 sourcePosition, Engine::NavMeshHit& navMeshHit,
    float minDistance, float maxDistance, int maxIterations, int areaMask)
{
    return Iterate(navMeshHit, areaMask, minDistance, maxDistance, maxIterations,
        [&](float radius) { return Engine::NavMesh::SamplePosition(sourcePosition, navMeshHit, radius, areaMask); });
}

bool NavMeshUtils::SamplePositionIterative(Engine::Vector3 sourcePosition, Engine::NavMeshHit& navMeshHit,
    float minDistance, float maxDistance, int maxIterations, const Engine::NavMeshQueryFilter& filter)
{
    // The mask is read from the filter just for the argument check; the query itself gets the
    // whole filter.
    return Iterate(navMeshHit, filter.AreaMask(), minDistance, maxDistance, maxIterations,
        [&](float radius) { return Engine::NavMesh::SamplePosition(sourcePosition, navMeshHit, radius, filter); });
}

} // namespace Kestrum
