#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Navigation/NavMeshBuildSettings.h"
#include "Engine/Navigation/NavMeshGeometry.h"
#include "Engine/Navigation/OffMeshLinkData.h"
#include "Engine/Scene/HeightMap.h"
#include "Engine/Scene/SceneryData.h"
#include "Tools/Bake/Image.h"
#include "Tools/Bake/PropRecipe.h"
#include "Tools/Bake/Recipe.h"

namespace Bake {

/// A line on the ground through points, smoothed into short straight pieces.
struct MapPath {
    std::vector<Engine::Vector2> points; ///< The smoothed line, a few units apart.
    float width = 10;                    ///< Units, the flat part.
    float shoulder = 6;                  ///< Units on each side over which it fades out.

    Engine::Vector2 low, high; ///< The box round the points.

    /// Distance on the ground from a point to the line; past 80 units, only a lower bound.
    float Distance(Engine::Vector2 p) const;
};

/// One kind of scattered or placed scenery, with its rules.
struct ScatterRule {
    std::string model;
    float density = 0;    ///< Copies per 100 by 100 units where the mask is full.
    float clump = 0;      ///< Scale of the noise patches that group it, units; 0 spreads it evenly.
    float clumpCut = 0.5; ///< Noise level in [0, 1] above which it grows.
    float minHeight = -1e9f;
    float maxHeight = 1e9f;
    float maxSlope = 30; ///< Degrees.
    float roadGap = 4;   ///< Units kept clear beyond a road's edge.
    float waterGap = 4;  ///< Units kept clear beyond the water's edge.
    float edgeGap = 0;   ///< Units kept clear of the map's border.
    float edgeOnly = 0;  ///< When above 0, it grows only within this distance of the border.
    enum class Zone {
        Anywhere,
        Forest,
        Farmland
    } zone = Zone::Anywhere;
    float scaleLow = 1;
    float scaleHigh = 1;
    float sink = 0.3f; ///< Units it is pushed into the ground, so no base floats on a slope.
    float viewDistance = 300;
    int maxPerCell = 400;
};

/// Everything a map recipe bakes to.
struct MapBake {
    Engine::HeightMap heights;
    Image splat; ///< Rows from z = 0 down the picture.
    Engine::SceneryData scenery;
    Engine::NavMeshGeometry navGeometry;
    Engine::NavMeshBuildSettings navSettings;
    /// Jumps over ledges and fences, for creatures that walk the navigation mesh.
    std::vector<Engine::OffMeshLinkSource> links;
    /// Ground that the cat feels apart from grass, each on the whole map's grid: a little above the
    /// ground where it lies, and buried well below it elsewhere.
    Engine::HeightMap mud;    ///< Slows the cat.
    Engine::HeightMap slopes; ///< Steep banks the cat slides down.
    float waterLevel = 0;
};

/// A "map" recipe: the ground from layered noise and hand-placed hills, a valley with a stream and a
/// pond, cliffs round the border, flat yards, banks and ledges, roads that flatten and paint the
/// ground, mud, a forest zone with its own floor, fields and orchards, then the scenery scattered by
/// rule and placed by hand, the triangles for the navigation mesh and its jump links.
class MapBuilder {
public:
    /// props holds the scenery models by name (for their size and what they block).
    static MapBake Build(const Recipe& recipe, const std::vector<PropModel>& props);
};

} // namespace Bake
