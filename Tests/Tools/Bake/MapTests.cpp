// The map bake: ground, scatter and navigation, on a small field made here and on the real meadow.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Scene/HeightMap.h"
#include "Engine/Scene/SceneryData.h"
#include "Tools/Bake/MapBuilder.h"
#include "Tools/Bake/PropRecipe.h"

namespace {

using Bake::MapBake;
using Bake::MapBuilder;
using Bake::PropRecipe;
using Bake::Recipe;
using Engine::Vector2;
using Engine::Vector3;

// Tree must stay first, because SceneryModelsFaceOutward measures models.front() and expects its
// crown to end at 24 + 7 = 31. Tests find copies by the names given here.
const char* const props = R"({"kind": "props", "models": [
    {"name": "Tree", "solid": {"radius": 2, "height": 20}, "parts": [
        {"shape": "cylinder", "at": [0, 0, 0], "height": 20, "radius": 2, "top": 1, "color": "#7a5436"},
        {"shape": "sphere", "at": [0, 24, 0], "radii": [8, 7, 8], "lumps": 0.1, "color": "#4f9a3c"}]},
    {"name": "Tuft", "parts": [
        {"shape": "cylinder", "at": [0, 0, 0], "height": 3, "radius": 0.4, "top": 0, "sides": 3, "color": "#5fa83e",
         "ring": {"count": 5, "radius": 1}}]},
    {"name": "Shed", "solid": {"radius": 6, "height": 10}, "parts": [
        {"shape": "box", "at": [0, 5, 0], "size": [12, 10, 12], "color": "#bd3d2f"},
        {"shape": "roof", "at": [0, 10, 0], "size": [13, 5, 13], "color": "#6d4a3a"}]}]})";

/// A 200 by 200 field: a bumpy hill crossed by a straight road, a pond and a shed kept clear.
std::string Field(
    const std::string& scatter, const std::string& roads = R"([{"points": [[20, 100], [180, 100]], "width": 10}])")
{
    // The tests depend on these numbers: 65 samples over 200 units put ground samples 3.125 apart,
    // and cells of 50 make a grid of 4 by 4. Other helpers search this text for "seed": 3 and for
    // "clear", so their spelling and spacing must stay as they are.
    return R"({"kind": "map", "name": "Field", "size": 200, "samples": 65, "splat": 128, "seed": 3, "base": 20,
        "noise": [{"scale": 30, "height": 4}], "hills": [{"at": [100, 100], "radius": 70, "height": 12}],
        "edge": {"width": 20, "height": 15},
        "water": {"level": 8, "pond": {"at": [50, 160], "radius": 18, "depth": 4}},
        "roads": )"
        + roads + R"(,
        "clear": [{"at": [150, 150], "radius": 20}],
        "placed": [{"model": "Shed", "at": [150, 150]}],
        "cellSize": 50, "scatter": )"
        + scatter + R"(,
        "nav": {"cellSize": 0.5, "cellHeight": 0.2}})";
}

// Parses both recipes from text on every call, so no state carries over between two bakes. A bad
// recipe throws from here, which BadRecipesNameTheirPlace relies on.
MapBake Build(const std::string& text)
{
    const auto models = PropRecipe::Read(Recipe::Parse(props, "Props.recipe.json"));
    return MapBuilder::Build(Recipe::Parse(text, "Field.recipe.json"), models);
}

// Returns the nearest sample without blending. On the small field x = 97 is 31.04 cells, rounded
// to 31, so the height read is the one at 96.875. The cell size comes from x alone, so the map
// must be square, and the point must lie on it.
float HeightAt(const Engine::HeightMap& map, float x, float z)
{
    const float cell = map.size.x / static_cast<float>(map.columns - 1);
    return map.Sample(static_cast<int>(std::lround(x / cell)), static_cast<int>(std::lround(z / cell)));
}

const std::string trees = R"([{"model": "Tree", "density": 60, "roadGap": 5, "waterGap": 6, "maxSlope": 60}])";

