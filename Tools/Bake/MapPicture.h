#pragma once

#include "Tools/Bake/Image.h"
#include "Tools/Bake/MapBuilder.h"

namespace Bake {

/// The map window's picture of a baked map, seen from straight above with north up: the ground in
/// the terrain's colours shaded by its slopes, the water, the roads, and the scenery drawn as a
/// picture book would (tree crowns, bushes, roofs, rocks, fences). World (0, 0) is the picture's
/// lower left and the whole terrain fills it.
Image DrawMapPicture(const MapBake& bake, int side);

} // namespace Bake
