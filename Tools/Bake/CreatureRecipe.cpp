/*
 * Turns a parsed recipe into a checked CreatureRecipe and answers questions about it afterwards. A
 * name ending in '*' stands for a pair, and Side turns it into an R name and an L name, so bones,
 * shapes, legs and paint are matched by these expanded names. Read works in a fixed order: the
 * skeleton comes first because the later sections look bones up in it, and shapes and builds come
 * before the coats that refer to them. Input that breaks a rule ends the read with an error.
 * ShapesFor then puts together the shapes of one coat, and Age::Map moves a point to the
 * proportions of one age.
 */
#include "Tools/Bake/CreatureRecipe.h"

#include <algorithm>
#include <cctype>

namespace Bake {

using Engine::Vector3;

// Legs are reshaped first, then the head is scaled about its pivot, and the whole is scaled about
// the origin last. So legCut and headPivot are given in the recipe's own unscaled space.
Vector3 Age::Map(Vector3 p, float headWeight, Vector3 headPivot) const
{
    Vector3 body = p;
    // Below legCut heights shrink or stretch; above it everything shifts by what the legs lost or
    // gained. Both branches meet at legCut, so the surface does not tear. With legCut 1 and
    // legScale 0.5, a height of 0.8 becomes 0.4, 1 becomes 0.5 and 1.2 becomes 0.7.
    body.y = p.y < legCut ? p.y * legScale : p.y - legCut * (1 - legScale);
    Vector3 pivot = headPivot;
    // The pivot takes the same shift as the body above the cut, or a scaled head would come away
    // from its neck. This takes the pivot to lie at or above legCut.
    pivot.y = headPivot.y - legCut * (1 - legScale);
    const Vector3 head = pivot + (body - pivot) * headScale;
    // A weight between 0 and 1 blends body and head placement, which keeps the neck smooth where
    // headScale is not 1.
    return Vector3::LerpUnclamped(body, head, headWeight) * scale;
}

namespace {

/// Names become file names: letters and digits only, so none can reach outside the output folder.
std::string FileName(const RecipeNode& node)
{
    std::string name = node.String();
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold for non-ASCII
        // text, hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
    if (!plain)
        node.Fail("a name here is letters and digits only");
    return name;
}

bool Mirrored(const std::string& name) { return !name.empty() && name.back() == '*'; }

// "ear*" becomes "earR" or "earL"; a name without the star comes back unchanged for both sides, so
// a centre bone can serve both halves of a pair.
std::string Side(const std::string& name, bool right)
{
    return Mirrored(name) ? name.substr(0, name.size() - 1) + (right ? "R" : "L") : name;
}

// The right side is +x, so a left copy only needs x negated.
Vector3 MirrorX(Vector3 p) { return {-p.x, p.y, p.z}; }

Shape ReadShape(const RecipeNode& node)
{
    Shape shape;
    shape.name = node["name"].String();
    const RecipeNode points = node["points"];
    for (size_t i = 0; i < points.Size(); ++i)
        shape.points.push_back(points[i].Vec3());
    if (shape.points.empty())
        points.Fail("needs at least one point");
    shape.radii = node["radii"].Numbers();
    // A single radius is spread over all points: radii [0.2] with three points become 0.2, 0.2,
    // 0.2. Any other count must match the points exactly.
    if (shape.radii.size() == 1)
        shape.radii.resize(shape.points.size(), shape.radii[0]);
    if (shape.radii.size() != shape.points.size())
        node["radii"].Fail("needs one radius per point");
    for (const float r : shape.radii)
        if (!(r > 0))
            node["radii"].Fail("radii must be above zero");
    if (node.Has("blend")) {
        const std::vector<float> blend = node["blend"].Numbers();
        shape.blend = blend[0];
        shape.jointBlend = blend.size() > 1 ? blend[1] : 0;
    }
    if (node.Has("squash"))
        shape.squash = node["squash"].Vec3();
    // Checked outside the "squash" branch, so the default has to pass as well.
    if (!(shape.squash.x > 0 && shape.squash.y > 0 && shape.squash.z > 0))
        node["squash"].Fail("squash must be above zero");
    shape.bones = node["bones"].Strings();
    if (shape.bones.empty())
        node["bones"].Fail("needs a bone");
    shape.mesh = node.String("mesh", "skin");
    if (shape.mesh != "skin" && shape.mesh != "eye" && shape.mesh != "nose")
        node["mesh"].Fail("mesh is \"skin\", \"eye\" or \"nose\"");
    return shape;
}

/// A mirrored shape stands for its right (+x) half and a copy mirrored to the left.
void Expand(const Shape& shape, std::vector<Shape>& out)
{
    // Bone names are left as written here. A starred bone in an unstarred shape therefore matches
    // no joint, and checkBones in Read refuses it.
    if (!Mirrored(shape.name)) {
        out.push_back(shape);
        return;
    }
    for (const bool right : {true, false}) {
        Shape side = shape;
        side.name = Side(shape.name, right);
        // Only starred bones change side; an unstarred one is shared, so both ears can hang on one
        // head bone.
        for (auto& bone : side.bones)
            bone = Side(bone, right);
        if (!right)
            for (auto& p : side.points)
                p = MirrorX(p);
        out.push_back(side);
    }
}

// Appends joints so that a parent always stands before its children, with the single root at index
// 0. A mirrored bone adds its right joint, then its left.
void ReadBones(const RecipeNode& list, Skeleton& skeleton)
{
    for (size_t i = 0; i < list.Size(); ++i) {
        const RecipeNode node = list[i];
        const std::string name = node["name"].String();
        const std::string parent = node.String("parent", "");
        const Vector3 at = node["at"].Vec3();
        for (const bool right : {true, false}) {
            if (!right && !Mirrored(name))
                break;
            Joint joint {Side(name, right), -1, right ? at : MirrorX(at)};
            if (!parent.empty()) {
                // Looked up among the joints added so far, which is what enforces the order.
                // "foot*" under "leg*" gives footR under legR and footL under legL; an unstarred
                // bone under "leg*" goes to legR, as only the right pass runs.
                joint.parent = skeleton.Find(Side(parent, right));
                if (joint.parent < 0)
                    node["parent"].Fail("names no bone listed before it");
            } else if (!skeleton.joints.empty()) {
                // This also keeps the root from being mirrored: its left half would arrive without
                // a parent when the right one is already in the list.
                node.Fail("only the first bone may go without a parent");
            }
            skeleton.joints.push_back(joint);
        }
    }
}

Coat::Pattern ReadPattern(const RecipeNode& node)
{
    const std::string name = node.String();
    static const std::pair<const char*, Coat::Pattern> names[]
        = {{"solid", Coat::Pattern::Solid}, {"stripes", Coat::Pattern::Stripes}, {"spots", Coat::Pattern::Spots},
            {"rosettes", Coat::Pattern::Rosettes}, {"ticked", Coat::Pattern::Ticked}, {"shaded", Coat::Pattern::Shaded},
            {"rings", Coat::Pattern::Rings}, {"yarn", Coat::Pattern::Yarn}};
    for (const auto& [text, pattern] : names)
        if (name == text)
            return pattern;
    // No return follows, so this relies on Fail never coming back.
    node.Fail("unknown pattern \"" + name + "\"");
}

// Moves each channel the share t of the way to 1 and sets alpha to 1: 0.5 with t 0.3 becomes 0.65.
Engine::Color Lighter(Engine::Color c, float t)
{
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, 1};
}

/// Shape names and their colours; a mirrored name paints both sides.
void ReadPaint(const RecipeNode& node, std::map<std::string, Engine::Color>& paint)
{
    for (const auto& key : node.Keys()) {
        const Engine::Color colour = node[key].Colour();
        for (const bool right : {true, false}) {
            // Assignment replaces an earlier colour, so a coat's own paint wins over the paint
            // shared by all coats while the other shared entries stay.
            paint[Side(key, right)] = colour;
            if (!Mirrored(key))
                break;
        }
    }
}

Coat ReadCoat(const RecipeNode& node, const Coat& defaults, const std::map<std::string, Build>& builds)
{
    // Starts from the shared defaults, so whatever the row leaves out keeps the value set for all
    // coats.
    Coat coat = defaults;
    coat.name = FileName(node["name"]);
    coat.base = node["base"].Colour();
    // The fallbacks form a chain, so their order matters: mark falls back to base, and points to
    // the mark just settled. A row with only a base gets all three alike.
    coat.mark = node.Has("mark") ? node["mark"].Colour() : coat.base;
    coat.points = node.Has("points") ? node["points"].Colour() : coat.mark;
    // Kept apart from the colour, since points has a value even when the row names none.
    coat.pointed = node.Has("points");
    coat.belly = node.Has("belly") ? node["belly"].Colour() : Lighter(coat.base, 0.3f);
    coat.eyes = node["eyes"].Colour();
    if (node.Has("pattern"))
        coat.pattern = ReadPattern(node["pattern"]);
    static const std::pair<const char*, Engine::Color Coat::*> colours[]
        = {{"white", &Coat::white}, {"innerEar", &Coat::innerEar}, {"nose", &Coat::nose}, {"line", &Coat::line}};
    for (const auto& [key, member] : colours)
        if (node.Has(key))
            coat.*member = node[key].Colour();
    if (node.Has("whites"))
        coat.whites = node["whites"].Strings();
    coat.markScale = node.Number("markScale", 1);
    if (node.Has("centre"))
        coat.centre = node["centre"].Vec3();
    if (node.Has("paint"))
        ReadPaint(node["paint"], coat.paint);
    coat.glow = node.Number("glow", coat.glow);
    coat.shine = node.Number("shine", coat.shine);
    if (!(coat.glow >= 0 && coat.glow <= 1 && coat.shine >= 0 && coat.shine <= 1))
        node.Fail("glow and shine lie between 0 and 1");
    if (node.Has("build")) {
        // The order is kept, because ShapesFor applies the builds one after another. Unknown names
        // are refused here, so its lookup with at() finds each of them.
        coat.builds = node["build"].Strings();
        for (const auto& build : coat.builds)
            if (builds.find(build) == builds.end())
                node["build"].Fail("unknown build \"" + build + "\"");
    }
    return coat;
}

Engine::Color ReadShade(const RecipeNode& node, const std::string& key)
{
    // Factors of one leave a colour as it is, so a missing shade changes nothing.
    if (!node.Has(key))
        return {1, 1, 1, 1};
    const std::vector<float> v = node[key].Numbers();
    if (v.size() != 3)
        node[key].Fail("expected three factors");
    return {v[0], v[1], v[2], 1};
}

// Stores joint indices, not names, in the order listed. They hold only as long as the skeleton's
// joints are not reordered.
std::vector<int> Chain(const RecipeNode& node, const Skeleton& skeleton, bool right)
{
    std::vector<int> chain;
    const std::vector<std::string> names = node.Strings();
    for (const auto& name : names) {
        const int joint = skeleton.Find(Side(name, right));
        if (joint < 0)
            node.Fail("names an unknown bone \"" + name + "\"");
        chain.push_back(joint);
    }
    if (chain.size() != 3 && chain.size() != 4)

        node.Fail("a leg has three or four bones");
    return chain;
}

// Expands starred names in list order, right before left, and checks each against the skeleton:
// "ear*" yields earR, earL.
std::vector<std::string> Sided(const RecipeNode& node, const Skeleton& skeleton)
{
    std::vector<std::string> names;
    for (const auto& name : node.Strings())
        for (const bool right : {true, false}) {
            if (!right && !Mirrored(name))
                break;
            if (skeleton.Find(Side(name, right)) < 0)
                node.Fail("names an unknown bone \"" + name + "\"");
            names.push_back(Side(name, right));
        }
    return names;
}

} // namespace