TEST(MapBake, SameRecipeGivesSameBytes)
{
    const MapBake a = Build(Field(trees)), b = Build(Field(trees));
    EXPECT_EQ(a.heights.Encode(), b.heights.Encode());
    EXPECT_EQ(a.splat.EncodePng(), b.splat.EncodePng());
    EXPECT_EQ(a.scenery.Encode(), b.scenery.Encode());
    // Two empty sceneries would be equal as well; more than one kind shows that the comparison
    // covered something.
    EXPECT_GT(a.scenery.kinds.size(), 1u);
    // Another seed makes another ground.
    std::string other = Field(trees);
    // The text searched for is nine characters long, counting quotes, colon and space.
    other.replace(other.find("\"seed\": 3"), 9, "\"seed\": 4");
    EXPECT_NE(Build(other).heights.Encode(), a.heights.Encode());
}

TEST(MapBake, RoadsFlattenAndPaintTheGround)
{
    // Both bakes share seed, hill and noise, so the road is the only cause of a difference in
    // height.
    const MapBake road = Build(Field(trees)), none = Build(Field(trees, "[]"));
    // Across the road the ground is level; without it the hill's slopes and bumps show.
    float roadSpread = 0, bareSpread = 0;
    for (float x = 40; x <= 160; x += 10) {
        // Reads the samples at z = 96.875 and 103.125, both within the road's half width of 5
        // around z = 100.
        roadSpread = std::max(roadSpread, std::fabs(HeightAt(road.heights, x, 97) - HeightAt(road.heights, x, 103)));
        bareSpread = std::max(bareSpread, std::fabs(HeightAt(none.heights, x, 97) - HeightAt(none.heights, x, 103)));
    }
    EXPECT_LT(roadSpread, 0.05f);
    // Shows that the ground is uneven where the road runs; on a flat field the check above would
    // prove nothing.
    EXPECT_GT(bareSpread, 0.3f);
    // Dirt on the road, none in the field beside it.
    const int onRoad = road.splat.width * 100 / 200, beside = road.splat.width * 130 / 200;
    // The first argument of Get follows x and the second z. On a splat 128 wide, 100 units is
    // pixel 64 and 130 units is pixel 83, so the second reading lies 30 units off the road's
    // middle. Red is the share of dirt.
    EXPECT_GT(road.splat.Get(onRoad, onRoad).r, 0.9f);
    EXPECT_LT(road.splat.Get(onRoad, beside).r, 0.05f);
    // Sand on the pond's banks.
    const int bank = road.splat.width * 160 / 200, shore = road.splat.width * 70 / 200;
    // x = 70 is 20 units from the pond's centre at 50, just past its radius of 18. Green is the
    // share of sand.
    EXPECT_GT(road.splat.Get(shore, bank).g, 0.5f);
}

TEST(MapBake, ScatterKeepsClearOfRoadsWaterAndBuildings)
{
    const MapBake bake = Build(Field(trees));
    // Hides the recipe string of the same name from here on, so the bake has to come before it.
    int trees = 0;
    for (const auto& cell : bake.scenery.cells)
        for (const auto& copy : cell) {
            if (bake.scenery.kinds[copy.kind].model != "Models/World/Tree.glb")
                continue;
            ++trees;
            // The plane's second coordinate is the world's z, so p.y below is a z.
            const Vector2 p(copy.position.x, copy.position.z);
            // Copies beyond the road's two ends are not judged, since there the distance to its
            // line no longer tells the distance to the road.
            if (p.x >= 20 && p.x <= 180) {
                // Half the road's width plus the recipe's roadGap makes 10. The 0.01 allows for
                // rounding in the stored positions.
                EXPECT_GE(std::fabs(p.y - 100), 5 + 5 - 0.01f) << "tree on the road at " << p.x << ", " << p.y;
            }
            // The pond's radius plus waterGap, 24 in all, while the cleared circle by the shed has
            // no gap added and stays at 20.
            EXPECT_GE((p - Vector2(50, 160)).Magnitude(), 18 + 6 - 0.01f) << "tree in the pond";
            EXPECT_GE((p - Vector2(150, 150)).Magnitude(), 20 - 0.01f) << "tree by the shed";
        }
    // Keeps the distance checks from passing on a field where hardly a tree was placed.
    EXPECT_GT(trees, 40);
}

