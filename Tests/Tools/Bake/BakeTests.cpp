/*
 * Runs the cat recipe through the bake step by step: recipe text is read and checked, made into a
 * skinned model and motion clips, written as a glTF binary, and at last baked to files on disk.
 * The model, motion and glTF tests share one parsed recipe and one adult model, both const and
 * made on first use, so the tests may run in any order. The Baker tests work on files in temporary
 * folders of their own, those with a cat on a cut-down recipe. Many expected numbers and names
 * come from the real cat recipe, so an edit to that recipe can call for a change here.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "Engine/Rendering/Bitmap.h"
#include "Tests/Tools/Bake/GaitCheck.h"
#include "Tools/Bake/Animator.h"
#include "Tools/Bake/Baker.h"
#include "Tools/Bake/CreatureModel.h"
#include "Tools/Bake/GlbWriter.h"

namespace {

using namespace Bake;
using Engine::Vector3;
namespace fs = std::filesystem;

const fs::path catRecipe = fs::path(MEADOWPAW_ROOT) / "Assets/Models/Cat/Cat.recipe.json";

// Also reads baked files for byte comparison, hence the binary mode. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The cat recipe cut down to one coat and one age at a coarse grid, for tests that bake whole files.
nlohmann::json SmallCat()
{
    // The last two arguments let parsing throw on bad syntax and skip comments, which the recipe
    // files may hold. Comments do not survive into the returned JSON.
    nlohmann::json json = nlohmann::json::parse(ReadText(catRecipe), nullptr, true, true);
    json["coats"]["rows"] = nlohmann::json::array({json["coats"]["rows"][0]});
    // Row 0 and age 1 are the coat and age that the baked file names show as Simple and Kitten.
    json["ages"] = nlohmann::json::array({json["ages"][1]});
    json["grid"] = 0.09;
    json["triangles"] = 900;
    json["texture"] = 256;
    return json;
}

// Parsed once and kept until the program ends, so references into it stay valid. If loading
// throws, the statics stay unset and the next call tries again.
const CreatureRecipe& Cat()
{
    static const Recipe recipe = Recipe::Load(catRecipe);
    static const CreatureRecipe cat = CreatureRecipe::Read(recipe);
    return cat;
}

// Age 0 is the one named Adult. Callers get a reference to the one shared model, which spares each
// test a build of its own.
const Model& AdultCat()
{
    static const Model model = CreatureModel::Build(Cat(), Cat().coats[0], Cat().ages[0]);
    return model;
}

// One fault to plant and where it must be reported. The two strings use different notations: the
// pointer /shapes/2/radii is reported as shapes[2].radii.
struct BadRecipe {
    const char* change; ///< A JSON pointer into the cat recipe and the value put there.
    nlohmann::json value;
    const char* place;
};

TEST(Recipe, FaultsNameTheFileAndThePlace)
{
    // Faults in radii are placed by the shape's index, but an unknown bone is placed by the
    // shape's name: index 0 of the bob build's shapes comes back as shapes.tail.
    const BadRecipe cases[] = {
        {"/shapes/2/radii", "big", "shapes[2].radii"},
        {"/shapes/7/radii", nlohmann::json::array({0.3, 0.2}), "shapes[7].radii"},
        {"/bones/3/parent", "tail9", "bones[3].parent"},
        {"/coats/rows/1/base", "#12345", "coats.rows[1].base"},
        {"/coats/rows/4/build", "sphinx", "coats.rows[4].build"},
        {"/coats/rows/2/name", "../Alien", "coats.rows[2].name"},
        {"/builds/bob/shapes/0/bones", nlohmann::json::array({"tail9"}), "builds.bob.shapes.tail.bones"},
        {"/motion/clips/Sit/keys/1/1", "perch", "motion.clips.Sit.keys[1][1]"},
        {"/motion/gaits/Walk/duty", 1.5, "motion.gaits.Walk.duty"},
    };
    for (const BadRecipe& bad : cases) {
        // Parsed afresh for each case, so that one planted fault cannot leak into the next.
        nlohmann::json json = nlohmann::json::parse(ReadText(catRecipe), nullptr, true, true);
        json[nlohmann::json::json_pointer(bad.change)] = bad.value;
        try {
            // The clips are built inside the try as well, so a fault counts whether it is found
            // while reading the recipe or only while making the motion. The file name passed to
            // Parse is just a label for errors; nothing is read from it.
            const CreatureRecipe creature = CreatureRecipe::Read(Recipe::Parse(json.dump(), "Cat.recipe.json"));
            Animator(creature, creature.skeleton).Clips();
            ADD_FAILURE() << bad.change << " was accepted";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.File(), "Cat.recipe.json") << bad.change;
            EXPECT_EQ(error.Place(), bad.place) << error.what();
            // rfind with position 0 matches only at the start, so this checks that the message
            // begins with the file and then the place.
            EXPECT_EQ(std::string(error.what()).rfind("Cat.recipe.json: " + std::string(bad.place) + ": ", 0), 0u);
        }
    }
}

TEST(Recipe, SyntaxFaultsGiveLineAndColumn)
{
    try {
        Recipe::Parse("// a comment is fine\n{\n  \"name\": \"Cat\",\n  \"grid\": 0.045,,\n}\n", "Bad.recipe.json");
        FAIL() << "parsed";
    } catch (const RecipeError& error) {
        EXPECT_EQ(error.File(), "Bad.recipe.json");
        EXPECT_EQ(error.Place(), "line 4, column 17");
    }
}

TEST(CatModel, SkinIsClosedOutwardAndWithinBudget)
{
    const Model& model = AdultCat();
    EXPECT_LE(model.triangles, 3500);
    EXPECT_GE(model.triangles, 2880);
    const TriangleMesh& body = model.body;
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    // Counts directed edges: triangle 0, 1, 2 adds (0,1), (1,2) and (2,0). A neighbour wound the
    // same way runs along the shared edge backwards, as (1,0).
    for (size_t i = 0; i < body.indices.size(); i += 3)
        for (size_t k = 0; k < 3; ++k)
            ++edges[{body.indices[i + k], body.indices[i + (k + 1) % 3]}];
    int open = 0;
    // An edge is open unless its reverse occurs equally often, so both holes and flipped triangles
    // are found. The count() test comes first because operator[] would insert a missing reverse
    // into the map being walked.
    for (const auto& [edge, count] : edges)
        open += edges.count({edge.second, edge.first}) && edges[{edge.second, edge.first}] == count ? 0 : 1;
    EXPECT_EQ(open, 0);
    // Outward winding: the divergence theorem gives the volume a positive sign.
    float volume = 0;
    for (size_t i = 0; i < body.indices.size(); i += 3) {
        const Vector3 a = body.positions[body.indices[i]], b = body.positions[body.indices[i + 1]],
                      c = body.positions[body.indices[i + 2]];
        // Signed volume of the tetrahedron from the origin to the triangle. Corners at (1,0,0),
        // (0,1,0), (0,0,1) give 1/6; swapping two of them gives -1/6. The sum is the body's volume
        // only if the mesh is closed.
        volume += Vector3::Dot(a, Vector3::Cross(b, c)) / 6;
    }
    EXPECT_GT(volume, 5.0f);
    // Paws stand on the ground and the ears reach about four units up.
    float low = 1e9f, high = -1e9f;
    for (const Vector3& p : body.positions) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    EXPECT_NEAR(low, 0, 0.06f);
    EXPECT_NEAR(high, 4.05f, 0.2f);
}

TEST(CatModel, SkinWeightsSumToOneOverValidJoints)
{
    for (const Age& age : Cat().ages) {
        const Model& model = age.name == "Adult" ? AdultCat() : CreatureModel::Build(Cat(), Cat().coats[10], age);
        for (const ModelVertex& v : model.vertices) {
            float sum = 0;
            for (size_t k = 0; k < 4; ++k) {
                EXPECT_GE(v.weights[k], 0.0f);
                // Checked for all four slots, so even a slot of weight zero must name a real
                // joint.
                EXPECT_LT(v.joints[k], model.skeleton.joints.size());
                sum += v.weights[k];
            }
            // Stops the test at the first bad vertex instead of reporting thousands.
            ASSERT_NEAR(sum, 1.0f, 1e-5f);
        }
    }
}

TEST(CatModel, KittenSharesTheSkeletonOfItsAgeWithABiggerHead)
{
    const Age& kitten = Cat().ages[1];
    // Two coats of one age must give exactly equal rest positions, with no tolerance. The indices
    // used in these tests need at least twelve coat rows in the recipe.
    const Model a = CreatureModel::Build(Cat(), Cat().coats[7], kitten);
    const Model b = CreatureModel::Build(Cat(), Cat().coats[11], kitten);
    ASSERT_EQ(a.skeleton.joints.size(), b.skeleton.joints.size());
    for (size_t j = 0; j < a.skeleton.joints.size(); ++j)
        EXPECT_TRUE(a.skeleton.joints[j].rest.ExactlyEquals(b.skeleton.joints[j].rest));
    const Skeleton& adult = AdultCat().skeleton;
    // Head size over leg length, so the overall size of the animal cancels out. If the adult gave
    // 0.5, the kitten would have to exceed 0.75.
    auto ratio = [&](const Skeleton& s) {
        const Vector3 head
            = s.joints[static_cast<size_t>(s.Find("earR"))].rest - s.joints[static_cast<size_t>(s.Find("head"))].rest;
        const Vector3 leg = s.joints[static_cast<size_t>(s.Find("frontUpperR"))].rest
            - s.joints[static_cast<size_t>(s.Find("frontPawR"))].rest;
        return head.Magnitude() / leg.Magnitude();
    };
    EXPECT_GT(ratio(a.skeleton), ratio(adult) * 1.5f);
}

TEST(CatMotion, PlantedPawsDoNotSlide)
{
    for (const Age& age : Cat().ages) {
        // Takes the skeleton alone, as the gait check needs no mesh.
        const Skeleton skeleton = CreatureModel::AgeSkeleton(Cat(), age);
        const Animator animator(Cat(), skeleton);
        const std::vector<Clip> clips = animator.Clips();
        const RecipeNode gaits = Cat().Motion()["gaits"];
        for (const char* name : {"Walk", "Creep", "BackUp"}) {
            const auto clip = std::find_if(clips.begin(), clips.end(), [&](const Clip& c) { return c.name == name; });
            ASSERT_NE(clip, clips.end());
            EXPECT_TRUE(clip->loop);
            // Duty and phase come from the recipe, so the check follows a retimed gait without an
            // edit here.
            const float duty = gaits[name]["duty"].Number();
            for (const Leg& leg : animator.Legs()) {
                const float phase = gaits[name]["phases"][leg.name].Number();
                // The allowed slide grows with the height of the first joint: 0.03 at a height of
                // 1.75, 0.015 at half that.
                EXPECT_LT(WorstSlide(*clip, skeleton, leg.chain.back(), duty, phase),
                    0.03f * skeleton.joints[0].rest.y / 1.75f)
                    << age.name << " " << name << " " << leg.name;
            }
        }
    }
}

TEST(CatMotion, LoopsCloseAndPawsStayAboveGround)
{
    const Skeleton& skeleton = AdultCat().skeleton;
    for (const Clip& clip : Animator(Cat(), skeleton).Clips()) {
        if (clip.loop) {
            // The last frame must repeat the first, or the loop would jump. Solved positions are
            // compared, so small errors that add up along a chain of joints count too.
            const PoseWorld first = skeleton.Solve(clip.frames.front()), last = skeleton.Solve(clip.frames.back());
            for (size_t j = 0; j < skeleton.joints.size(); ++j)
                EXPECT_LT(Vector3::Distance(first.position[j], last.position[j]), 1e-3f) << clip.name << " " << j;
        }
        for (const Pose& pose : clip.frames) {
            const PoseWorld world = skeleton.Solve(pose);
            // Applies to every clip, looping or not. The height is that of the joint at the leg's
            // end, not of the skin around it.
            for (const Leg& leg : Cat().legs)
                EXPECT_GT(world.position[static_cast<size_t>(leg.chain.back())].y, 0.1f) << clip.name;
        }
    }
}

TEST(Glb, LoadsAsStandardGltfWithSkinClipsAndMirroredZ)
{
    const Model& model = AdultCat();
    const std::vector<Clip> clips = Animator(Cat(), model.skeleton).Clips();
    const std::vector<uint8_t> bytes = GlbWriter::Write(model, clips);
    tinygltf::TinyGLTF loader;
    tinygltf::Model gltf;
    std::string error, warning;
    ASSERT_TRUE(loader.LoadBinaryFromMemory(&gltf, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size())))
        << error;
    ASSERT_EQ(gltf.skins.size(), 1u);
    EXPECT_EQ(gltf.skins[0].joints.size(), model.skeleton.joints.size());
    const tinygltf::Accessor& ibm = gltf.accessors[static_cast<size_t>(gltf.skins[0].inverseBindMatrices)];
    EXPECT_EQ(ibm.count, model.skeleton.joints.size());
    ASSERT_EQ(gltf.animations.size(), clips.size());
    for (size_t i = 0; i < clips.size(); ++i)
        EXPECT_EQ(gltf.animations[i].name, clips[i].name);
    ASSERT_EQ(gltf.materials.size(), 2u);
    EXPECT_EQ(gltf.materials[0].name, "Male");
    EXPECT_EQ(gltf.materials[1].name, "Female");
    const tinygltf::Primitive& primitive = gltf.meshes[0].primitives[0];
    const tinygltf::Accessor& positions = gltf.accessors[static_cast<size_t>(primitive.attributes.at("POSITION"))];
    EXPECT_EQ(positions.count, model.vertices.size());
    // The nose points +z in the engine, so -z in the file.
    float front = -1e9f;
    for (const ModelVertex& v : model.vertices)
        front = std::max(front, v.position.z);
    // Mirroring turns the greatest z into the least: a nose at 1.5 must give a minimum of -1.5.
    EXPECT_NEAR(positions.minValues[2], -front, 1e-4f);
    // The sexes wear the coat each in a texture of its own.
    ASSERT_EQ(gltf.images.size(), 2u);
    EXPECT_EQ(gltf.images[0].width, Cat().textureSize);
    EXPECT_NE(gltf.materials[0].pbrMetallicRoughness.baseColorTexture.index,
        gltf.materials[1].pbrMetallicRoughness.baseColorTexture.index);
    // Every vertex the file holds is used, and most are shared by two triangles.
    const tinygltf::Accessor& indices = gltf.accessors[static_cast<size_t>(primitive.indices)];
    EXPECT_EQ(indices.count, static_cast<size_t>(model.triangles) * 3);
    // Says in whole numbers that vertices stay below three quarters of the corners. With 2700
    // corners, 2024 vertices pass (8096 < 8100) and 2025 do not.
    EXPECT_LT(positions.count * 4, indices.count * 3) << "fewer than a quarter of the corners are shared";
}

TEST(Baker, BakesTheSameBytesAgainAndSkipsWhatIsUpToDate)
{
    const fs::path root = fs::temp_directory_path() / ("bake-test-" + std::to_string(::getpid()));
    // Clears what an earlier run may have left, since a failed ASSERT returns before the clean-up
    // at the end.
    fs::remove_all(root);
    fs::create_directories(root / "assets/Models/Cat");
    // The unnamed stream is closed at the end of the statement, so the whole file is on disk
    // before the baker reads it.
    std::ofstream(root / "assets/Models/Cat/Cat.recipe.json") << "// fixture\n" << SmallCat().dump(2);

    const Baker baker(root / "assets", root / "out", {});
    BakeResult first = baker.Run(3, false);
    // The message after an ASSERT is evaluated only on failure, so front() is not called on an
    // empty list.
    ASSERT_TRUE(first.errors.empty()) << first.errors.front();
    EXPECT_EQ(first.baked, 2);
    const fs::path glb = root / "out/Models/Cat/Cat.Simple.Kitten.glb";
    const fs::path sheet = root / "out/Sheets/Cat/Cat.Simple.Kitten.png";
    const std::string glbBytes = ReadText(glb), sheetBytes = ReadText(sheet);
    // A missing file reads as an empty string, and two empty strings would pass the comparison
    // below.
    ASSERT_FALSE(glbBytes.empty());

    const BakeResult second = baker.Run(3, false);
    EXPECT_EQ(second.baked, 0);
    EXPECT_EQ(second.skipped, 2);

    // Forced, so everything is baked although up to date, and with a different first argument,
    // which must not alter the bytes.
    const BakeResult forced = baker.Run(1, true);
    EXPECT_EQ(forced.baked, 2);
    EXPECT_EQ(ReadText(glb), glbBytes);
    EXPECT_EQ(ReadText(sheet), sheetBytes);

    // A newer recipe makes its outputs stale.
    fs::last_write_time(
        root / "assets/Models/Cat/Cat.recipe.json", fs::file_time_type::clock::now() + std::chrono::seconds(30));
    // The recipe's time was set 30 seconds ahead, which makes it newer than the outputs however
    // coarse the file system's clock is.
    EXPECT_EQ(baker.Run(2, false).baked, 2);
    fs::remove_all(root);
}

TEST(Baker, TheProgramsStampChangesOnlyWithItsContent)
{
    const fs::path root = fs::temp_directory_path() / ("bake-stamp-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path program = root / "bake";
    std::ofstream(program) << "the first program";

    const fs::path stamp = ProgramStamp(program);
    ASSERT_EQ(stamp, root / "bake.stamp");
    const std::string firstContent = ReadText(stamp);
    const auto firstTime = fs::file_time_type::clock::now() - std::chrono::seconds(60);
    // Moved a minute back so that a rewritten stamp would show a clearly different time.
    fs::last_write_time(stamp, firstTime);

    // The same program linked again: the stamp is left alone, so nothing is baked again.
    std::ofstream(program) << "the first program";
    EXPECT_EQ(ProgramStamp(program), stamp);
    EXPECT_EQ(fs::last_write_time(stamp), firstTime);

    // Another program: a new stamp, newer than every asset baked before it.
    std::ofstream(program) << "the second program";
    EXPECT_EQ(ProgramStamp(program), stamp);
    EXPECT_NE(ReadText(stamp), firstContent);
    EXPECT_GT(fs::last_write_time(stamp), firstTime);

    // Without a program to read there is nothing to stand for.
    EXPECT_EQ(ProgramStamp(root / "missing"), root / "missing");
    fs::remove_all(root);
}

TEST(Baker, IconsHaveTransparentCornersAnOutlineAndNameAWrongClip)
{
    const fs::path root = fs::temp_directory_path() / ("bake-icons-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets/Models/Cat");
    fs::create_directories(root / "assets/Sprites");
    std::ofstream(root / "assets/Models/Cat/Cat.recipe.json") << SmallCat().dump(2);
    // nlohmann makes an object of a brace list whose items are all pairs led by a string, and an
    // array of other lists; the extra braces keep icons and shapes arrays. Shape coordinates are
    // fractions of the picture's size.
    nlohmann::json icons = {{"kind", "icons"}, {"folder", "Icons"}, {"size", 64}, {"outline", "#000000"},
        {"icons",
            {{{"name", "Kitten"}, {"model", "Models/Cat/Cat.recipe.json"}, {"clip", "Sit"},
                 {"shapes", {{{"circle", {0.85, 0.85, 0.1}}, {"color", "#ff0000"}}}}},
                {{"name", "Drop"},
                    {"shapes", {{{"polygon", {{0.2, 0.2}, {0.8, 0.2}, {0.5, 0.8}}}, {"color", "#0000ff"}}}}}}}};
    std::ofstream(root / "assets/Sprites/Icons.recipe.json") << icons.dump(2);
    const BakeResult result = Baker(root / "assets", root / "out", {}).Run(2, false);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();

    // Uses EXPECT because ASSERT cannot return from a function that gives a value. The sizes are
    // therefore asserted by the caller before any pixel is indexed.
    const auto pixels = [&](const char* name) {
        Engine::Bitmap picture;
        std::string error;
        EXPECT_TRUE(picture.Load((root / "out/Sprites/Icons" / name).string(), error)) << error;
        EXPECT_EQ(picture.Width(), 64);
        EXPECT_EQ(picture.Height(), 64);
        return picture.Pixels();
    };
    // Four bytes a pixel, row by row: red, green, blue, alpha. Pixel (54, 54) starts at byte (54 *
    // 64 + 54) * 4 = 14040.
    const auto at = [](const std::vector<unsigned char>& p, int x, int y) { return &p[(y * 64 + x) * 4]; };
    const std::vector<unsigned char> kitten = pixels("Kitten.png"), drop = pixels("Drop.png");
    ASSERT_EQ(kitten.size(), 64u * 64 * 4);
    ASSERT_EQ(drop.size(), 64u * 64 * 4);
    // The corners are clear, the model fills the middle, and the badge sits over it, bottom right.
    EXPECT_EQ(at(kitten, 0, 0)[3], 0);
    EXPECT_EQ(at(kitten, 63, 0)[3], 0);
    EXPECT_EQ(at(kitten, 32, 32)[3], 255);
    // The badge's centre is at 0.85 * 64 = 54.4, with a radius of 6.4 pixels, so this pixel lies
    // well inside the red.
    EXPECT_GT(at(kitten, 54, 54)[0], 200);
    EXPECT_LT(at(kitten, 54, 54)[2], 60);
    // The drawing keeps its colour inside and is ringed with the outline colour just outside.
    EXPECT_EQ(at(drop, 32, 25)[2], 255);
    EXPECT_EQ(at(drop, 32, 25)[3], 255);
    // The triangle starts at 0.2 * 64 = 12.8, so row 12 falls on the black outline, while row 4 is
    // beyond it and clear.
    EXPECT_LT(at(drop, 32, 12)[2], 40);
    EXPECT_GT(at(drop, 32, 12)[3], 200);
    EXPECT_EQ(at(drop, 32, 4)[3], 0);

    icons["icons"][0]["clip"] = "Dance";
    std::ofstream(root / "assets/Sprites/Icons.recipe.json") << icons.dump(2);
    const BakeResult wrong = Baker(root / "assets", root / "out", {}).Run(1, false);
    // A wrong clip is returned as an error in the result, not thrown, and must be the only one.
    ASSERT_EQ(wrong.errors.size(), 1u);
    // Searches within the message, so a folder may stand before the file name.
    EXPECT_NE(
        wrong.errors[0].find("Icons.recipe.json: icons[0].clip: the model has no clip \"Dance\""), std::string::npos)
        << wrong.errors[0];
    fs::remove_all(root);
}

TEST(Baker, ReportsABadRecipeWithItsFile)
{
    const fs::path root = fs::temp_directory_path() / ("bake-bad-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets/Models/Cat");
    nlohmann::json json = SmallCat();
    // Shape 0 is the one named body, and the report uses that name in place of the index.
    json["shapes"][0]["bones"] = nlohmann::json::array({"spine"});
    std::ofstream(root / "assets/Models/Cat/Cat.recipe.json") << json.dump(2);
    const BakeResult result = Baker(root / "assets", root / "out", {}).Run(1, false);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("Cat.recipe.json: shapes.body.bones: unknown bone \"spine\""), std::string::npos)
        << result.errors[0];
    fs::remove_all(root);
}

} // namespace
