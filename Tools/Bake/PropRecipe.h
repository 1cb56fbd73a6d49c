#pragma once

#include <string>
#include <vector>

#include "Tools/Bake/PropMesh.h"
#include "Tools/Bake/Recipe.h"

namespace Bake {

/// One scenery model made of simple round pieces, with the space it blocks for walking.
struct PropModel {
    std::string name;
    PropMesh mesh;
    /// The same with fewer rings and sides, shown far off; empty when the recipe asks for none.
    PropMesh far;
    /// The box it blocks: half width (x), height (y) and half depth (z), units; zero blocks nothing.
    Engine::Vector3 solid;
};

/// A "props" recipe: a list of models, each a list of parts. A part is a `sphere` (`at`, `radii`,
/// `lumps` for a leafy wobble), a `cylinder` (`at` of its base, `height`, `radius`, `top` radius,
/// `axis`), a `box` (`at` of its centre, `size`, `yaw`) or a `roof` (a prism over `at` with `size`,
/// ridge along z). `ring` repeats a part round the model's axis (`count`, `radius`, `tilt`), with
/// `colors` taken in turn. Every vertex is darkened by its height under `occlusion` units, so bases
/// sit in their own soft shade. `far` (0 to 1) also makes a far model with that share of every
/// round part's rings and sides.
class PropRecipe {
public:
    static std::vector<PropModel> Read(const Recipe& recipe);
};

} // namespace Bake