TEST(MapBake, CopiesPerCellStayUnderTheirCap)
{
    // The density is set high so that the cap decides the count, not chance.
    const MapBake bake = Build(Field(R"([{"model": "Tuft", "density": 800, "maxPerCell": 25, "maxSlope": 80}])"));
    bool reached = false;
    for (const auto& cell : bake.scenery.cells) {
        int tufts = 0;
        for (const auto& copy : cell)
            tufts += bake.scenery.kinds[copy.kind].model == "Models/World/Tuft.glb";
        EXPECT_LE(tufts, 25);
        // At least one cell must hold exactly 25. If no cell got that far, the limit would never
        // have been put to use.
        reached = reached || tufts == 25;
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(bake.scenery.cells.size(), 16u);
}

/// The small field with a bank along z = 40 (high to the north), a ledge with jumps, mud, a forest
/// over its north-east and a ploughed field, for the ground's own features.
std::string Featured(const std::string& scatter)
{
    // Leaves the road out, so nothing but the added features changes the ground compared with a
    // field without roads.
    std::string text = Field(scatter, "[]");
    // Swaps the seven characters of "clear" with its quotes for the new keys followed by "clear"
    // again, so the rest of the text still fits. The order of a bank's ends matters: the first
    // runs toward +x and is high on its +z side, the second runs toward -z and is high on its +x
    // side.
    text.replace(text.find("\"clear\""), 7, R"("banks": [
            {"from": [60, 40], "to": [140, 40], "height": 12, "face": 52, "top": 6, "back": 30, "slide": true},
            {"from": [30, 120], "to": [30, 60], "height": 5, "face": 70, "top": 10, "back": 30, "link": 15}],
        "mud": [{"at": [100, 80], "radius": 10}],
        "forest": {"border": 10, "areas": [{"at": [170, 170], "radius": 70}]},
        "fields": [{"at": [150, 60], "size": [30, 20], "furrow": 5}],
        "clear")");
    return text;
}

