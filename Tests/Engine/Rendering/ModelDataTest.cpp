/*
 * Writes small binary glTF files to the temp folder with tinygltf and reads them back through
 * ModelData, ModelLibrary and ReadGltfFile. WriteFixture makes the one good model, which three of
 * the tests load, copy or extend, so their expected numbers come from it. Two tests also write a
 * text file posing as a model to see how failures are reported. The library test works on static
 * state: it swaps the library's root for its own folder and puts the old one back at the end.
 */
#include <gtest/gtest.h>

#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>

#include "Engine/Core/Error.h"
#include "Engine/Rendering/GltfFile.h"
#include "Engine/Rendering/ModelData.h"
#include "Engine/Rendering/ModelLibrary.h"

using namespace Engine;

namespace {

/// Appends raw floats or ints to the single buffer and adds a view and accessor for them.
template<typename T>
int AddAccessor(tinygltf::Model& model, const std::vector<T>& values, int componentType, int type, std::size_t count)
{
    // Buffer 0 must exist before the first call, which is why WriteFixture resizes the buffer list
    // first.
    tinygltf::Buffer& buffer = model.buffers[0];
    // Taken before the resize, so the new bytes start where the old ones ended. Nothing is padded
    // here; callers must pass data whose size keeps the next accessor aligned.
    const std::size_t offset = buffer.data.size();
    buffer.data.resize(offset + values.size() * sizeof(T));
    std::memcpy(buffer.data.data() + offset, values.data(), values.size() * sizeof(T));
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    // The length covers all the values passed, while the accessor's count says how many elements
    // are read, so trailing padding values are allowed.
    view.byteLength = values.size() * sizeof(T);
    model.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    // glTF requires min and max on POSITION accessors. The check sees only the type, so normals
    // get them too.
    if (type == TINYGLTF_TYPE_VEC3 && componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
        accessor.minValues = {-10, -10, -10};
        accessor.maxValues = {10, 10, 10};
    }
    model.accessors.push_back(accessor);
    // The index of the accessor just added, which is how primitives and skins refer to it.
    return static_cast<int>(model.accessors.size()) - 1;
}

/// A one-triangle skinned model written the way the bake tool writes one that faces +z: right-handed,
/// with z negated, so in the file the triangle faces -z. A root node moved and turned, a bone under it.
std::string WriteFixture()
{
    tinygltf::Model model;
    model.buffers.resize(1);
    const int positions = AddAccessor(
        model, std::vector<float> {0, 0, 0, 1, 0, 0, 0, 1, 0}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 3);
    // The normals point to -z, the same way as the counterclockwise front of the triangle 0, 2, 1,
    // as glTF winds its fronts.
    const int normals = AddAccessor(
        model, std::vector<float> {0, 0, -1, 0, 0, -1, 0, 0, -1}, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 3);
    // Joint numbers index the skin's joint list, not the model's nodes, so 0 here means the first
    // joint, which is node 1.
    const int joints = AddAccessor(model, std::vector<std::uint16_t> {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, 3);
    const int weights = AddAccessor(model, std::vector<float> {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
        TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 3);
    // Four values with a count of three: the last 0 is padding. The indices start at byte 144 and
    // take 8 bytes, so the float matrix after them starts at 152, a multiple of 4; with three
    // values it would start at 150.
    const int indices = AddAccessor(model, std::vector<std::uint16_t> {0, 2, 1, 0},
        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, 3);
    // The bone sits at z = 2: its inverse bind matrix moves back by -2 in z.
    const int bind = AddAccessor(model, std::vector<float> {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -2, 1},
        TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 1);

    tinygltf::Primitive primitive;
    primitive.attributes = {{"POSITION", positions}, {"NORMAL", normals}, {"JOINTS_0", joints}, {"WEIGHTS_0", weights}};
    primitive.indices = indices;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh mesh;
    mesh.name = "leaf";
    mesh.primitives.push_back(primitive);
    model.meshes.push_back(mesh);

    tinygltf::Node root, bone;
    root.name = "root";
    root.translation = {1, 2, 3};
    // glTF stores a quaternion as x, y, z, w, built from half the angle: 0.3 here, the same 0.3
    // the mirroring test uses for its expected root matrix.
    root.rotation = {0, std::sin(0.5 * 0.6), 0, std::cos(0.5 * 0.6)}; // 0.6 rad about y
    root.mesh = 0;
    root.skin = 0;
    root.children = {1};
    bone.name = "bone";
    bone.translation = {0, 0, 2};
    // The order fixes the node numbers, root 0 and bone 1, which the children, joints and scene
    // lists rely on.
    model.nodes = {root, bone};
    tinygltf::Skin skin;
    skin.name = "rig";
    skin.joints = {1};
    skin.inverseBindMatrices = bind;
    model.skins.push_back(skin);
    tinygltf::Scene scene;
    scene.nodes = {0};
    model.scenes.push_back(scene);
    model.defaultScene = 0;
    model.asset.version = "2.0";

    // The name is fixed, so each call writes over the file of the call before.
    const std::string path = (std::filesystem::temp_directory_path() / "meadowpaw_model_fixture.glb").string();
    tinygltf::TinyGLTF writer;
    // The flags embed images and buffers, turn off pretty printing and choose the binary form.
    // EXPECT is used because ASSERT can't return from a function that gives back a string.
    EXPECT_TRUE(writer.WriteGltfSceneToFile(&model, path, true, true, false, true));
    return path;
}

void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

} // namespace

TEST(ModelData, MirrorsIntoTheEngineFrameAndKeepsFronts)
{
    ModelData model;
    std::string error;
    ASSERT_TRUE(model.Load(WriteFixture(), error)) << error;
    ASSERT_EQ(model.meshes.size(), 1u);
    ASSERT_EQ(model.meshes[0].parts.size(), 1u);
    const MeshRef& mesh = model.meshes[0].parts[0].mesh;
    ExpectNear(mesh->Positions()[1], {1, 0, 0});
    ExpectNear(mesh->Normals()[0], {0, 0, 1});
    // The file's front faced -z; with z negated and corners swapped, the clockwise front faces +z.
    auto recomputed = Mesh::Create();
    // Only positions and triangles are copied, so this normal depends on the winding alone. The
    // normals stored in the file would look right even if the corners had not been swapped.
    recomputed->SetPositions(mesh->Positions());
    ASSERT_TRUE(recomputed->SetTriangles(mesh->Triangles()));
    recomputed->RecalculateNormals();
    ExpectNear(recomputed->Normals()[0], {0, 0, 1});

    // Node matrices are the file's with z negated on both sides: M' = S M S.
    const int bone = model.FindNode("bone");
    ASSERT_EQ(bone, 1);
    EXPECT_EQ(model.nodes[bone].parent, 0);
    const Matrix4x4 fileRoot = Matrix4x4::TRS({1, 2, 3}, {0, std::sin(0.3f), 0, std::cos(0.3f)}, Vector3::One());
    const Matrix4x4 fileBone = fileRoot * Matrix4x4::Translate({0, 0, 2});
    // No coordinate is zero, so a wrong sign on any axis shows. Since S undoes itself, M' applied
    // to the mirrored point must equal the mirror of M applied to the point.
    const Vector3 point {0.5f, -1, 2};
    ExpectNear(model.NodeToModel(bone).MultiplyPoint3x4(ModelData::MirrorZ(point)),
        ModelData::MirrorZ(fileBone.MultiplyPoint3x4(point)));

    // The skin's bind pose came across, mirrored, and the mesh is skinned by it.
    ASSERT_EQ(model.skins.size(), 1u);
    EXPECT_EQ(model.skins[0].joints, std::vector<int> {1});
    ASSERT_TRUE(mesh->Skinned());
    // The file's -2 in z becomes +2, because mirroring on both sides flips the z translation.
    ExpectNear(mesh->BindPoses()[0].GetPosition(), {0, 0, 2});
}

TEST(ModelData, UnreadableFilesSayWhy)
{
    const std::string path = (std::filesystem::temp_directory_path() / "meadowpaw_not_a_model.glb").string();
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // The text starts with the four letters that open a binary glTF file, so a check of those
        // alone would not turn it away.
        std::fputs("glTF but not really", file);
        // Closing flushes the text to disk before Load opens the same path.
        std::fclose(file);
    }
    for (const std::string& bad : {path, std::string("/nonexistent/cat.glb")}) {
        ModelData model;
        std::string error;
        EXPECT_FALSE(model.Load(bad, error));
        // The message must name the file, whether it is malformed or absent.
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

TEST(ModelLibrary, ModelsReadAheadAreTheOnesGetGives)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "meadowpaw_model_library";
    std::filesystem::create_directories(folder / "Models");
    // Overwriting lets the test run again when a stopped run has left its folder behind.
    std::filesystem::copy_file(
        WriteFixture(), folder / "Models/Leaf.glb", std::filesystem::copy_options::overwrite_existing);
    {
        std::FILE* file = std::fopen((folder / "Models/Broken.glb").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("glTF but not really", file);
        std::fclose(file);
    }
    // The root is shared by the whole process, so it is kept here to be restored for later tests.
    const std::string oldRoot = ModelLibrary::Root();
    ModelLibrary::SetRoot(folder.string());

    ModelLibrary::Preload("Models/Leaf.glb");
    ModelLibrary::Preload("Models/Leaf.glb"); // twice is once
    // The next three can't be loaded, yet Preload must not throw for them; a throw here would fail
    // the test.
    ModelLibrary::Preload("Models/Broken.glb");
    ModelLibrary::Preload("Models/Missing.glb");
    ModelLibrary::Preload("../outside.glb");
    const std::shared_ptr<const ModelData> leaf = ModelLibrary::Get("Models/Leaf.glb");
    ASSERT_TRUE(leaf);
    // Compares pointers, not contents: both calls must hand out the same loaded object.
    EXPECT_EQ(leaf, ModelLibrary::Get("Models/Leaf.glb"));
    ASSERT_EQ(leaf->meshes.size(), 1u);
    EXPECT_EQ(leaf->meshes[0].parts.front().mesh->TriangleCount(), 1u);
    ModelLibrary::Preload("Models/Leaf.glb"); // already read: nothing to do
    EXPECT_EQ(leaf, ModelLibrary::Get("Models/Leaf.glb"));

    // Faults come out of Get, as they would without reading ahead, and are not remembered.
    for (const std::string path : {"Models/Broken.glb", "Models/Missing.glb", "../outside.glb"}) {
        // A try block rather than EXPECT_THROW, because the message has to be looked at for the
        // path.
        try {
            ModelLibrary::Get(path);
            ADD_FAILURE() << path << " was read";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
        // A second Get must throw again, not return an empty model kept from the first failure.
        EXPECT_THROW(ModelLibrary::Get(path), Error);
    }

    // Forgetting drops what is still to be read and waits for a read under way.
    ModelLibrary::Preload("Models/Leaf.glb");
    // Clearing comes before the root changes and the folder goes, so no read ahead is still using
    // either.
    ModelLibrary::Clear();
    ModelLibrary::SetRoot(oldRoot);
    std::filesystem::remove_all(folder);
}

TEST(ModelData, ReadingWithoutPicturesLeavesTheirPixelsUndecoded)
{
    // The fixture with a picture: a 2x2 PNG held in the file's buffer.
    tinygltf::Model model;
    tinygltf::TinyGLTF reader;
    std::string error, warning;
    ASSERT_TRUE(reader.LoadBinaryFromFile(&model, &error, &warning, WriteFixture())) << error;
    tinygltf::Image image;
    image.width = image.height = 2;
    image.component = 4;
    image.bits = 8;
    image.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    // 2 x 2 pixels with 4 channels of one byte make 16 bytes.
    image.image.assign(16, 200);
    image.mimeType = "image/png";
    model.images.push_back(image);
    tinygltf::Texture texture;
    // The fixture has no pictures of its own, so the one just added is image 0.
    texture.source = 0;
    model.textures.push_back(texture);
    const std::string path = (std::filesystem::temp_directory_path() / "meadowpaw_pictured_fixture.glb").string();
    ASSERT_TRUE(reader.WriteGltfSceneToFile(&model, path, true, true, false, true));

    tinygltf::Model decoded, skipped;
    ASSERT_TRUE(ReadGltfFile(path, decoded, error)) << error;
    // The last argument turns off picture decoding; the call before relies on its default, which
    // decodes.
    ASSERT_TRUE(ReadGltfFile(path, skipped, error, false)) << error;
    ASSERT_EQ(decoded.images.size(), 1u);
    // The image entry stays in the list without pixels, so texture sources still point at the
    // right index.
    ASSERT_EQ(skipped.images.size(), 1u);
    EXPECT_EQ(decoded.images[0].image.size(), 16u);
    EXPECT_TRUE(skipped.images[0].image.empty());
    EXPECT_EQ(skipped.meshes.size(), decoded.meshes.size());
    EXPECT_EQ(skipped.skins.size(), decoded.skins.size());
}