CreatureRecipe CreatureRecipe::Read(const Recipe& recipe)
{
    const RecipeNode root = recipe.Root();
    CreatureRecipe creature;
    creature.file = recipe.File();
    // A thing stands still: it needs no motion and none of the body parts the animator moves.
    creature.animated = root.String("kind", "creature") != "thing";
    if (creature.animated) {
        root["motion"].Size();
        creature.motion = recipe.Json()["motion"];
    }
    // Sections that an animated creature must go through but a thing may leave out. The lambda
    // reads the skeleton by reference, so call it only after ReadBones.
    auto optional = [&](const char* key) {
        return creature.animated || root.Has(key) ? Sided(root[key], creature.skeleton) : std::vector<std::string> {};
    };
    creature.name = FileName(root["name"]);
    creature.grid = root.Number("grid", creature.grid);
    if (!(creature.grid >= 0.01f && creature.grid <= 0.5f))
        root["grid"].Fail("grid must lie between 0.01 and 0.5");
    // Absent keys keep the defaults that CreatureRecipe itself holds.
    creature.triangles = root.Has("triangles") ? root["triangles"].Integer() : creature.triangles;
    creature.castsShadow = root.Boolean("shadow", true);
    creature.textureSize = root.Has("texture") ? root["texture"].Integer() : creature.textureSize;
    if (creature.textureSize < 64 || creature.textureSize > 4096)
        root["texture"].Fail("texture size must lie between 64 and 4096");
    ReadBones(root["bones"], creature.skeleton);
    const RecipeNode shapes = root["shapes"];
    for (size_t i = 0; i < shapes.Size(); ++i)
        Expand(ReadShape(shapes[i]), creature.shapes);
    // Runs on expanded shapes, so an error names the side, as in "shapes.earR.bones". It has no
    // node at hand and throws RecipeError itself.
    auto checkBones = [&](const std::vector<Shape>& list, const std::string& where) {
        for (const Shape& shape : list)
            for (const auto& bone : shape.bones)
                if (creature.skeleton.Find(bone) < 0)
                    throw RecipeError(recipe.File(), where + shape.name + ".bones", "unknown bone \"" + bone + "\"");
    };
    checkBones(creature.shapes, "shapes.");
    if (root.Has("builds")) {
        const RecipeNode builds = root["builds"];
        for (const auto& key : builds.Keys()) {
            Build build;
            const RecipeNode node = builds[key];
            if (node.Has("shapes"))
                for (size_t i = 0; i < node["shapes"].Size(); ++i)
                    Expand(ReadShape(node["shapes"][i]), build.shapes);
            if (node.Has("drop"))
                build.drop = node["drop"].Strings();
            checkBones(build.shapes, "builds." + key + ".shapes.");
            creature.builds[key] = build;
        }
    }
    // A thing comes in one size unless it says otherwise; its files then carry no age.
    static const nlohmann::json oneAge = nlohmann::json::array({nlohmann::json::object()});
    const RecipeNode ages
        = creature.animated || root.Has("ages") ? root["ages"] : RecipeNode(oneAge, creature.file, "ages");
    for (size_t i = 0; i < ages.Size(); ++i) {
        const RecipeNode node = ages[i];
        Age age {node.Has("name") || creature.animated ? FileName(node["name"]) : std::string(),
            node.Number("scale", 1), node.Number("headScale", 1), node.Number("legScale", 1), node.Number("legCut", 1),
            node.Has("texture") ? node["texture"].Integer() : 0};
        if (!(age.scale > 0 && age.headScale > 0 && age.legScale > 0))
            node.Fail("scales must be above zero");
        creature.ages.push_back(age);
    }
    // The order matters, as the head bone must come first. A thing that lists none uses its root
    // bone.
    creature.headBones = root.Has("headBones") || creature.animated
        ? Sided(root["headBones"], creature.skeleton)
        : std::vector<std::string> {creature.skeleton.joints[0].name};
    if (creature.headBones.empty())
        root["headBones"].Fail("needs the head bone first");
    creature.tailBones = optional("tailBones");
    creature.earBones = optional("earBones");
    if (root.Has("eyeBones"))
        creature.eyeBones = Sided(root["eyeBones"], creature.skeleton);
    creature.tailShape = root.String("tailShape", "tail");
    static const nlohmann::json none = nlohmann::json::array();
    const RecipeNode legs
        = creature.animated || root.Has("legs") ? root["legs"] : RecipeNode(none, creature.file, "legs");
    for (size_t i = 0; i < legs.Size(); ++i) {
        const RecipeNode node = legs[i];
        // Each entry makes a right and a left leg, whether or not its names carry a star; the star
        // is what gives the two sides different bones.
        for (const bool right : {true, false}) {
            Leg leg {Side(node["name"].String(), right), Chain(node["bones"], creature.skeleton, right),
                node.Number("bend", 1), node.Boolean("front", false), right};
            creature.legs.push_back(leg);
        }
    }
    // Must be filled completely before the rows are read, since ReadCoat copies it for each coat.
    Coat defaults;
    const RecipeNode coats = root["coats"];
    defaults.maleShade = ReadShade(coats, "male");
    defaults.femaleShade = ReadShade(coats, "female");
    // Either kind of difference, shades or looks, sets gendered; genderLooks below is set by
    // "genders" alone.
    defaults.gendered = coats.Has("male") || coats.Has("female") || coats.Has("genders");
    if (coats.Has("genders")) {
        defaults.genderLooks = true;
        const RecipeNode genders = coats["genders"];
        // Pairs each key with a pointer into defaults, so writing through look fills the shared
        // coat directly.
        for (const auto& [key, look] : {std::pair {"male", &defaults.male}, std::pair {"female", &defaults.female}}) {
            const RecipeNode node = genders[key];
            *look = {node.Number("light", 0), node.Number("warmth", 0), node.Number("marks", 1)};
            if (!(look->light > -1 && look->light < 1 && look->marks >= 0))
                node.Fail("light lies between -1 and 1, and marks are not below 0");
        }
    }
    if (coats.Has("paint"))
        ReadPaint(coats["paint"], defaults.paint);
    const RecipeNode rows = coats["rows"];
    creature.coatMaterials = coats.Boolean("materials", false);
    for (size_t i = 0; i < rows.Size(); ++i) {
        creature.coats.push_back(ReadCoat(rows[i], defaults, creature.builds));
        // Materials of one file share its mesh, so they cannot change its shape.
        if (creature.coatMaterials && creature.coats.back().builds != creature.coats.front().builds)
            rows[i].Fail("coats that are materials of one model share one build");
        // Includes the shared paint copied from defaults, so a wrong name there is reported at the
        // first row.
        for (const auto& [shape, colour] : creature.coats.back().paint)
            if (!creature.HasShape(shape))
                rows[i].Fail("paints an unknown shape \"" + shape + "\"");
    }
    return creature;
}

