/*
 * Builds models and clips from the recipes in the asset folder and measures them, instead of
 * comparing them with stored output. A recipe is read from disk, then CreatureModel::Build turns
 * it, one coat and one age into a Model, or an Animator turns it into clips. Checks of shape use
 * model.body, whose triangles share vertices, while checks of colour go through model.vertices and
 * model.indices, which carry the texture places. Where the written file matters, GlbWriter's bytes
 * are loaded again with tinygltf. The tests share only constant name lists and helpers, so they
 * can run in any order.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Tests/Tools/Bake/GaitCheck.h"
#include "Tools/Bake/Animator.h"
#include "Tools/Bake/CreatureModel.h"
#include "Tools/Bake/GlbWriter.h"

namespace {

using namespace Bake;
using Engine::Vector3;
namespace fs = std::filesystem;

fs::path RecipeFile(const std::string& name)
{
    return fs::path(MEADOWPAW_ROOT) / "Assets/Models" / name / (name + ".recipe.json");
}

// Loads the file anew on each call, so a test can keep its own recipe. Keep the result in a local
// while using references into it, such as coats.front().
CreatureRecipe Read(const std::string& name) { return CreatureRecipe::Read(Recipe::Load(RecipeFile(name))); }

// The raw tree, for tests that spoil one value before the recipe is parsed. The two true arguments
// make the parser throw on bad text and skip comments, so a recipe may hold comments. A file that
// can't be opened leaves the text empty, and that throws as well.
nlohmann::json Json(const std::string& name)
{
    std::ifstream in(RecipeFile(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, true, true);
}

// A name listed here is held to the enemies' clip list in HaveEveryClipTheGameAsksFor; a resident
// needs its own row in that test's map, or it is judged as an enemy.
const char* const enemies[] = {"Fox", "Mouse", "Boar", "Spider", "Raccoon", "Bunny"};
const char* const residents[] = {"Farmer", "Goat", "Pig"};

std::vector<std::string> Creatures()
{
    std::vector<std::string> all(std::begin(enemies), std::end(enemies));
    all.insert(all.end(), std::begin(residents), std::end(residents));
    return all;
}

/// Edges used once, or by two triangles facing the same way, leave a hole or a fold.
int OpenEdges(const TriangleMesh& mesh)
{
    // Keys are directed edges, so two neighbours that face the same way round use their shared
    // edge once in each direction. Triangles 0,1,2 and 0,2,3 share (2,0) and (0,2); their other
    // four edges have no partner, and the result is 4. Vertices are matched by index, not by
    // position, so two at the same spot do not join.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        for (size_t k = 0; k < 3; ++k)
            ++edges[{mesh.indices[i + k], mesh.indices[i + (k + 1) % 3]}];
    int open = 0;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // Equal counts are enough, not a count of one: an edge where two closed sheets touch is
        // used twice each way and still passes.
        open += back != edges.end() && back->second == count ? 0 : 1;
    }
    return open;
}

// Adds up signed tetrahedra between the origin and each triangle. For a closed mesh the parts
// outside cancel, wherever the origin lies. The triangle (1,0,0), (0,1,0), (0,0,1) gives 1/6. A
// mesh turned inside out gives a negative sum, so the tests' lower limits check the winding too.
float Volume(const TriangleMesh& mesh)
{
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                      c = mesh.positions[mesh.indices[i + 2]];
        volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6;
    }
    return volume;
}

/// Length along z (nose to tail tip), width along x and height of the rest mesh.
Vector3 Size(const Model& model)
{
    // Starting from the infinities lets the first point set both corners. A mesh without points
    // keeps them, and its size of minus infinity fails any lower limit.
    Vector3 low = Vector3::PositiveInfinity(), high = -Vector3::PositiveInfinity();
    for (const Vector3& p : model.body.positions) {
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    return high - low;
}

// Builds just the first coat and first age of each creature, so the triangle budget and the ground
// check say nothing about the other coats.
TEST(Creatures, AreClosedWithinBudgetStandOnTheGroundAndSumTheirWeights)
{
    for (const std::string& name : Creatures()) {
        const CreatureRecipe recipe = Read(name);
        const Model model = CreatureModel::Build(recipe, recipe.coats.front(), recipe.ages.front());
        EXPECT_GE(model.triangles, 2600) << name;
        EXPECT_LE(model.triangles, 3500) << name;
        EXPECT_EQ(OpenEdges(model.body), 0) << name;
        // Volume means something only for a closed mesh, so read a failure here together with the
        // open edge count above it.
        EXPECT_GT(Volume(model.body), 0.5f) << name;
        float low = 1e9f;
        for (const Vector3& p : model.body.positions)
            low = std::min(low, p.y);
        // The tolerance works both ways: a lowest point at -0.1 passes, while one at 0.15 floats
        // and one at -0.15 is sunk too deep.
        EXPECT_NEAR(low, 0, 0.12f) << name << " should stand on the ground";
        for (const ModelVertex& v : model.vertices) {
            float sum = 0;
            for (size_t k = 0; k < 4; ++k) {
                // The joint index must exist even where the weight is zero, since all four slots
                // are checked alike.
                EXPECT_GE(v.weights[k], 0.0f);
                EXPECT_LT(v.joints[k], model.skeleton.joints.size());
                sum += v.weights[k];
            }
            // Asserts rather than expects, so one badly weighted model does not print a line for
            // each of its vertices. It also ends the test, leaving later creatures unchecked.
            ASSERT_NEAR(sum, 1.0f, 1e-5f) << name;
        }
    }
}

TEST(Creatures, KeepTheSizesOfTheWorld)
{
    // Length for the animals (tails make some longer), across for the spider, height for the farmer.
    struct Expected {
        const char* name;
        int axis; ///< 0 across, 1 up, 2 along.
        float low, high;
    };
    // Both limits are inclusive and in model units. The spider is judged on x, between 4.5 and
    // 5.5, and the farmer on y, between 15 and 17; the others use z.
    const Expected cases[] = {{"Mouse", 2, 2.2f, 4.0f}, {"Bunny", 2, 3.0f, 4.2f}, {"Spider", 0, 4.5f, 5.5f},
        {"Raccoon", 2, 5.5f, 7.5f}, {"Fox", 2, 6.5f, 8.5f}, {"Pig", 2, 8.0f, 10.0f}, {"Goat", 2, 8.0f, 10.0f},
        {"Boar", 2, 9.0f, 11.0f}, {"Farmer", 1, 15.0f, 17.0f}};
    for (const Expected& e : cases) {
        const CreatureRecipe recipe = Read(e.name);
        const Vector3 size = Size(CreatureModel::Build(recipe, recipe.coats.front(), recipe.ages.front()));
        const float value = e.axis == 0 ? size.x : e.axis == 1 ? size.y : size.z;
        EXPECT_GE(value, e.low) << e.name;
        EXPECT_LE(value, e.high) << e.name;
    }
}

// A set gives quick lookup by name, but it merges duplicates: two clips of one name look like one
// here.
std::set<std::string> ClipNames(const std::vector<Clip>& clips)
{
    std::set<std::string> names;
    for (const Clip& clip : clips)
        names.insert(clip.name);
    return names;
}

TEST(Creatures, HaveEveryClipTheGameAsksFor)
{
    const std::vector<std::string> enemyClips
        = {"Idle", "ExtraIdle1", "ExtraIdle2", "CombatIdle", "Walk", "Run", "Attack1", "Attack2", "Hurt", "Die"};
    const std::map<std::string, std::vector<std::string>> residentClips = {
        {"Farmer", {"Idle", "Walk", "MeetPlayer", "Dig"}},
        {"Goat", {"Idle", "Walk", "MeetPlayer", "Graze"}},
        {"Pig", {"Idle", "Walk", "MeetPlayer", "Root"}},
    };
    for (const std::string& name : Creatures()) {
        const CreatureRecipe recipe = Read(name);
        const std::vector<Clip> clips = Animator(recipe, recipe.skeleton).Clips();
        const std::set<std::string> have = ClipNames(clips);
        // A name missing from the map falls back to the enemy list: "Goat" finds its own four
        // clips, "Fox" finds no row and needs all ten.
        const auto resident = residentClips.find(name);
        for (const std::string& clip : resident != residentClips.end() ? resident->second : enemyClips)
            EXPECT_TRUE(have.count(clip)) << name << " has no " << clip;
        for (const Clip& clip : clips) {
            ASSERT_FALSE(clip.frames.empty()) << name << " " << clip.name;
            // Idles that repeat and gaits close their loop; one-shot clips start and end at rest.
            const bool loops = clip.name == "Idle" || clip.name == "CombatIdle" || clip.name == "Walk"
                || clip.name == "Run" || clip.name == "MeetPlayer" || clip.name == "Dig" || clip.name == "Graze"
                || clip.name == "Root";
            // Compared in both directions, so ExtraIdle1 must not loop just as Walk must. A clip
            // with a new name has to be added to the list above if it loops.
            EXPECT_EQ(clip.loop, loops) << name << " " << clip.name;
        }
    }
}

TEST(Creatures, PlantedFeetDoNotSlideInAnyGait)
{
    // Every leg on the ground, the spider's eight and the farmer's two included; the farmer's arms
    // move with his body and are left out.
    for (const std::string& name : Creatures()) {
        const CreatureRecipe recipe = Read(name);
        const Animator animator(recipe, recipe.skeleton);
        const std::vector<Clip> clips = animator.Clips();
        // The keys under gaits are also clip names, and each gait holds a duty for all legs and a
        // phase for each leg.
        const RecipeNode gaits = recipe.Motion()["gaits"];
        int checked = 0, onGround = 0;
        for (const Leg& leg : animator.Legs())
            onGround += leg.name.rfind("arm", 0) == 0 ? 0 : 1;
        // Searching for "arm" at position 0 only is a prefix test, so "legR" counts as on the
        // ground. The fixed totals catch a leg renamed so that the filter drops it.
        EXPECT_EQ(onGround, name == "Farmer" ? 2 : name == "Spider" ? 8 : 4) << name;
        for (const std::string& gait : gaits.Keys()) {
            const auto clip = std::find_if(clips.begin(), clips.end(), [&](const Clip& c) { return c.name == gait; });
            ASSERT_NE(clip, clips.end());
            // Duty is the share of the cycle a foot bears weight, and phase shifts that share for
            // one leg. With duty 0.6 and phase 0.5, WorstSlide samples from 0.53 of the clip,
            // across the loop's end, to 0.07.
            const float duty = gaits[gait]["duty"].Number();
            for (const Leg& leg : animator.Legs()) {
                if (leg.name.rfind("arm", 0) == 0)
                    continue;
                const float phase = gaits[gait]["phases"][leg.name].Number();
                // The rest height of the leg's top joint sets the scale for the tolerance: a leg
                // that starts 2 units up may slip by less than 0.04. The last joint of the chain
                // is the foot that is followed.
                const float height = recipe.skeleton.joints[static_cast<size_t>(leg.chain.front())].rest.y;
                EXPECT_LT(WorstSlide(*clip, recipe.skeleton, leg.chain.back(), duty, phase), 0.02f * height)
                    << name << " " << gait << " " << leg.name;
                ++checked;
            }
        }
        EXPECT_EQ(checked, onGround * static_cast<int>(gaits.Keys().size())) << name;
    }
}

// PlantedFeetDoNotSlideInAnyGait looks at each foot by itself; here the feet are compared with
// each other, which shows whether the phases really alternate.
TEST(Creatures, GaitsMoveEveryLegInItsTurn)
{
    // A phase per leg: the spider's legs lift in two sets of four, the farmer's one after the other.
    struct Case {
        const char* name;
        const char* gait;
        std::vector<std::string> together, apart;
    };
    const Case cases[] = {
        {"Spider", "Walk", {"leg1R", "leg2L", "leg3R", "leg4L"}, {"leg1L", "leg2R", "leg3L", "leg4R"}},
        {"Farmer", "Walk", {"legR"}, {"legL"}},
    };
    for (const Case& c : cases) {
        const CreatureRecipe recipe = Read(c.name);
        const Animator animator(recipe, recipe.skeleton);
        const std::vector<Clip> clips = animator.Clips();
        // The gait named in the case must be one of the animator's clips, because the search
        // result is used directly.
        const Clip& clip = *std::find_if(clips.begin(), clips.end(), [&](const Clip& x) { return x.name == c.gait; });
        // Height of a foot over its own rest position, not over the ground, so feet whose joints
        // rest at different heights can be compared. A foot pressed below its rest gives a
        // negative value.
        auto lifted = [&](const std::string& legName, float t) {
            const Leg& leg = *std::find_if(
                animator.Legs().begin(), animator.Legs().end(), [&](const Leg& l) { return l.name == legName; });
            const int paw = leg.chain.back();
            return recipe.skeleton.Solve(clip.Sample(t)).position[static_cast<size_t>(paw)].y
                - recipe.skeleton.joints[static_cast<size_t>(paw)].rest.y;
        };
        // Sample the whole cycle: each set is high while the other is down.
        int seen = 0;
        // Stops at 39/40 of the clip, because the end of a loop is the same pose as its start.
        for (int i = 0; i < 40; ++i) {
            const float t = clip.Duration() * static_cast<float>(i) / 40.0f;
            // Starting at 0 makes a set with all feet at or below rest count as down; a single
            // raised foot is enough to make its set count as up.
            float a = 0, b = 0;
            for (const auto& leg : c.together)
                a = std::max(a, lifted(leg, t));
            for (const auto& leg : c.apart)
                b = std::max(b, lifted(leg, t));
            // Moments when both sets are nearly down are skipped. Heights of 0.3 and 0.02 pass,
            // 0.3 and 0.07 fail, and 0.08 and 0.07 are not judged.
            if (a > 0.1f || b > 0.1f) {
                EXPECT_TRUE(a < 0.05f || b < 0.05f) << c.name << " at " << t << ": " << a << " and " << b;
                ++seen;
            }
        }
        // Without at least nine judged samples out of 40, a gait that never lifts a foot would
        // pass the loop above.
        EXPECT_GT(seen, 8) << c.name << " barely lifts its feet";
    }
}

TEST(Creatures, EnemyCoatsAreMaterialsOfOneFileAndOnlyTheBossesEyesGlow)
{
    const CreatureRecipe recipe = Read("Mouse");
    ASSERT_TRUE(recipe.coatMaterials);
    std::vector<Model> models;
    for (const Coat& coat : recipe.coats)
        models.push_back(CreatureModel::Build(recipe, coat, recipe.ages.front()));
    // Asserted because the code below takes models[0] to models[2] by index.
    ASSERT_EQ(models.size(), 3u);
    // The coats share the mesh the file holds once, texture places included.
    for (const Model& model : models) {
        ASSERT_EQ(model.vertices.size(), models[0].vertices.size());
        for (size_t v = 0; v < model.vertices.size(); ++v)
            ASSERT_TRUE(model.vertices[v].uv.x == models[0].vertices[v].uv.x
                && model.vertices[v].uv.y == models[0].vertices[v].uv.y);
    }
    // The first model supplies the mesh, the empty list means no clips, and each pointer adds one
    // coat's material. The pointers lead into models, so that vector must not grow before Write
    // returns.
    const std::vector<uint8_t> bytes = GlbWriter::Write(models[0], {}, {&models[0], &models[1], &models[2]});
    tinygltf::TinyGLTF loader;
    tinygltf::Model gltf;
    std::string error, warning;
    ASSERT_TRUE(loader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size())))
        << error;
    ASSERT_EQ(gltf.materials.size(), 3u);
    EXPECT_EQ(gltf.images.size(), 5u); // three coats, two of them with light
    const Vector3 eye = recipe.skeleton.joints[static_cast<size_t>(recipe.skeleton.Find("eyeR"))].rest;
    for (size_t m = 0; m < 3; ++m) {
        const tinygltf::Material& material = gltf.materials[m];
        EXPECT_EQ(material.name, recipe.coats[m].name);
        const bool boss = material.name != "Normal";
        // tinygltf leaves the index at -1 when a material has no emissive texture. The comparison
        // therefore demands light on both bosses and forbids it on the normal coat.
        ASSERT_EQ(material.emissiveTexture.index >= 0, boss) << material.name;
        if (!boss)
            continue;
        // The light comes from the eyes alone: bright on an eye's front, dark on the body.
        const tinygltf::Texture& texture = gltf.textures[static_cast<size_t>(material.emissiveTexture.index)];
        const tinygltf::Image& light = gltf.images[static_cast<size_t>(texture.source)];
        int bright = 0, glowingBody = 0;
        const Model& model = models[0];
        for (size_t i = 0; i + 2 < model.indices.size(); i += 3) {
            const ModelVertex v[3] = {model.vertices[model.indices[i]], model.vertices[model.indices[i + 1]],
                model.vertices[model.indices[i + 2]]};
            // The mean of the three corners lies inside the triangle's patch of the texture, away
            // from its borders where a neighbouring patch could be read.
            const Engine::Vector2 uv = (v[0].uv + v[1].uv + v[2].uv) / 3;
            const size_t x = static_cast<size_t>(uv.x * static_cast<float>(light.width));
            const size_t y = static_cast<size_t>(uv.y * static_cast<float>(light.height));
            // Rows come first, then pixels, then channels. In a 256 by 256 image with 4 channels,
            // uv (0.25, 0.5) is pixel (64, 128) and starts at (128 * 256 + 64) * 4 = 131328.
            const size_t at = (y * static_cast<size_t>(light.width) + x) * static_cast<size_t>(light.component);
            const int value = light.image[at] + light.image[at + 1] + light.image[at + 2];
            const Vector3 centre = (v[0].position + v[1].position + v[2].position) / 3;
            // Farther than 0.4 from the eye joint a triangle must stay dark, with its three
            // channels summing to 30 at most out of 765. Closer ones count as bright only in front
            // of the joint; those behind it are ignored, whatever their colour.
            if (Vector3::Distance(centre, eye) > 0.4f)
                glowingBody += value > 30 ? 1 : 0;
            else if (centre.z > eye.z && value > 200)
                ++bright;
        }
        EXPECT_GT(bright, 3) << material.name;
        EXPECT_EQ(glowingBody, 0) << material.name;
    }
}

/// The texture's colour over the triangle nearest a point.
Engine::Color ColourNear(const Model& model, Vector3 point)
{
    // Nearness is measured to triangle centres, so the given point need not lie on the surface.
    // The model must have at least one triangle, as the search falls back to the first.
    size_t best = 0;
    float distance = 1e9f;
    auto corner = [&](size_t i) -> const ModelVertex& { return model.vertices[model.indices[i]]; };
    for (size_t i = 0; i + 2 < model.indices.size(); i += 3) {
        const Vector3 c = (corner(i).position + corner(i + 1).position + corner(i + 2).position) / 3;
        if (Vector3::Distance(c, point) < distance) {
            distance = Vector3::Distance(c, point);
            best = i;
        }
    }
    const Engine::Vector2 uv = (corner(best).uv + corner(best + 1).uv + corner(best + 2).uv) / 3;
    return model.texture.Sample(uv.x, uv.y);
}

TEST(Things, AreClosedStillModelsWithTheirOwnColours)
{
    const char* const things[] = {"Apple", "Egg", "Mushroom", "Coin", "Clew", "Boots", "Acorn", "Milk", "Beet",
        "Carrot", "Pumpkin", "Turnip", "PlantingMarker", "LevelUp"};
    for (const char* name : things) {
        const CreatureRecipe recipe = Read(name);
        EXPECT_FALSE(recipe.animated) << name;
        // Builds every coat, not only the first, because a thing's coats may differ in shape, as
        // the vegetables' Growing and Grown do.
        for (const Coat& coat : recipe.coats) {
            const Model model = CreatureModel::Build(recipe, coat, recipe.ages.front());
            EXPECT_GT(model.triangles, 200) << name;
            EXPECT_LE(model.triangles, 1500) << name;
            EXPECT_EQ(OpenEdges(model.body), 0) << name << " " << coat.name << ", " << model.triangles << " triangles";
            // Only the sign is asked for here, to catch a mesh turned inside out; things differ
            // too much in size for one lower limit.
            EXPECT_GT(Volume(model.body), 0.0f) << name;
            const std::vector<uint8_t> bytes = GlbWriter::Write(model, {});
            tinygltf::TinyGLTF loader;
            tinygltf::Model gltf;
            std::string error, warning;
            ASSERT_TRUE(
                loader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size())))
                << name << ": " << error;
            EXPECT_TRUE(gltf.animations.empty()) << name;
            // A thing has no sex: one material, named after its coat.
            ASSERT_EQ(gltf.materials.size(), 1u) << name;
            EXPECT_EQ(gltf.materials[0].name, coat.name) << name;
        }
    }
}

/// Mean brightness of a texture.
float Brightness(const Image& image)
{
    // Pixels are four bytes each and the fourth is left out. The result runs from 0 to 1 with the
    // three colours weighted alike, so pure red counts as 1/3. A double keeps small terms from
    // being lost in a long sum.
    double sum = 0;
    for (size_t i = 0; i < image.pixels.size(); i += 4)
        sum += (image.pixels[i] + image.pixels[i + 1] + image.pixels[i + 2]) / (3 * 255.0);
    return static_cast<float>(sum / static_cast<double>(image.pixels.size() / 4));
}

TEST(CatCoats, FemalesAreLighterAndWarmerWithSofterMarkingsThanMales)
{
    const CreatureRecipe cat = Read("Cat");
    for (const char* name : {"Bengal", "Mainecoon", "Bombay"}) {
        const auto coat
            = std::find_if(cat.coats.begin(), cat.coats.end(), [&](const Coat& c) { return c.name == name; });
        ASSERT_NE(coat, cat.coats.end());
        // Uses the last age in the recipe, unlike the other tests here, which build the first.
        const Model model = CreatureModel::Build(cat, *coat, cat.ages.back());
        ASSERT_EQ(model.femaleTexture.width, model.texture.width) << name;
        EXPECT_GT(Brightness(model.femaleTexture), Brightness(model.texture) + 0.04f) << name;
        // WornBy gives the coat's colours as one sex wears them, so base and markings can be
        // compared directly, without reading them from the texture.
        const Coat female = coat->WornBy(coat->female), male = coat->WornBy(coat->male);
        auto contrast = [](const Coat& c) {
            return std::fabs(c.mark.r - c.base.r) + std::fabs(c.mark.g - c.base.g) + std::fabs(c.mark.b - c.base.b);
        };
        // A solid coat is left out of the marking check. For the others, a male contrast of 0.5
        // asks for a female one below 0.3.
        if (coat->pattern != Coat::Pattern::Solid) {
            EXPECT_LT(contrast(female), contrast(male) * 0.6f) << name << ": the female's markings should be softer";
        }
        // Warmth is taken as red minus blue: a base of (0.8, 0.6, 0.5) scores 0.3.
        EXPECT_GT(female.base.r - female.base.b, male.base.r - male.base.b) << name << ": the female should be warmer";
        EXPECT_EQ(female.eyes, coat->eyes) << name;
    }
}

TEST(CatCoats, EarsArePinkInsideAndFurOutside)
{
    const CreatureRecipe cat = Read("Cat");
    for (const char* name : {"Bengal", "Pixibob", "Mainecoon", "Alien", "Simple"}) {
        const auto coat
            = std::find_if(cat.coats.begin(), cat.coats.end(), [&](const Coat& c) { return c.name == name; });
        ASSERT_NE(coat, cat.coats.end());
        const Model model = CreatureModel::Build(cat, *coat, cat.ages.front());
        const Coat male = coat->WornBy(coat->male);
        auto distance = [](Engine::Color a, Engine::Color b) {
            return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
        };
        // The shapes are asked for per coat, so the ear measured is the one this coat's model was
        // built with. The list must stay alive as long as the reference to the ear.
        const std::vector<Shape> shapes = cat.ShapesFor(*coat);
        const Shape& ear = *std::find_if(shapes.begin(), shapes.end(), [](const Shape& e) { return e.name == "earR"; });
        const Vector3 base = ear.points.front(), tip = ear.points.back();
        // The face of the ear whose normal is nearest to straight ahead or straight back, along
        // its middle third and well on the ear rather than where it joins the head.
        auto face = [&](float facing, bool rim) {
            float best = -1;
            Engine::Color colour;
            for (size_t i = 0; i + 2 < model.indices.size(); i += 3) {
                const ModelVertex& a = model.vertices[model.indices[i]];
                const ModelVertex& b = model.vertices[model.indices[i + 1]];
                const ModelVertex& c = model.vertices[model.indices[i + 2]];
                const Vector3 centre = (a.position + b.position + c.position) / 3;
                // How far along the ear the centre lies, 0 at the base and 1 at the tip. With the
                // base at the origin and the tip at (0, 2, 0), a centre at height 0.8 gives 1.6 /
                // 4 = 0.4, inside the band of 0.3 to 0.55 kept below.
                const float along = Vector3::Dot(centre - base, tip - base) / (tip - base).SqrMagnitude();
                if (std::fabs(ear.Distance(centre)) > 0.03f || along < 0.3f || along > 0.55f)
                    continue;
                // How far out toward the edge, as a fraction of the ear's half width there.
                const Vector3 axis = base + (tip - base) * along;
                // The radius changes evenly from base to tip: from 0.4 to 0.1 it is 0.28 at 0.4 of
                // the way. The offset leaves z out because the ear's faces look along z, so only
                // its width counts. An offset of 0.21 is then three quarters of the way out.
                const float radius = (ear.radii.front() + (ear.radii.back() - ear.radii.front()) * along);
                const float out = std::hypot(centre.x - axis.x, centre.y - axis.y) / radius;
                if (rim != (out > 0.75f))
                    continue;
                // Facing is 1 for the front and -1 for the back, so the highest score belongs to
                // the triangle turned most squarely that way.
                const float score = (a.normal + b.normal + c.normal).Normalized().z * facing;
                if (score > best) {
                    best = score;
                    const Engine::Vector2 uv = (a.uv + b.uv + c.uv) / 3;
                    colour = model.texture.Sample(uv.x, uv.y);
                }
            }
            return colour;
        };
        const Engine::Color front = face(1, false), back = face(-1, false), rim = face(1, true);
        // The front and rim checks ask which of two colours is nearer, so shading may shift the
        // sample a little. The back is held to a fixed distance from the pink instead.
        EXPECT_LT(distance(front, coat->innerEar), distance(front, male.base)) << name << " ear front";
        EXPECT_GT(distance(back, coat->innerEar), 0.25f) << name << " ear back should not be pink";
        EXPECT_LT(distance(rim, male.base), distance(rim, coat->innerEar)) << name << " ear rim should be fur";
    }
}

TEST(Things, PaintTheirPartsAndGrowFromSmallToFull)
{
    // The apple's leaf is green on a red fruit.
    const CreatureRecipe apple = Read("Apple");
    const Model red = CreatureModel::Build(apple, apple.coats.front(), apple.ages.front());
    const Engine::Color leaf = ColourNear(red, Vector3(0.4f, 1.52f, 0.2f));
    const Engine::Color fruit = ColourNear(red, Vector3(0.7f, 0.72f, 0));
    EXPECT_GT(leaf.g, leaf.r) << "the leaf";
    EXPECT_GT(fruit.r, fruit.g * 2) << "the fruit";

    // A vegetable has a body and a top to move apart, and its growing form is smaller.
    for (const char* name : {"Beet", "Carrot", "Pumpkin", "Turnip"}) {
        const CreatureRecipe recipe = Read(name);
        // Find gives the joint's index, or a negative number if no joint has that name.
        EXPECT_GE(recipe.skeleton.Find("body"), 0) << name;
        EXPECT_GE(recipe.skeleton.Find("top"), 0) << name;
        std::map<std::string, float> height;
        for (const Coat& coat : recipe.coats)
            height[coat.name] = Size(CreatureModel::Build(recipe, coat, recipe.ages.front())).y;
        ASSERT_EQ(height.size(), 2u) << name;
        // Looking up a missing name would add it with height 0, so coats named otherwise fail as 0
        // < 0. A grown height of 2 asks for a growing one below 1.7.
        EXPECT_LT(height["Growing"], height["Grown"] * 0.85f) << name;
    }
}

TEST(Creatures, RecipeFaultsNameThePlace)
{
    struct Bad {
        const char* recipe;
        // A JSON pointer into the recipe, with rows counted from 0; place is the dotted path the
        // error must report for it.
        const char* change;
        nlohmann::json value;
        const char* place;
    };
    const Bad cases[] = {
        {"Fox", "/coats/rows/1/paint", {{"whiskers", "#ffffff"}}, "coats.rows[1]"},
        {"Fox", "/coats/rows/2/glow", 3, "coats.rows[2]"},
        {"Farmer", "/motion/gaits/Walk/reach", {{"wing", 0.5}}, "motion.gaits.Walk.reach.wing"},
    };
    for (const Bad& bad : cases) {
        nlohmann::json json = Json(bad.recipe);
        // Indexing by pointer adds the last key if the recipe lacks it, so a case can bring in a
        // new setting as well as overwrite one.
        json[nlohmann::json::json_pointer(bad.change)] = bad.value;
        try {
            const CreatureRecipe creature = CreatureRecipe::Read(Recipe::Parse(json.dump(), "X.recipe.json"));
            // The clips are made too, so a fault may come to light at either stage: while the
            // recipe is read or while its motion is worked out.
            Animator(creature, creature.skeleton).Clips();
            ADD_FAILURE() << bad.change << " was accepted";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.Place(), bad.place) << error.what();
        }
    }
    // Coats that share one file's mesh cannot change its shape.
    nlohmann::json boar = Json("Boar");
    // Becomes {"bigTusks": {"drop": ["tusk*"]}}. The build alone is no fault; giving it to row 2
    // in the next step is, which is why the error must name that row.
    boar["builds"] = {{"bigTusks", {{"drop", {"tusk*"}}}}};
    boar["coats"]["rows"][2]["build"] = "bigTusks";
    try {
        CreatureRecipe::Read(Recipe::Parse(boar.dump(), "Boar.recipe.json"));
        ADD_FAILURE() << "a boss of another shape was accepted";
    } catch (const RecipeError& error) {
        EXPECT_EQ(error.Place(), "coats.rows[2]") << error.what();
    }
}

} // namespace