TEST(MapBake, BanksMudAndTheForestShapeTheGroundAndWhatGrows)
{
    // The two fields differ in their scatter and in the added features, and only the features
    // shape the ground.
    const MapBake flat = Build(Field(trees, "[]")), bake = Build(Featured(R"([
        {"model": "Tree", "zone": "forest", "density": 60, "maxSlope": 80, "waterGap": 6},
        {"model": "Tuft", "zone": "farmland", "density": 60, "maxSlope": 80, "waterGap": 6}])"));
    // Subtracting the plain field cancels hill and noise, leaving what the bank alone adds.
    const auto rise = [&](float x, float z) { return HeightAt(bake.heights, x, z) - HeightAt(flat.heights, x, z); };
    // Behind the bank's face the ground stands its height higher; in front of it, as it was.
    EXPECT_NEAR(rise(100, 52), 12, 0.5f);
    EXPECT_NEAR(rise(100, 34), 0, 0.05f);
    // Its face is steep enough to slide on, and there the slide surface lies just above the ground.
    const float face = HeightAt(bake.heights, 100, 46.25f) - HeightAt(bake.heights, 100, 43.125f);
    // The two heights come from neighbouring samples, 3.125 apart. A slope over 40 degrees needs a
    // rise of about 2.62 between them.
    EXPECT_GT(std::atan(face / 3.125f) * 180 / 3.14159f, 40);
    // Positive where the surface lies over the ground and negative where it is buried. Both maps
    // are read at the same sample, so their grids must match.
    const auto above = [](const Engine::HeightMap& surface, const Engine::HeightMap& ground, float x, float z) {
        return HeightAt(surface, x, z) - HeightAt(ground, x, z);
    };
    EXPECT_GT(above(bake.slopes, bake.heights, 100, 46), 0.1f);
    // Away from the feature the surface is pushed more than a unit below the ground, so whatever
    // meets the ground there does not meet the surface.
    EXPECT_LT(above(bake.slopes, bake.heights, 100, 80), -1);
    EXPECT_LT(above(bake.slopes, bake.heights, 30, 90), -1) << "a ledge is no slide";
    // Mud: just above the ground in the patch, buried outside it, and darker.
    EXPECT_GT(above(bake.mud, bake.heights, 100, 80), 0.1f);
    EXPECT_LT(above(bake.mud, bake.heights, 100, 100), -1);
    const int px = bake.splat.width / 2, mudRow = bake.splat.width * 80 / 200, dryRow = bake.splat.width * 100 / 200;
    // Column 64 is x = 100, and rows 51 and 64 are z = 80 in the mud and z = 100 outside it. Mud
    // is painted as full dirt, and a lower alpha makes it darker.
    EXPECT_GT(bake.splat.Get(px, mudRow).r, 0.9f);
    EXPECT_LT(bake.splat.Get(px, mudRow).a, bake.splat.Get(px, dryRow).a);
    // Jumps up the ledge every 15 units of its 60: each from the foot to the top.
    ASSERT_EQ(bake.links.size(), 4u);
    // The ledge's line is x = 30 with its high side to the east, so a jump must start west of it
    // and land east of it. It has to gain over 3.5 of the ledge's 5 units, since the landing may
    // lie on ground that differs a little.
    for (const auto& link : bake.links) {
        EXPECT_LT(link.start.x, 30);
        EXPECT_GT(link.end.x, 30);
        EXPECT_GT(link.end.y - link.start.y, 3.5f);
    }
    // Forest kinds grow only in the forest, farmland kinds only outside it, and neither in the field.
    int inForest = 0, outside = 0;
    for (const auto& cell : bake.scenery.cells)
        for (const auto& copy : cell) {
            const Vector2 p(copy.position.x, copy.position.z);
            // The area's radius of 70, its border of 10 and 10 more of slack: a tree farther than
            // 90 from the centre is clearly outside.
            const bool forest = (p - Vector2(170, 170)).Magnitude() < 70 + 10 + 10;
            const bool tree = bake.scenery.kinds[copy.kind].model == "Models/World/Tree.glb";
            if (tree) {
                EXPECT_TRUE(forest) << "tree outside the forest at " << p.x << ", " << p.y;
            }
            const bool tuft = bake.scenery.kinds[copy.kind].model == "Models/World/Tuft.glb";
            // Tufts are refused only within 50 of the centre. Between 50 and 90 lies the forest's
            // edge, where either kind may stand.
            if (tuft && (p - Vector2(170, 170)).Magnitude() < 70 - 20)
                ADD_FAILURE() << "tuft in the forest at " << p.x << ", " << p.y;
            // Half of the field's 30 by 20 size around its middle at (150, 60).
            EXPECT_FALSE(std::fabs(p.x - 150) < 15 && std::fabs(p.y - 60) < 10) << "scenery in the field";
            if (tree || tuft)
                (tree ? inForest : outside)++;
        }
    // Both kinds must be present in number, or the zone checks would hold for lack of copies.
    EXPECT_GT(inForest, 10);
    EXPECT_GT(outside, 40);
}

TEST(MapBake, BadRecipesNameTheirPlace)
{
    const struct {
        std::string scatter;
        // Text the message has to contain, not the whole message. A density of zero and a missing
        // one must point at the same place.
        std::string place;
    } cases[] = {
        {R"([{"model": "Lamp", "density": 5}])", "no scenery model is named \"Lamp\""},
        {R"([{"model": "Tree", "density": 0}])", "scatter[0].density"},
        {R"([{"model": "Tree"}])", "scatter[0].density"},
    };
    for (const auto& c : cases) {
        try {
            Build(Field(c.scatter));
            ADD_FAILURE() << c.scatter << " was accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
        }
    }
}