// Looks through the base shapes and all builds, whether or not a given coat uses them, and ignores
// drops. Paint for a shape that only another coat's build adds is therefore accepted.
bool CreatureRecipe::HasShape(const std::string& shape) const
{
    auto named = [&](const std::vector<Shape>& list) {
        return std::any_of(list.begin(), list.end(), [&](const Shape& s) { return s.name == shape; });
    };
    return named(shapes)
        || std::any_of(builds.begin(), builds.end(), [&](const auto& build) { return named(build.second.shapes); });
}

// Each build works on the result of the one before, so a later build can drop or replace shapes an
// earlier one added.
std::vector<Shape> CreatureRecipe::ShapesFor(const Coat& coat) const
{
    std::vector<Shape> result = shapes;
    for (const auto& buildName : coat.builds) {
        const Build& build = builds.at(buildName);
        // Drops come before additions, so a build may drop a shape and add it anew, at the end of
        // the list. Names are compared with expanded ones: removing a mirrored pair takes both
        // "earR" and "earL".
        std::erase_if(result, [&](const Shape& s) {
            return std::find(build.drop.begin(), build.drop.end(), s.name) != build.drop.end();
        });
        for (const Shape& shape : build.shapes) {
            auto same
                = std::find_if(result.begin(), result.end(), [&](const Shape& s) { return s.name == shape.name; });
            if (same != result.end())
                *same = shape;
            else
                result.push_back(shape);
        }
    }
    return result;
}

} // namespace Bake
