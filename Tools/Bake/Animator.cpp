/*
 * Turns the motion part of a creature recipe into clips of solved skeleton poses. Clips builds the
 * gaits first and then the keyed clips; both start from named poses, change or blend their
 * parameters for each frame and pass them to Solve. Solve places the body, tail, eyes and ribs,
 * and then fits the legs to their foot targets. Distances in the recipe are in adult units and are
 * multiplied by scale to suit the skeleton in use.
 */
#include "Tools/Bake/Animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Engine/Math/MathUtils.h"

namespace Bake {

using Engine::Quaternion;
using Engine::Vector3;

namespace {

constexpr float tau = 2 * std::numbers::pi_v<float>;

// These three helpers fix the sign of the recipe's angles, and two of them negate it. In a product
// such as Yaw * Pitch * Roll the rightmost turn is applied first.
Quaternion Pitch(float degrees) { return Quaternion::AngleAxis(-degrees, Vector3::Right()); }
Quaternion Yaw(float degrees) { return Quaternion::AngleAxis(degrees, Vector3::Up()); }
Quaternion Roll(float degrees) { return Quaternion::AngleAxis(-degrees, Vector3::Forward()); }

// Has zero slope at both ends, so movement starts and stops gently: 0.25 gives 0.156 and 0.5 gives
// 0.5. KeyPoses relies on the clamp for times before its first key.
float Ease(float t)
{
    t = Engine::Clamp01(t);
    return t * t * (3 - 2 * t);
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// Keeps the fractional part, also for negative input: 1.25 gives 0.25 and -0.25 gives 0.75.
float Wrap(float x) { return x - std::floor(x); }

} // namespace

// Blends field by field, and a field without a line here would keep the value from a. The feet are
// counted from a, so b needs at least as many. onBody is blended too, which lets a paw pass
// gradually from the ground to the body.
PoseParameters PoseParameters::Lerp(const PoseParameters& a, const PoseParameters& b, float t)
{
    PoseParameters p = a;
    p.drop = Mix(a.drop, b.drop, t);
    p.shift = Mix(a.shift, b.shift, t);
    p.pitch = Mix(a.pitch, b.pitch, t);
    p.roll = Mix(a.roll, b.roll, t);
    p.chest = Mix(a.chest, b.chest, t);
    p.chestYaw = Mix(a.chestYaw, b.chestYaw, t);
    p.neck = Mix(a.neck, b.neck, t);
    p.head = Mix(a.head, b.head, t);
    p.headYaw = Mix(a.headYaw, b.headYaw, t);
    p.headRoll = Mix(a.headRoll, b.headRoll, t);
    p.ears = Mix(a.ears, b.ears, t);
    p.breath = Mix(a.breath, b.breath, t);
    p.eyes = Mix(a.eyes, b.eyes, t);
    for (size_t i = 0; i < p.tail.size(); ++i) {
        p.tail[i] = Mix(a.tail[i], b.tail[i], t);
        p.tailYaw[i] = Mix(a.tailYaw[i], b.tailYaw[i], t);
    }
    for (size_t i = 0; i < p.feet.size(); ++i) {
        const FootPlacement& fa = a.feet[i];
        const FootPlacement& fb = b.feet[i];
        p.feet[i] = {Mix(fa.forward, fb.forward, t), Mix(fa.up, fb.up, t), Mix(fa.tilt, fb.tilt, t),
            Mix(fa.foot, fb.foot, t), Mix(fa.onBody, fb.onBody, t), Mix(fa.kneeUp, fb.kneeUp, t)};
    }
    return p;
}

Animator::Animator(const CreatureRecipe& recipe_, const Skeleton& skeleton_)
    : recipe(recipe_)
    , skeleton(skeleton_)
    , legs(recipe_.legs)
{
    // Stops at once with the bone's name, because the result is used as an index later.
    auto find = [&](const char* name) {
        const int j = skeleton.Find(name);
        if (j < 0)
            throw std::runtime_error(std::string("the animator needs a bone named ") + name);
        return j;
    };
    hips = 0;
    chest = find("chest");
    ribs = find("ribs");
    neck = find("neck");
    head = find("head");
    for (const auto& name : recipe.tailBones)
        tail.push_back(skeleton.Find(name));
    for (const auto& name : recipe.earBones)
        ears.push_back(skeleton.Find(name));
    for (const auto& name : recipe.eyeBones)
        eyes.push_back(skeleton.Find(name));
    // Ratio of the two hip heights: 0.5 for a skeleton whose hips stand half as high as the
    // recipe's.
    scale = skeleton.joints[0].rest.y / recipe.skeleton.joints[0].rest.y;
    fps = recipe.Motion().Number("fps", 30);
}

// Bends one leg so that its paw meets the target, using the triangle formed by the two upper
// bones. The chain holds three joints, or four when there is a separate foot joint above the paw.
// The body must be posed already, because the leg starts from where the upper joint is now.
void Animator::SolveLeg(Pose& pose, const Leg& leg, const FootPlacement& foot) const
{
    const std::vector<int>& c = leg.chain;
    const bool hasFoot = c.size() == 4;
    const int upper = c[0], lower = c[1], paw = c.back();
    PoseWorld world = skeleton.Solve(pose);
    const Vector3 rest = skeleton.joints[static_cast<size_t>(paw)].rest;
    const Vector3 offset(0, foot.up * scale, foot.forward * scale);
    // This target ignores the hips, so a planted paw stays put while the body sinks or sways. The
    // next one moves and turns with the hips, and onBody chooses between them or blends them.
    const Vector3 onGround = rest + offset;
    const Vector3 hipsRest = skeleton.joints[0].rest;
    const Vector3 withBody = world.position[0] + world.rotation[0] * (rest - hipsRest + offset);
    const Vector3 target = Vector3::LerpUnclamped(onGround, withBody, foot.onBody);
    const Quaternion bodyTurn = world.rotation[0];

    // The hind foot stands on the paw at its own lean; the two joints above reach for its top.
    Vector3 reach = target;
    if (hasFoot) {
        const int footJoint = c[2];
        const Vector3 footRest = skeleton.joints[static_cast<size_t>(footJoint)].rest - rest;
        reach = target + Pitch(foot.foot) * footRest;
    }
    const Vector3 s = world.position[static_cast<size_t>(upper)];
    const float l1
        = (skeleton.joints[static_cast<size_t>(lower)].rest - skeleton.joints[static_cast<size_t>(upper)].rest)
              .Magnitude();
    const int end = hasFoot ? c[2] : paw;
    const float l2 = (skeleton.joints[static_cast<size_t>(end)].rest - skeleton.joints[static_cast<size_t>(lower)].rest)
                         .Magnitude();
    Vector3 toTarget = reach - s;
    float d = toTarget.Magnitude();
    const Vector3 u = d > 1e-5f ? toTarget / d : Vector3::Down();
    // Keeps the triangle solvable when the target is too far or too near. With two bones of length
    // 1 and a target at 2.5, d becomes 1.9999 and the knee stays about 0.01 off the straight line.
    // std::clamp needs its lower limit below the upper, so neither bone may be shorter than about
    // 0.0006.
    d = std::clamp(d, std::fabs(l1 - l2) + 1e-3f, l1 + l2 - 1e-4f);
    const Vector3 hint = bodyTurn * Vector3(0, foot.kneeUp, leg.bend * (1 - foot.kneeUp));
    // Removes the part of the hint that runs along the leg, leaving the direction in which the
    // knee leaves the line. A unit vector has squared length 1, so a result below 0.5 means that
    // the hint lay along the leg, and the body's own forward axis is used instead.
    Vector3 v = (hint - u * Vector3::Dot(hint, u)).Normalized();
    if (v.SqrMagnitude() < 0.5f)
        v = bodyTurn * Vector3(0, 0, leg.bend);
    // By the law of cosines, a is the distance along the line to the point beside the knee and h
    // the knee's distance from that line. For bones 3 and 4 and d = 5, a is 1.8 and h is 2.4.
    const float a = (l1 * l1 - l2 * l2 + d * d) / (2 * d);
    const float h = std::sqrt(std::max(0.0f, l1 * l1 - a * a));
    const Vector3 knee = s + u * a + v * h;
    const Vector3 reached = s + u * d;

    // Turns a bone from its rest direction to the wanted one. The pose is solved again afterwards
    // because the next joint down needs its parent's new rotation, so the calls must run from the
    // hip towards the paw.
    auto aim = [&](int joint, int child, Vector3 from, Vector3 to) {
        const Vector3 restDirection
            = skeleton.joints[static_cast<size_t>(child)].rest - skeleton.joints[static_cast<size_t>(joint)].rest;
        skeleton.SetWorldRotation(pose, world, joint, Quaternion::FromToRotation(restDirection, to - from));
        world = skeleton.Solve(pose);
    };
    aim(upper, lower, s, knee);
    aim(lower, end, knee, reached);
    // Adding target - reach to the point actually reached keeps the foot's lean even when the
    // distance was clamped.
    if (hasFoot)
        aim(c[2], paw, world.position[static_cast<size_t>(c[2])], reached + (target - reach));
    // On the ground the paw ignores the body's turn and stays level apart from its tilt; with
    // onBody at 1 it turns with the hips.
    const Quaternion level = Quaternion::Slerp(Quaternion::Identity(), bodyTurn, foot.onBody);
    skeleton.SetWorldRotation(pose, world, paw, level * Pitch(-foot.tilt));
}

// Builds one frame from the rest pose. The legs come last because they must make up for what the
// body has done. p.feet needs an entry for each leg, which NamedPose provides; breathPhase counts
// breaths, so whole numbers fall on the same point of the cycle.
Pose Animator::Solve(const PoseParameters& p, float breathPhase) const
{
    Pose pose = skeleton.RestPose();
    pose.rootOffset = Vector3(0, -p.drop * scale, p.shift * scale);
    pose.rotation[static_cast<size_t>(hips)] = Pitch(p.pitch) * Roll(p.roll);
    pose.rotation[static_cast<size_t>(chest)] = Yaw(p.chestYaw) * Pitch(p.chest);
    pose.rotation[static_cast<size_t>(neck)] = Yaw(p.chestYaw * 0.5f) * Pitch(p.neck);
    pose.rotation[static_cast<size_t>(head)] = Yaw(p.headYaw) * Pitch(p.head) * Roll(p.headRoll);
    for (size_t i = 0; i < ears.size(); ++i)
        pose.rotation[static_cast<size_t>(ears[i])] = Pitch(-p.ears);
    // Tail turns add up along the tail and keep to the hips' frame, so a sideways curl stays
    // level however far the tail is lowered.
    float yaw = 0, lift = 0;
    // Four tail yaws of 10 turn the bones by 10, 20, 30 and 40 degrees from the hips. The world is
    // solved anew for each bone, since its parent has just moved. Bones beyond the parameter list
    // keep their rest rotation relative to their parent.
    for (size_t i = 0; i < tail.size() && i < p.tail.size(); ++i) {
        yaw += p.tailYaw[i];
        lift += p.tail[i];
        const PoseWorld world = skeleton.Solve(pose);
        skeleton.SetWorldRotation(
            pose, world, tail[i], world.rotation[static_cast<size_t>(hips)] * Yaw(yaw) * Pitch(-lift));
    }
    // A shut eye sinks flat into the head; the lids are the head's own skin around it.
    const float open = Engine::Clamp01(p.eyes);
    for (const int eye : eyes)
        pose.scale[static_cast<size_t>(eye)] = Vector3(1, 0.08f + 0.92f * open, 0.55f + 0.45f * open);
    const float breath = 1 + 0.025f * p.breath * std::sin(breathPhase * tau);
    pose.scale[static_cast<size_t>(ribs)] = Vector3(breath, breath, 1);
    for (size_t i = 0; i < legs.size(); ++i)
        SolveLeg(pose, legs[i], p.feet[i]);
    return pose;
}

float Animator::ClipSpeed(const Clip& clip) { return clip.Duration() > 0 ? clip.stride / clip.Duration() : 0; }

// Overlays a recipe node on the given pose; keys that are absent leave the incoming value, which
// is what makes "like" work.
PoseParameters Animator::ReadPose(const RecipeNode& node, PoseParameters pose) const
{
    static const std::pair<const char*, float PoseParameters::*> numbers[] = {{"drop", &PoseParameters::drop},
        {"shift", &PoseParameters::shift}, {"pitch", &PoseParameters::pitch}, {"roll", &PoseParameters::roll},
        {"chest", &PoseParameters::chest}, {"chestYaw", &PoseParameters::chestYaw}, {"neck", &PoseParameters::neck},
        {"head", &PoseParameters::head}, {"headYaw", &PoseParameters::headYaw}, {"headRoll", &PoseParameters::headRoll},
        {"ears", &PoseParameters::ears}, {"breath", &PoseParameters::breath}, {"eyes", &PoseParameters::eyes}};
    for (const auto& [key, member] : numbers)
        pose.*member = node.Number(key, pose.*member);
    auto list = [&](const char* key, std::array<float, 4>& out) {
        if (!node.Has(key))
            return;
        const std::vector<float> values = node[key].Numbers();
        // A short list repeats its last value: 10, 20 becomes 10, 20, 20, 20.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = values[std::min(i, values.size() - 1)];
    };
    list("tail", pose.tail);
    list("tailYaw", pose.tailYaw);
    if (!node.Has("feet"))
        return pose;
    const RecipeNode feet = node["feet"];
    // If two keys match the same leg, the one Keys() gives later wins for the values both set.
    for (const auto& key : feet.Keys()) {
        bool matched = false;
        for (size_t i = 0; i < legs.size(); ++i) {
            const std::string& name = legs[i].name;
            // "front" sets both front legs, "frontR" only the right one.
            if (name != key && name.substr(0, name.size() - 1) != key)
                continue;
            matched = true;
            const RecipeNode f = feet[key];
            FootPlacement& out = pose.feet[i];
            if (f.Has("at")) {
                const std::vector<float> at = f["at"].Numbers();
                if (at.size() != 2)
                    f["at"].Fail("expected forward and up");
                out.forward = at[0];
                out.up = at[1];
            }
            out.tilt = f.Number("tilt", out.tilt);
            out.foot = f.Number("foot", out.foot);
            out.kneeUp = f.Number("kneeUp", out.kneeUp);
            out.onBody = f.Boolean("onBody", out.onBody > 0.5f) ? 1.0f : 0.0f;
        }
        if (!matched)
            feet[key].Fail("names no leg");
    }
    return pose;
}

// Follows "like" down to the pose without one and overlays each pose on the way back, so the
// nearest definition wins. The feet are sized here for all the legs, which Lerp, Gait and SolveLeg
// depend on. The node at is where the name was used, so an unknown name is reported there.
PoseParameters Animator::NamedPose(const std::string& name, const RecipeNode& at) const
{
    const RecipeNode poses = recipe.Motion()["poses"];
    PoseParameters base;
    base.feet.resize(legs.size());
    if (!poses.Has(name))
        at.Fail("unknown pose \"" + name + "\"");
    const RecipeNode node = poses[name];
    if (node.Has("like"))
        base = NamedPose(node["like"].String(), node["like"]);
    return ReadPose(node, base);
}

// Builds one looping cycle. Each leg runs through the same step, shifted by its phase: planted for
// the duty share of the cycle, then swung forward through the air.
Clip Animator::Gait(const std::string& name, const RecipeNode& g) const
{
    const float speed = g["speed"].Number() * scale;
    const float stride = g["stride"].Number() * scale;
    const float duty = g["duty"].Number();
    // Keeps the divisions by duty and 1 - duty below away from zero; written as a negation, the
    // test also rejects NaN.
    if (!(duty > 0.05f && duty < 0.95f))
        g["duty"].Fail("duty lies between 0.05 and 0.95");
    const float lift = g.Number("lift", 0.3f);
    const float bounce = g.Number("bounce", 0.04f);
    const float bounces = g.Number("bounces", 2);
    const float rock = g.Number("rock", 0);
    const float flex = g.Number("flex", 0);
    const float tailSwing = g.Number("tailSwing", 6);
    const float earBounce = g.Number("earBounce", 4);
    const PoseParameters base = g.Has("pose") ? NamedPose(g["pose"].String(), g["pose"]) : NamedPose("stand", g);
    const RecipeNode phases = g["phases"];
    std::vector<float> phase(legs.size()), reach(legs.size(), 1.0f);
    for (size_t i = 0; i < legs.size(); ++i)
        phase[i] = phases[legs[i].name].Number();
    // A limb may step shorter than the stride: an arm that swings rather than walks.
    if (g.Has("reach"))
        for (const auto& key : g["reach"].Keys()) {
            bool matched = false;
            for (size_t i = 0; i < legs.size(); ++i)
                if (legs[i].name == key || legs[i].name.substr(0, legs[i].name.size() - 1) == key) {
                    reach[i] = g["reach"][key].Number();
                    matched = true;
                }
            if (!matched)
                g["reach"][key].Fail("names no leg");
        }

    // Whole frames per cycle keep the loop seamless; the clip's speed follows from them.
    const float cycle = std::fabs(stride / speed);
    // A short, quick stride needs more keys than the clip rate gives, or the paws drift between them.
    const float rate = g.Number("fps", fps);
    // A stride of 0.6 at speed 1.2 takes 0.5 s, which is 15 frames at 30 per second. Scale cancels
    // out of the cycle, so a small creature steps at the same tempo over a shorter distance.
    const int frames = std::max(8, static_cast<int>(std::lround(cycle * rate)));
    Clip clip;
    clip.name = name;
    clip.loop = true;
    clip.fps = rate;
    clip.stride = stride * (speed < 0 ? -1.0f : 1.0f);
    // Solve multiplies by scale again, so it is divided out here. A negative speed makes this
    // negative and the paws run backwards.
    const float travel = clip.stride * duty / scale; // distance a paw moves back while planted, adult units
    for (int f = 0; f <= frames; ++f) {
        // The modulo makes the last frame equal to the first, which closes the loop. A fractional
        // bounces would leave a jump just before it.
        const float t = static_cast<float>(f % frames) / static_cast<float>(frames);
        PoseParameters p = base;
        p.drop -= bounce * std::cos(t * bounces * tau);
        p.pitch += rock * std::sin(t * tau);
        p.chest += flex * std::sin(t * tau);
        // Takes back the whole rock and half the flex that the hips and chest add, so the head
        // stays steadier than the body.
        p.head -= rock * std::sin(t * tau) + flex * std::sin(t * tau) * 0.5f;
        p.ears += earBounce * std::sin((t * bounces - 0.15f) * tau);
        for (size_t i = 0; i < p.tailYaw.size(); ++i)
            p.tailYaw[i] += tailSwing * std::sin((t - 0.08f * static_cast<float>(i + 1)) * tau);
        for (size_t i = 0; i < legs.size(); ++i) {
            const float s = Wrap(t + phase[i]);
            FootPlacement& foot = p.feet[i];
            const float r = reach[i];
            if (s < duty) {
                // Moves at constant speed to match the ground passing under the body. With travel
                // 0.3 and reach 1 the paw goes from 0.15 ahead to 0.15 behind; the swing starts
                // and ends at those same points, so there is no jump.
                foot.forward += r * travel * (0.5f - s / duty);
            } else {
                const float u = (s - duty) / (1 - duty);
                foot.forward += r * travel * (Ease(u) - 0.5f);
                foot.up += r * lift * std::sin(u * std::numbers::pi_v<float>);
                foot.tilt += r * 35 * std::sin(u * std::numbers::pi_v<float>);
                foot.foot += r * 12 * std::sin(u * std::numbers::pi_v<float>);
            }
        }
        clip.frames.push_back(Solve(p, t));
    }
    return clip;
}

Clip Animator::KeyPoses(const std::string& name, const RecipeNode& c) const
{
    const RecipeNode keys = c["keys"];
    if (keys.Size() < 1)
        keys.Fail("needs a key");
    std::vector<std::pair<float, PoseParameters>> poses;
    for (size_t i = 0; i < keys.Size(); ++i) {
        const RecipeNode key = keys[i];
        const float time = key[0].Number();
        // Strictly rising times keep the division between two neighbouring keys below from being
        // by zero.
        if (!poses.empty() && time <= poses.back().first)
            key[0].Fail("key times must rise");
        poses.emplace_back(time, NamedPose(key[1].String(), key[1]));
    }
    Clip clip;
    clip.name = name;
    clip.loop = c.Boolean("loop", false);
    clip.fps = c.Number("fps", fps);
    const float duration = poses.back().first;
    // At least one step, so a single key at time 0 still gives two equal frames and no division by
    // zero.
    const int frames = std::max(1, static_cast<int>(std::lround(duration * clip.fps)));
    // Rounds to whole breaths so that the breath ends where it began: 5 s at 3 s per breath gives
    // 2 breaths of 2.5 s.
    const float breaths = std::max(1.0f, std::round(duration / c.Number("breath", 3.0f)));
    for (int f = 0; f <= frames; ++f) {
        const float time = duration * static_cast<float>(f) / static_cast<float>(frames);
        size_t k = 0;
        // Finds the last key at or before the time. With keys at 0, 1 and 3, time 1.5 lies a
        // quarter of the way from the second to the third. Past the last key its pose is held;
        // nothing blends it back to the first, so a looping clip needs the same pose at both ends.
        while (k + 1 < poses.size() && poses[k + 1].first <= time)
            ++k;
        const PoseParameters p = k + 1 < poses.size() ? PoseParameters::Lerp(poses[k].second, poses[k + 1].second,
                                     Ease((time - poses[k].first) / (poses[k + 1].first - poses[k].first)))
                                                      : poses[k].second;
        clip.frames.push_back(Solve(p, duration > 0 ? time / duration * breaths : 0));
    }
    return clip;
}

std::vector<Clip> Animator::Clips() const
{
    std::vector<Clip> clips;
    const RecipeNode motion = recipe.Motion();
    const RecipeNode gaits = motion["gaits"];
    for (const auto& key : gaits.Keys())
        clips.push_back(Gait(key, gaits[key]));
    const RecipeNode list = motion["clips"];
    for (const auto& key : list.Keys())
        clips.push_back(KeyPoses(key, list[key]));
    return clips;
}

} // namespace Bake
