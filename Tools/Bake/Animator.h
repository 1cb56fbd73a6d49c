#pragma once

#include <array>
#include <string>
#include <vector>

#include "Tools/Bake/Clip.h"
#include "Tools/Bake/CreatureRecipe.h"

namespace Bake {

/// Where one paw goes in a pose, relative to its rest position on the ground.
struct FootPlacement {
    float forward = 0; ///< Along z.
    float up = 0;      ///< Along y.
    float tilt = 0;    ///< Paw pitch in degrees; positive curls the toes down.
    float foot = 0;    ///< Degrees the hind foot leans back (top toward -z) from its rest.
    float onBody = 0;  ///< 0: the offset is on the ground; 1: it moves with the body (in the air).
    float kneeUp = 0;  ///< Turns the middle joint's bend from along the body (0) to up (1).
};

/// The few numbers a pose is made of; everything else follows by inverse kinematics.
struct PoseParameters {
    float drop = 0;     ///< How far the hips sink, model units.
    float shift = 0;    ///< How far the hips move forward.
    float pitch = 0;    ///< Body pitch in degrees, nose up positive.
    float roll = 0;     ///< Body roll in degrees, right side down positive.
    float chest = 0;    ///< Chest pitch against the hips.
    float chestYaw = 0; ///< Chest turn against the hips, to the right positive.
    float neck = 0;
    float head = 0;
    float headYaw = 0;
    float headRoll = 0;
    float ears = 0;                  ///< Degrees the ears lay back.
    std::array<float, 4> tail {};    ///< Pitch per tail segment, up positive.
    std::array<float, 4> tailYaw {}; ///< Sideways turn per tail segment, to the right positive.
    float breath = 1;                ///< Scales the breathing.
    float eyes = 1;                  ///< 1 open, 0 shut.
    std::vector<FootPlacement> feet; ///< One per leg in the recipe's order.

    static PoseParameters Lerp(const PoseParameters& a, const PoseParameters& b, float t);
};

/// Makes every clip of a creature on any number of legs: gaits from a few numbers (stride, duty, phase per
/// leg, bounce) with planted feet, the rest from eased key poses, all with a tail and ears that
/// lag and a body that breathes.
class Animator {
public:
    Animator(const CreatureRecipe& recipe, const Skeleton& skeleton);

    std::vector<Clip> Clips() const;
    /// Turns pose numbers into joint rotations, solving each leg for its paw. breathPhase is in
    /// breaths (0 to 1 is one breath).
    Pose Solve(const PoseParameters& parameters, float breathPhase) const;
    /// The gait's speed in units a second: the distance a loop of the clip covers over its length.
    static float ClipSpeed(const Clip& clip);
    const std::vector<Leg>& Legs() const { return legs; }

private:
    Clip Gait(const std::string& name, const RecipeNode& gait) const;
    Clip KeyPoses(const std::string& name, const RecipeNode& clip) const;
    PoseParameters ReadPose(const RecipeNode& node, PoseParameters pose) const;
    PoseParameters NamedPose(const std::string& name, const RecipeNode& at) const;
    void SolveLeg(Pose& pose, const Leg& leg, const FootPlacement& foot) const;

    const CreatureRecipe& recipe;
    const Skeleton& skeleton;
    std::vector<Leg> legs;
    float scale; ///< The age's size against the adult, for distances given in adult units.
    float fps = 30;
    std::vector<int> tail;
    std::vector<int> ears;
    std::vector<int> eyes;
    int hips, chest, ribs, neck, head;
};

} // namespace Bake
