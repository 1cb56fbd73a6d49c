#pragma once

#include <map>
#include <string>
#include <vector>

#include "Tools/Bake/Coat.h"
#include "Tools/Bake/Recipe.h"
#include "Tools/Bake/Shape.h"
#include "Tools/Bake/Skeleton.h"

namespace Bake {

/// How an age reshapes the adult: legs below `legCut` shortened by `legScale`, the head bones'
/// part grown by `headScale` about the head joint, then everything scaled by `scale`.
struct Age {
    std::string name;
    float scale = 1;
    float headScale = 1;
    float legScale = 1;
    float legCut = 1;
    int texture = 0; ///< Texture size for this age; 0 keeps the recipe's.

    Engine::Vector3 Map(Engine::Vector3 p, float headWeight, Engine::Vector3 headPivot) const;
};

/// A limb the gait moves: two joints solved for the paw's target, an optional foot segment held
/// at a tilt, and the paw.
struct Leg {
    std::string name;
    std::vector<int> chain; ///< upper, lower, [foot,] paw
    float bend = 1;         ///< +1 bends the middle joint forward (+z), -1 backward.
    bool front = false;
    bool right = false;
};

/// A shape change of a breed: new or replaced shapes, and shapes left out.
struct Build {
    std::vector<Shape> shapes;
    std::vector<std::string> drop;
};

/// A creature recipe: its shapes, skeleton, coats, ages and motion.
struct CreatureRecipe {
    std::string name;
    float grid = 0.045f;
    int triangles = 2900;
    int textureSize = 1024;
    Skeleton skeleton; ///< Design space (the adult).
    std::vector<Shape> shapes;
    std::map<std::string, Build> builds;
    std::vector<Coat> coats;
    std::vector<Age> ages;
    std::vector<std::string> headBones;
    std::vector<Leg> legs;
    std::vector<std::string> tailBones;
    std::vector<std::string> earBones;
    std::vector<std::string> eyeBones; ///< Squashed shut to close the eyes.
    std::string tailShape;
    nlohmann::json motion; ///< Gaits, poses and clips, read by the animator.
    std::string file;
    bool animated = true;       ///< False for a thing: a still model with no clips.
    bool castsShadow = true;    ///< "shadow": false bakes a model that casts no shadow.
    bool coatMaterials = false; ///< The coats are materials of one file rather than files of their own.

    RecipeNode Motion() const { return RecipeNode(motion, file, "motion"); }

    static CreatureRecipe Read(const Recipe& recipe);
    /// True when a shape of that name is in the body or in one of the builds.
    bool HasShape(const std::string& shape) const;
    /// The shapes of one coat's breed, mirrored pairs expanded.
    std::vector<Shape> ShapesFor(const Coat& coat) const;
};

} // namespace Bake