/// Positions and triangles of a written model, read back as a loader does: z negated again and
/// each triangle turned round.
void ReadGlb(const std::vector<uint8_t>& glb, std::vector<Vector3>& positions, std::vector<uint32_t>& triangles)
{
    // A GLB file starts with a 12 byte header, then the JSON chunk's length and type in 8 more, so
    // the text begins at byte 20. After it come another 8 bytes of length and type before the
    // binary data.
    uint32_t jsonLength = 0;
    std::memcpy(&jsonLength, glb.data() + 12, 4);
    const auto gltf = nlohmann::json::parse(glb.begin() + 20, glb.begin() + 20 + jsonLength);
    const uint8_t* bin = glb.data() + 20 + jsonLength + 8;
    // Gives the start and element count of an accessor. It reads the offset from the buffer view
    // alone and takes the data to be tightly packed: 12 bytes a position, 4 bytes an index.
    auto view = [&](int accessor) {
        const auto& a = gltf["accessors"][accessor];
        const auto& v = gltf["bufferViews"][a["bufferView"].get<int>()];
        return std::make_pair(bin + v["byteOffset"].get<size_t>(), a["count"].get<size_t>());
    };
    const auto& primitive = gltf["meshes"][0]["primitives"][0];
    const auto [p, count] = view(primitive["attributes"]["POSITION"].get<int>());
    for (size_t i = 0; i < count; ++i) {
        float v[3];
        std::memcpy(v, p + i * 12, 12);
        positions.push_back({v[0], v[1], -v[2]});
    }
    const auto [t, indices] = view(primitive["indices"].get<int>());
    for (size_t i = 0; i + 2 < indices; i += 3) {
        uint32_t tri[3];
        std::memcpy(tri, t + i * 4, 12);
        // Mirroring z turns each triangle round, so its last two corners trade places: 0, 1, 2
        // becomes 0, 2, 1. Results are appended, so both vectors must be empty on entry.
        triangles.insert(triangles.end(), {tri[0], tri[2], tri[1]});
    }
}

TEST(MapBake, SceneryModelsFaceOutward)
{
    const auto models = PropRecipe::Read(Recipe::Parse(props, "Props.recipe.json"));
    for (const auto& model : models) {
        // Each triangle's winding agrees with its normal: the engine culls the right side.
        const auto& mesh = model.mesh;
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const Vector3 a = mesh.vertices[mesh.triangles[i]].position,
                          b = mesh.vertices[mesh.triangles[i + 1]].position,
                          c = mesh.vertices[mesh.triangles[i + 2]].position;
            // Points to the side from which the corners turn as the engine expects; its length is
            // twice the triangle's area, so the first check also refuses slivers.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            EXPECT_GT(face.Magnitude(), 1e-6f) << model.name << ": triangle " << i / 3 << " has no area";
            EXPECT_GT(Vector3::Dot(face, mesh.vertices[mesh.triangles[i]].normal), 0)
                << model.name << ": triangle " << i / 3;
        }
        // What a loader reads back is the same model.
        std::vector<Vector3> positions;
        std::vector<uint32_t> triangles;
        ReadGlb(mesh.EncodeGlb(model.name.c_str()), positions, triangles);
        // Asserted first, because the loop below uses the same index for both lists.
        ASSERT_EQ(positions.size(), mesh.vertices.size());
        EXPECT_EQ(triangles, mesh.triangles) << model.name;
        for (size_t i = 0; i < positions.size(); ++i)
            EXPECT_EQ(positions[i], mesh.vertices[i].position);
    }
    Vector3 low, high;
    models.front().mesh.Extent(low, high);
    // The crown's centre at 24 plus its radius of 7 gives 31; the tolerance leaves room for its
    // lumps.
    EXPECT_NEAR(high.y, 31, 1.5f) << "the crown sits on the trunk";
}

