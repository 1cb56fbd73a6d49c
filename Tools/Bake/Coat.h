#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Bake {

/// How much of a texel belongs to each part of the body, from the distances to the shapes.
struct Regions {
    float body = 0;
    float head = 0;
    float ear = 0;
    float frontLeg = 0;
    float hindLeg = 0;
    float tail = 0;
};

/// Where a texel lies: rest position (design space, before an age reshapes it), surface normal and
/// the part it belongs to.
struct CoatPoint {
    enum class Part {
        Body,
        Eye,
        Nose
    };
    Part part = Part::Body;
    Engine::Vector3 position;
    Engine::Vector3 normal;
    Regions regions;
    /// For an eye: the direction from the eye's centre in the eye's own frame (x out, y up, z ahead).
    Engine::Vector3 eyeDirection;
    float tailLength = 0; ///< Distance along the tail from its root, for rings.
    Engine::Color paint;  ///< The colour of the painted shapes nearby, when `painted` is above zero.
    float painted = 0;    ///< How much of the texel belongs to shapes the coat paints.
    float earInside = 0;  ///< How far within an ear's outline, away from its rim: 0 on the rim and off the ear.
};

/// How one sex wears a coat: lighter or deeper, warmer or cooler, with softer or bolder markings.
struct GenderLook {
    float light = 0;  ///< Toward white above zero, toward black below, as a fraction.
    float warmth = 0; ///< Added to red and taken from blue.
    float marks = 1;  ///< The markings' contrast against the coat; below 1 softer, above bolder.
};

/// One coat: a recipe row. Colours are sRGB.
struct Coat {
    enum class Pattern {
        Solid,
        Stripes,
        Spots,
        Rosettes,
        Ticked,
        Shaded,
        Rings, ///< Bands round the tail only.
        Yarn   ///< Strands wound round a ball in three directions.
    };
    std::string name;
    Pattern pattern = Pattern::Solid;
    Engine::Color base;
    Engine::Color mark;   ///< Stripes, spots, tipping.
    Engine::Color points; ///< Face, ears, legs and tail when `pointed`.
    Engine::Color white {0.97f, 0.95f, 0.92f, 1};
    Engine::Color belly; ///< Lighter underside; defaults to a lightened base.
    Engine::Color innerEar {0.96f, 0.66f, 0.70f, 1};
    Engine::Color nose {0.93f, 0.55f, 0.62f, 1};
    Engine::Color eyes;
    Engine::Color line {0.25f, 0.18f, 0.16f, 1};
    bool pointed = false;
    std::vector<std::string> whites; ///< Any of "bib", "socks", "muzzle", "belly", "tailTip", "blaze".
    float markScale = 1;             ///< Pattern size; above 1 is bolder.
    Engine::Vector3 centre;          ///< Where a wound pattern is centred, in model units.
    std::vector<std::string> builds; ///< Shape changes of the breed, by name.
    Engine::Color maleShade {1, 1, 1, 1};
    Engine::Color femaleShade {1, 1, 1, 1};
    bool gendered = false;    ///< The model has a male and a female material.
    bool genderLooks = false; ///< Each sex has a texture of its own, painted in its look.
    GenderLook male;
    GenderLook female;
    std::map<std::string, Engine::Color> paint; ///< Shapes painted a colour of their own, by name.
    float glow = 0;                             ///< How brightly the eyes shine in the dark; 0 not at all.
    float shine = 0;                            ///< How brightly the whole surface gives light.

    bool HasWhite(const std::string& name) const;
    /// The colour of one texel.
    Engine::Color Evaluate(const CoatPoint& point) const;
    /// The light one texel gives, black for most of them.
    Engine::Color Emission(const CoatPoint& point) const;
    bool Emits() const { return glow > 0 || shine > 0; }
    /// This coat as one sex wears it: fur tones shifted, markings softened or deepened; eyes,
    /// nose and ears stay as they are.
    Coat WornBy(const GenderLook& look) const;

private:
    Engine::Color BodyColour(const CoatPoint& point) const;
    Engine::Color EyeColour(const CoatPoint& point) const;
    float PatternAmount(const CoatPoint& point) const;
    float WhiteAmount(const CoatPoint& point) const;
    float PointAmount(const CoatPoint& point) const;
    float FaceLines(const CoatPoint& point) const;
};

} // namespace Bake
