#pragma once

#include <array>

#include "Engine/Navigation/NavMeshArea.h"

namespace Engine {

/// Which areas a query may cross, and what a unit of distance costs in each.
class NavMeshQueryFilter {
public:
    NavMeshQueryFilter() { costs.fill(1.0f); }
    explicit NavMeshQueryFilter(int mask)
        : NavMeshQueryFilter()
    {
        areaMask = mask;
    }

    int AreaMask() const { return areaMask; }
    void SetAreaMask(int mask) { areaMask = mask; }
    /// Cost per unit of distance in an area; 1 unless set. Areas outside 0..15 read as 1.
    float AreaCost(int area) const { return area >= 0 && area < NavMeshArea::Count ? costs[area] : 1.0f; }
    void SetAreaCost(int area, float cost);

private:
    int areaMask = NavMeshArea::AllAreas;
    std::array<float, NavMeshArea::Count> costs;
};

inline void NavMeshQueryFilter::SetAreaCost(int area, float cost)
{
    if (area >= 0 && area < NavMeshArea::Count)
        costs[area] = cost < 1.0f ? 1.0f : cost; // below 1 would break the search's estimate
}

} // namespace Engine