TEST(MapBake, FarModelsAreCoarserAndGroundCoverCastsNoShadow)
{
    // A recipe of its own, because the shared props ask for no far model and no shadow setting.
    // Tree sets "far" and Tuft does not, so each serves as the other's counterexample.
    const auto models = PropRecipe::Read(Recipe::Parse(R"({"kind": "props", "models": [
        {"name": "Tree", "far": 0.5, "parts": [
            {"shape": "cylinder", "at": [0, 0, 0], "height": 20, "radius": 2, "sides": 8, "color": "#7a5436"},
            {"shape": "sphere", "at": [0, 24, 0], "radii": [8, 7, 8], "rings": 6, "color": "#4f9a3c"}]},
        {"name": "Tuft", "shadow": false, "parts": [
            {"shape": "cylinder", "at": [0, 0, 0], "height": 3, "radius": 0.4, "top": 0, "sides": 3, "color": "#5fa83e"}]}]})",
        "Props.recipe.json"));
    ASSERT_EQ(models.size(), 2u);
    const auto& tree = models[0];
    ASSERT_FALSE(tree.far.vertices.empty());
    // A strict limit: with 100 triangles near, the far model may have at most 49.
    EXPECT_LT(tree.far.triangles.size() * 2, tree.mesh.triangles.size());
    Vector3 low, high, farLow, farHigh;
    tree.mesh.Extent(low, high);
    tree.far.Extent(farLow, farHigh);
    EXPECT_NEAR(farHigh.y, high.y, 0.5f) << "a far tree stands as tall";
    EXPECT_NEAR(farHigh.x, high.x, 1.5f);
    EXPECT_TRUE(models[1].far.vertices.empty()) << "only a model that asks for one has a far model";

    // The flag travels in the material's extras; a model that casts a shadow writes none.
    auto extras = [](const std::vector<uint8_t>& glb) {
        uint32_t jsonLength = 0;
        std::memcpy(&jsonLength, glb.data() + 12, 4);
        const auto gltf = nlohmann::json::parse(glb.begin() + 20, glb.begin() + 20 + jsonLength);
        return gltf["materials"][0].value("extras", nlohmann::json::object());
    };
    // The default of true means that a missing flag fails here instead of passing unnoticed.
    EXPECT_EQ(extras(models[1].mesh.EncodeGlb("Tuft")).value("castShadows", true), false);
    EXPECT_FALSE(extras(tree.mesh.EncodeGlb("Tree")).contains("castShadows"));

    try {
        PropRecipe::Read(Recipe::Parse(
            R"({"kind": "props", "models": [{"name": "Bad", "far": 1.5, "parts": []}]})", "Props.recipe.json"));
        FAIL() << "a far share above 1 must be refused";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("models[0].far"), std::string::npos) << error.what();
    }
}

TEST(MapFiles, ReadBackWhatWasWrittenAndRefuseDamage)
{
    const MapBake bake = Build(Field(trees));
    const auto folder = std::filesystem::temp_directory_path() / "meadowpaw-map-files";
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the path is handed to a reader.
    auto write = [&](const char* name, std::vector<unsigned char> bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        return folder / name;
    };
    std::string error;
    Engine::HeightMap heights;
    ASSERT_TRUE(Engine::HeightMap::Read(write("a.height", bake.heights.Encode()), heights, error)) << error;
    EXPECT_EQ(heights.heights, bake.heights.heights);
    Engine::SceneryData scenery;
    ASSERT_TRUE(Engine::SceneryData::Read(write("a.scenery", bake.scenery.Encode()), scenery, error)) << error;
    // Compares the encoded forms, which covers every field that is written without naming each
    // one.
    EXPECT_EQ(scenery.Encode(), bake.scenery.Encode());

    auto cut = bake.heights.Encode();
    // Losing a single byte must be enough for a refusal, not only a file cut far short.
    cut.pop_back();
    EXPECT_FALSE(Engine::HeightMap::Read(write("cut.height", cut), heights, error));
    auto huge = bake.heights.Encode();
    huge[8] = 0xff; // a column count far past the largest grid
    huge[9] = 0xff;
    EXPECT_FALSE(Engine::HeightMap::Read(write("huge.height", huge), heights, error));
    auto wrongKind = bake.scenery;
    // Kind 99 is past the end of the kinds list. The file has its full length and layout, so only
    // a check of the values can refuse it, and the message must mention the kind.
    wrongKind.cells.front().push_back({99, {}, 0, 1});
    EXPECT_FALSE(Engine::SceneryData::Read(write("kind.scenery", wrongKind.Encode()), scenery, error));
    EXPECT_NE(error.find("kind"), std::string::npos);
    auto shortScenery = bake.scenery.Encode();
    shortScenery.resize(shortScenery.size() / 2);
    EXPECT_FALSE(Engine::SceneryData::Read(write("short.scenery", shortScenery), scenery, error));
    EXPECT_FALSE(Engine::SceneryData::Read(folder / "missing.scenery", scenery, error));
    std::filesystem::remove_all(folder);
}

