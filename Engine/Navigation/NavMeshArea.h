#pragma once

#include <cstdint>

namespace Engine {

/// Area types of the navigation mesh. A polygon carries one area index; queries take a bit set of
/// the areas they may use. Sixteen areas exist.
namespace NavMeshArea {
inline constexpr int Walkable = 0;
inline constexpr int NotWalkable = 1; ///< Geometry of this area is left out of the bake.
inline constexpr int Jump = 2;
inline constexpr int Count = 16;
inline constexpr int AllAreas = -1; ///< The mask of every area.

/// The bit of one area in an area mask.
constexpr int Mask(int area) { return 1 << area; }
} // namespace NavMeshArea

} // namespace Engine
