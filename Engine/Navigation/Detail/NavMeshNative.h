#pragma once

// The low-level mesh and query objects behind the navigation classes. Only this module's sources
// include this file; the module's public headers never do.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>

#include "Engine/Math/Vector3.h"
#include "Engine/Navigation/NavMeshQueryFilter.h"

namespace Engine::Detail {

inline const float* Raw(const Vector3& v) { return &v.x; }
inline float* Raw(Vector3& v) { return &v.x; }
inline Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }

/// Polygon flags hold one bit per area, so the area mask is the include mask.
inline dtQueryFilter MakeFilter(const NavMeshQueryFilter& filter)
{
    dtQueryFilter result;
    result.setIncludeFlags(static_cast<unsigned short>(filter.AreaMask() & 0xffff));
    result.setExcludeFlags(0);
    for (int area = 0; area < NavMeshArea::Count; ++area)
        result.setAreaCost(area, filter.AreaCost(area));
    return result;
}

inline dtQueryFilter MakeFilter(int areaMask) { return MakeFilter(NavMeshQueryFilter(areaMask)); }

} // namespace Engine::Detail