// Moves both points to the nearest spot on the mesh within 20 units, then looks for a path between
// them. If either finds no spot the result is PathInvalid. Works on the mesh last given to
// NavMesh::SetData, so that call has to come first.
Engine::NavMeshPathStatus PathStatus(Vector3 from, Vector3 to)
{
    Engine::NavMeshHit start, end;
    if (!Engine::NavMesh::SamplePosition(from, start, 20, Engine::NavMesh::AllAreas)
        || !Engine::NavMesh::SamplePosition(to, end, 20, Engine::NavMesh::AllAreas))
        return Engine::NavMeshPathStatus::PathInvalid;
    Engine::NavMeshPath path;
    Engine::NavMesh::CalculatePath(start.position, end.position, Engine::NavMesh::AllAreas, path);
    return path.Status();
}

TEST(MapBake, TheMeadowsNavMeshJoinsTheFarmThePondAndTheFarFields)
{
    const std::filesystem::path world = std::filesystem::path(MEADOWPAW_ROOT) / "Assets/Models/World";
    const auto models = PropRecipe::Read(Recipe::Load(world / "Props.recipe.json"));
    const MapBake bake = MapBuilder::Build(Recipe::Load(world / "Meadow.recipe.json"), models);
    std::string error;
    // Takes the jumps along with the ground, so paths may use them. A failed bake gives a null
    // mesh and puts the reason in error.
    auto mesh = Engine::NavMeshBuilder::Bake(bake.navGeometry, bake.navSettings, bake.links, &error);
    ASSERT_TRUE(mesh) << error;
    // Hands the mesh over to the shared NavMesh, which the calls below query; the local pointer is
    // empty afterwards.
    Engine::NavMesh::SetData(std::move(mesh));
    EXPECT_GT(bake.links.size(), 10u);
    // Every jump starts and ends on the mesh, so creatures can take it.
    for (const auto& link : bake.links) {
        Engine::NavMeshHit hit;
        EXPECT_TRUE(Engine::NavMesh::SamplePosition(link.start, hit, 2, Engine::NavMesh::AllAreas))
            << "jump " << link.id << " from " << link.start.x << ", " << link.start.z;
        EXPECT_TRUE(Engine::NavMesh::SamplePosition(link.end, hit, 2, Engine::NavMesh::AllAreas))
            << "jump " << link.id << " to " << link.end.x << ", " << link.end.z;
    }
    // Starts one unit above the nearest height sample, so that the search for the mesh begins
    // close to the surface.
    auto ground = [&](float x, float z) { return Vector3(x, HeightAt(bake.heights, x, z) + 1, z); };
    const Vector3 farm = ground(505, 360);
    // PathComplete is asked for throughout, as a path that gets only part of the way would mean
    // the two places are cut off from each other.
    EXPECT_EQ(PathStatus(farm, ground(365, 640)), Engine::NavMeshPathStatus::PathComplete) << "the pond's shore";
    EXPECT_EQ(PathStatus(farm, ground(880, 470)), Engine::NavMeshPathStatus::PathComplete) << "the east fields";
    EXPECT_EQ(PathStatus(farm, ground(500, 130)), Engine::NavMeshPathStatus::PathComplete) << "the south road";
    EXPECT_EQ(PathStatus(farm, ground(800, 850)), Engine::NavMeshPathStatus::PathComplete) << "the glade";
    EXPECT_EQ(PathStatus(farm, ground(175, 575)), Engine::NavMeshPathStatus::PathComplete) << "the top of the slide";
    EXPECT_EQ(PathStatus(farm, ground(640, 600)), Engine::NavMeshPathStatus::PathComplete) << "the orchard";
    EXPECT_EQ(PathStatus(farm, ground(475, 330)), Engine::NavMeshPathStatus::PathComplete) << "the south garden";
    EXPECT_EQ(PathStatus(farm, ground(880, 760)), Engine::NavMeshPathStatus::PathComplete) << "the forest's ledge";
    // The pond's middle is water, not ground to walk on.
    Engine::NavMeshHit hit;
    // The search reaches 5 units, so this also asks that no walkable ground lies that close to the
    // pond's middle.
    EXPECT_FALSE(Engine::NavMesh::SamplePosition(ground(290, 640), hit, 5, Engine::NavMesh::AllAreas));
}

} // namespace
