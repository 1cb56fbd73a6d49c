#pragma once

// Module-private: the path corridor and scratch buffers an agent owns, all sized once.

#include <array>

#include "Engine/Navigation/Detail/NavMeshNative.h"
#include "Engine/Navigation/NavAgent.h"

namespace Engine {

struct NavAgent::Native {
    static constexpr int maxCorners = 8;
    static constexpr int maxPath = 256;

    dtPathCorridor corridor;
    dtQueryFilter filter;
    int filterMask = 0; ///< The area mask the filter was made for.
    std::array<float, std::size_t {maxCorners} * 3> cornerVerts {};
    std::array<unsigned char, maxCorners> cornerFlags {};
    std::array<dtPolyRef, maxCorners> cornerPolys {};
    int cornerCount = 0;
    std::array<dtPolyRef, maxPath> scratch {};

    Native() { corridor.init(maxPath); }

    Vector3 Corner(int i) const { return Detail::ToVector(cornerVerts.data() + static_cast<std::ptrdiff_t>(i) * 3); }

    const dtQueryFilter& Filter(int areaMask)
    {
        if (areaMask != filterMask) {
            filter = Detail::MakeFilter(areaMask);
            filterMask = areaMask;
        }
        return filter;
    }
};

} // namespace Engine
