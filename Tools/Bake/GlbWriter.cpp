/*
 * Turns a built model, its skeleton and its clips into the bytes of one binary glTF. A single
 * Document gathers the JSON tree and the binary data: geometry, pictures, skin and animation keys
 * are each appended as a view, and the index that comes back is what the JSON refers to. Write
 * runs the mesh, skeleton and clip writers over that Document in turn, and Finish then closes the
 * buffer and hands both halves to Pack. The clip writer counts on the node numbering the skeleton
 * writer lays down, with joint j at node 2 + j.
 */
#include "Tools/Bake/GlbWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "Engine/Math/Matrix4x4.h"

namespace Bake {

using Engine::Quaternion;
using Engine::Vector3;
using nlohmann::json;

// Both arguments are taken by value, so the padding never reaches the caller's copies. The JSON is
// padded with spaces, which a parser skips, and the buffer with zeros.
std::vector<uint8_t> GlbWriter::Pack(std::string text, std::vector<uint8_t> bin)
{
    while (text.size() % 4 != 0)
        text.push_back(' ');
    while (bin.size() % 4 != 0)
        bin.push_back(0);
    std::vector<uint8_t> out;
    // Writes the low byte first whatever the host's byte order, as the container demands:
    // 0x46546C67 goes out as 67 6C 54 46, the letters "glTF".
    auto word = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    word(0x46546C67); // "glTF"
    word(2);
    // The total counts the 12-byte header and an 8-byte head for each chunk. Text of 5 bytes and a
    // buffer of 6 are both padded to 8, giving 12 + 8 + 8 + 8 + 8 = 44.
    word(static_cast<uint32_t>(12 + 8 + text.size() + 8 + bin.size()));
    word(static_cast<uint32_t>(text.size()));
    word(0x4E4F534A); // "JSON"
    out.insert(out.end(), text.begin(), text.end());
    word(static_cast<uint32_t>(bin.size()));
    word(0x004E4942); // "BIN\0"
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

namespace {

// These are glTF's own codes for component types; Accessor also picks the scalar size from them.
constexpr int floatType = 5126;
constexpr int unsignedByte = 5121;
constexpr int unsignedShort = 5123;
constexpr int unsignedInt = 5125;

Vector3 Mirror(Vector3 v) { return {v.x, v.y, -v.z}; }
// Negating z leaves a turn about z as it was, since that turn lies in the xy plane, but reverses
// turns about x and y. Hence x and y change sign here and not z.
Quaternion Mirror(Quaternion q) { return {-q.x, -q.y, q.z, q.w}; }

/// Collects the binary chunk and the views and accessors that describe it.
class Document {
public:
    json gltf = json::object();
    std::vector<uint8_t> bin;

    Document()
    {
        gltf["bufferViews"] = json::array();
        gltf["accessors"] = json::array();
    }

    // Appends raw bytes and returns the index of the view describing them. A target of 0 means the
    // bytes are neither vertices nor indices, and the key is left out.
    int View(const void* data, size_t size, int target)
    {
        // Pad before the offset is recorded: glTF wants data aligned to its component size, which
        // is 4 bytes at most here. With 10 bytes held, the next view starts at 12.
        while (bin.size() % 4 != 0)
            bin.push_back(0);
        json view = {{"buffer", 0}, {"byteOffset", bin.size()}, {"byteLength", size}};
        if (target != 0)
            view["target"] = target;
        const auto* bytes = static_cast<const uint8_t*>(data);
        bin.insert(bin.end(), bytes, bytes + size);
        gltf["bufferViews"].push_back(view);
        return static_cast<int>(gltf["bufferViews"].size()) - 1;
    }

    template<class T>
    int Accessor(const std::vector<T>& values, int components, int componentType, const char* type, int target,
        bool bounds = false)
    {
        const int view = View(values.data(), values.size() * sizeof(T), target);
        const size_t scalarSize = componentType == floatType || componentType == unsignedInt ? 4
            : componentType == unsignedShort                                                 ? 2
                                                                                             : 1;
        // The vectors are flat runs of scalars, so the element count comes from the bytes: 12
        // floats as VEC3 are 48 / (4 * 3) = 4 elements.
        const size_t count = values.size() * sizeof(T) / (scalarSize * static_cast<size_t>(components));
        json accessor = {{"bufferView", view}, {"componentType", componentType}, {"count", count}, {"type", type}};
        // Bounds read the values as floats, so ask for them only with floatType. glTF requires
        // them for positions and for animation times.
        if (bounds) {
            const auto* f = reinterpret_cast<const float*>(values.data());
            std::vector<float> low(static_cast<size_t>(components), 1e30f),
                high(static_cast<size_t>(components), -1e30f);
            for (size_t i = 0; i < count; ++i)
                for (size_t c = 0; c < static_cast<size_t>(components); ++c) {
                    low[c] = std::min(low[c], f[i * static_cast<size_t>(components) + c]);
                    high[c] = std::max(high[c], f[i * static_cast<size_t>(components) + c]);
                }
            accessor["min"] = low;
            accessor["max"] = high;
        }
        gltf["accessors"].push_back(accessor);
        return static_cast<int>(gltf["accessors"].size()) - 1;
    }

    std::vector<uint8_t> Finish()
    {
        // Call this last, as the length covers only what has been appended so far. It is the
        // unpadded length; glTF allows the binary chunk to run up to three bytes longer.
        gltf["buffers"] = json::array({{{"byteLength", bin.size()}}});
        return GlbWriter::Pack(gltf.dump(), bin);
    }
};

// The geometry comes from the model alone and the coats add only materials, so every coat must
// share the model's shape and texture layout.
void WriteMesh(Document& doc, const Model& model, const std::vector<const Model*>& coats)
{
    std::vector<float> positions, normals;
    // Texture places and weights are stored as 16-bit fractions: a hundredth of a texel, and far
    // finer than any bend can show, at half the size.
    std::vector<uint16_t> uvs, weights;
    std::vector<uint8_t> joints;
    // Clamping first keeps the result within 16 bits; a coordinate outside 0 to 1 lands on the
    // picture's edge.
    auto fraction = [](float v) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
    for (const ModelVertex& v : model.vertices) {
        const Vector3 p = Mirror(v.position), n = Mirror(v.normal);
        positions.insert(positions.end(), {p.x, p.y, p.z});
        normals.insert(normals.end(), {n.x, n.y, n.z});
        uvs.insert(uvs.end(), {fraction(v.uv.x), fraction(v.uv.y)});
        joints.insert(joints.end(), v.joints.begin(), v.joints.end());
        std::array<uint16_t, 4> w {};
        int sum = 0;
        for (size_t k = 0; k < 4; ++k)
            sum += w[k] = fraction(v.weights[k]);
        // Rounding must not break the sum of one: the largest weight takes up the difference.
        const auto largest = static_cast<size_t>(std::max_element(w.begin(), w.end()) - w.begin());
        // Weights of 0.5 and 0.5 round to 32768 each, 65536 together, so the first drops to 32767.
        // A vertex whose weights are all zero ends up wholly on its first joint.
        w[largest] = static_cast<uint16_t>(w[largest] + 65535 - sum);
        weights.insert(weights.end(), w.begin(), w.end());
    }
    std::vector<uint32_t> indices;
    // Triangle 0, 1, 2 is written as 0, 2, 1.
    for (size_t i = 0; i + 2 < model.indices.size(); i += 3) // mirroring turns the winding round
        indices.insert(indices.end(), {model.indices[i], model.indices[i + 2], model.indices[i + 1]});
    const int uvAccessor = doc.Accessor(uvs, 2, unsignedShort, "VEC2", 34962);
    // Without this flag a reader would take the stored integers as they stand, up to 65535,
    // instead of as fractions of one.
    doc.gltf["accessors"][static_cast<size_t>(uvAccessor)]["normalized"] = true;
    const int weightAccessor = doc.Accessor(weights, 4, unsignedShort, "VEC4", 34962);
    doc.gltf["accessors"][static_cast<size_t>(weightAccessor)]["normalized"] = true;
    json attributes = {{"POSITION", doc.Accessor(positions, 3, floatType, "VEC3", 34962, true)},
        {"NORMAL", doc.Accessor(normals, 3, floatType, "VEC3", 34962)}, {"TEXCOORD_0", uvAccessor},
        {"JOINTS_0", doc.Accessor(joints, 4, unsignedByte, "VEC4", 34962)}, {"WEIGHTS_0", weightAccessor}};
    int indexAccessor;
    // With at most 65535 vertices the highest short index is 65534, which also keeps clear of
    // 65535, the value glTF reserves.
    if (model.vertices.size() < 65536) {
        std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
        indexAccessor = doc.Accessor(shortIndices, 1, unsignedShort, "SCALAR", 34963);
    } else {
        indexAccessor = doc.Accessor(indices, 1, unsignedInt, "SCALAR", 34963);
    }
    // The single primitive uses material 0, the first one added below: the male's, the first
    // coat's or the only one.
    doc.gltf["meshes"] = json::array({{{"name", model.name},
        {"primitives", json::array({{{"attributes", attributes}, {"indices", indexAccessor}, {"material", 0}}})}}});

    doc.gltf["images"] = json::array();
    doc.gltf["textures"] = json::array();
    // Each picture goes in once, however many materials use it.
    std::map<const Image*, int> written;
    // Images and textures grow together, so one index serves for both. Pictures are told apart by
    // address, so equal copies held in two places are written twice.
    auto image = [&](const Image& picture) {
        if (const auto found = written.find(&picture); found != written.end())
            return found->second;
        const std::vector<uint8_t> png = picture.EncodePng();
        doc.gltf["images"].push_back({{"bufferView", doc.View(png.data(), png.size(), 0)}, {"mimeType", "image/png"}});
        const int index = static_cast<int>(doc.gltf["textures"].size());
        doc.gltf["textures"].push_back({{"sampler", 0}, {"source", index}});
        written[&picture] = index;
        return index;
    };
    // Smooth filtering with mipmaps, clamped at the edges so that filtering never blends in texels
    // from the opposite side.
    doc.gltf["samplers"]
        = json::array({{{"magFilter", 9729}, {"minFilter", 9987}, {"wrapS", 33071}, {"wrapT", 33071}}});
    auto material = [&](const std::string& name, Engine::Color shade, const Model& coat, const Image& picture) {
        const int base = image(picture);
        const int light = coat.emissive.width > 0 ? image(coat.emissive) : -1;
        json m = {{"name", name},
            {"pbrMetallicRoughness",
                {{"baseColorTexture", {{"index", base}}}, {"baseColorFactor", {shade.r, shade.g, shade.b, 1.0f}},
                    {"metallicFactor", 0.0f}, {"roughnessFactor", 0.85f}}}};
        // The factor has to be set as well: glTF's default is black, which would multiply the glow
        // away.
        if (light >= 0) {
            m["emissiveTexture"] = {{"index", light}};
            m["emissiveFactor"] = {1.0f, 1.0f, 1.0f};
        }
        return m;
    };
    doc.gltf["materials"] = json::array();
    const Engine::Color plain {1, 1, 1, 1};
    // A female picture of her own is used untinted and goes ahead of the shades; otherwise a
    // gendered coat tints one shared picture twice. When coats are given, all three branches are
    // passed over and the loop below supplies the materials.
    if (coats.empty() && model.femaleTexture.width > 0) {
        doc.gltf["materials"].push_back(material("Male", plain, model, model.texture));
        doc.gltf["materials"].push_back(material("Female", plain, model, model.femaleTexture));
    } else if (coats.empty() && model.coat.gendered) {
        doc.gltf["materials"].push_back(material("Male", model.coat.maleShade, model, model.texture));
        doc.gltf["materials"].push_back(material("Female", model.coat.femaleShade, model, model.texture));
    } else if (coats.empty()) {
        doc.gltf["materials"].push_back(material(model.coat.name, plain, model, model.texture));
    }
    for (const Model* coat : coats)
        doc.gltf["materials"].push_back(material(coat->coat.name, plain, *coat, coat->texture));
    // The flag is read from the model, not from each coat, and put on every material.
    if (!model.castsShadow)
        for (json& m : doc.gltf["materials"])
            m["extras"] = {{"castShadows", false}};
}

// Node 0 holds the skeleton, node 1 the skinned mesh, and the joints follow in their own order.
// Only joint 0 is hung under node 0, so it must be the root from which the others descend.
void WriteSkeleton(Document& doc, const Model& model)
{
    const Skeleton& skeleton = model.skeleton;
    json nodes = json::array();
    const int firstJoint = 2;
    // The skinned mesh sits at the scene's root, as glTF asks: its own transform is never used.
    nodes.push_back({{"name", model.name}, {"children", {firstJoint}}});
    nodes.push_back({{"name", model.name + ".Mesh"}, {"mesh", 0}, {"skin", 0}});
    std::vector<float> inverseBind;
    json jointList = json::array();
    for (size_t j = 0; j < skeleton.joints.size(); ++j) {
        const Vector3 t = Mirror(skeleton.LocalOffset(static_cast<int>(j)));
        json node = {{"name", skeleton.joints[j].name}, {"translation", {t.x, t.y, t.z}}};
        json children = json::array();
        // The skeleton stores each joint's parent while glTF lists children, so the links are
        // turned round here.
        for (size_t c = 0; c < skeleton.joints.size(); ++c)
            if (skeleton.joints[c].parent == static_cast<int>(j))
                children.push_back(firstJoint + static_cast<int>(c));
        // glTF does not allow an empty children list, so a leaf joint has no such key.
        if (!children.empty())
            node["children"] = children;
        nodes.push_back(node);
        jointList.push_back(firstJoint + static_cast<int>(j));
        // Joints rest without rotation, so undoing the rest pose is a plain shift: a joint at (0,
        // 2, 1) is mirrored to (0, 2, -1) and gets a translation of (0, -2, 1). The numbers are
        // copied in storage order, which must be the column order glTF reads.
        const Engine::Matrix4x4 m = Engine::Matrix4x4::Translate(-Mirror(skeleton.joints[j].rest));
        inverseBind.insert(inverseBind.end(), std::begin(m.m), std::end(m.m));
    }
    doc.gltf["nodes"] = nodes;
    doc.gltf["skins"] = json::array({{{"name", model.name + ".Skeleton"}, {"joints", jointList},
        {"skeleton", firstJoint}, {"inverseBindMatrices", doc.Accessor(inverseBind, 16, floatType, "MAT4", 0)}}});
    doc.gltf["scenes"] = json::array({{{"nodes", {0, 1}}}});
    doc.gltf["scene"] = 0;
}

void WriteClip(Document& doc, const Model& model, const Clip& clip, json& animations)
{
    std::vector<float> times;
    for (size_t f = 0; f < clip.frames.size(); ++f)
        times.push_back(static_cast<float>(f) / clip.fps);
    const int input = doc.Accessor(times, 1, floatType, "SCALAR", 0, true);
    // A lone key at time 0, for joints that hold one rotation throughout the clip.
    const int still = doc.Accessor(std::vector<float> {0.0f}, 1, floatType, "SCALAR", 0, true);
    json samplers = json::array(), channels = json::array();
    // The keys accessor must hold as many times as there are elements in the values. The sampler
    // is pushed first, so its index is the size less one.
    auto channel = [&](int joint, const char* path, const std::vector<float>& values, int components, const char* type,
                       int keys) {
        samplers.push_back({{"input", keys}, {"interpolation", "LINEAR"},
            {"output", doc.Accessor(values, components, floatType, type, 0)}});
        channels.push_back({{"sampler", samplers.size() - 1}, {"target", {{"node", 2 + joint}, {"path", path}}}});
    };
    const Skeleton& skeleton = model.skeleton;
    for (size_t j = 0; j < skeleton.joints.size(); ++j) {
        std::vector<float> rotations, scales;
        bool scaled = false, turned = false;
        for (const Pose& pose : clip.frames) {
            turned = turned || !pose.rotation[j].ExactlyEquals(clip.frames.front().rotation[j]);
            const Quaternion q = Mirror(pose.rotation[j]);
            rotations.insert(rotations.end(), {q.x, q.y, q.z, q.w});
            // Scale is not mirrored: flipping z, scaling and flipping back gives the same factors.
            const Vector3 s = pose.scale[j];
            scales.insert(scales.end(), {s.x, s.y, s.z});
            scaled = scaled || !s.ExactlyEquals(Vector3::One());
        }
        // A joint that keeps one rotation through the clip needs only that one key.
        if (!turned)
            rotations.resize(4);
        // The rotation is written even for a still joint, because its node carries none and the
        // pose would be lost. Four floats make one key, so they go with the single-key times.
        channel(static_cast<int>(j), "rotation", rotations, 4, "VEC4", turned ? input : still);
        // Scale is compared with one, not with the first frame, so a constant scale other than one
        // is still written. A joint left out keeps the node's default of one.
        if (scaled)
            channel(static_cast<int>(j), "scale", scales, 3, "VEC3", input);
    }
    std::vector<float> translations;
    for (const Pose& pose : clip.frames) {
        // An animated translation replaces the node's own instead of adding to it, so the root's
        // rest offset has to be included in each key.
        const Vector3 t = Mirror(skeleton.LocalOffset(0) + pose.rootOffset);
        translations.insert(translations.end(), {t.x, t.y, t.z});
    }
    channel(0, "translation", translations, 3, "VEC3", input);
    // glTF has no looping flag, so it travels in extras for the reader to pick up.
    animations.push_back(
        {{"name", clip.name}, {"samplers", samplers}, {"channels", channels}, {"extras", {{"loop", clip.loop}}}});
}

} // namespace

std::vector<uint8_t> GlbWriter::Write(
    const Model& model, const std::vector<Clip>& clips, const std::vector<const Model*>& coats)
{
    Document doc;
    doc.gltf["asset"] = {{"version", "2.0"}, {"generator", "Meadowpaw bake"}};
    WriteMesh(doc, model, coats);
    WriteSkeleton(doc, model);
    json animations = json::array();
    for (const Clip& clip : clips)
        WriteClip(doc, model, clip, animations);
    // glTF does not allow an empty animations array, so a model without clips leaves the key out.
    if (!animations.empty())
        doc.gltf["animations"] = animations;
    return doc.Finish();
}

} // namespace Bake
