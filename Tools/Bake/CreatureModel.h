#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Tools/Bake/Coat.h"
#include "Tools/Bake/CreatureRecipe.h"
#include "Tools/Bake/Image.h"
#include "Tools/Bake/SurfaceNets.h"

namespace Bake {

struct ModelVertex {
    Engine::Vector3 position;
    Engine::Vector3 normal;
    Engine::Vector2 uv;
    std::array<uint8_t, 4> joints {};
    std::array<float, 4> weights {}; ///< Sum to one.
};

/// A skinned, textured creature in one coat and one age, in engine space.
struct Model {
    std::string name;
    Skeleton skeleton;
    std::vector<ModelVertex> vertices; ///< Shared by the two triangles of a texture cell where they meet.
    std::vector<uint32_t> indices;     ///< Three per triangle, into `vertices`.
    TriangleMesh body;                 ///< The welded skin surface, for checks.
    int triangles = 0;                 ///< All triangles, eyes and nose included.
    Image texture;                     ///< The male's, where the sexes look apart.
    Image femaleTexture;               ///< The female's, on the same places; empty where the sexes look alike.
    Image emissive;                    ///< The light the surface gives (glowing eyes); empty when it gives none.
    Coat coat;
    bool castsShadow = true; ///< False for flat things whose shadow would not show, such as a mound of soil.
};

/// Turns a recipe's shapes into a mesh: surface nets over the smooth union, reduced, skinned
/// by distance to each bone's shapes, with eyes and nose as meshes of their own and the coat
/// painted into a texture atlas.
class CreatureModel {
public:
    static Model Build(const CreatureRecipe& recipe, const Coat& coat, const Age& age);
    /// The recipe's skeleton reshaped for an age; every coat of that age shares it.
    static Skeleton AgeSkeleton(const CreatureRecipe& recipe, const Age& age);
};

} // namespace Bake
