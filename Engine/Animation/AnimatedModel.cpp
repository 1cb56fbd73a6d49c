/*
 * Turns a glTF file into a skeleton and clips in the engine's handedness and shares the results by
 * path. Load reads the skeleton first, because that yields the node-to-joint table by which
 * animation channels are then assigned to joints. Get puts a process-wide cache in front of Load.
 * Failures travel up as false or null with an error text, to which the clip's name and the file's
 * path are added on the way.
 */
#include "Engine/Animation/AnimatedModel.h"

#include <tiny_gltf.h>

#include <cstring>
#include <map>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/GltfFile.h"

namespace Engine {

namespace {

Vector3 MirrorZ(Vector3 v) { return {v.x, v.y, -v.z}; }
// Mirroring z reverses turns about x and y but not about z: a quarter turn about x, (0.71, 0, 0,
// 0.71), becomes (-0.71, 0, 0, 0.71), while (0, 0, 0.71, 0.71) stays as it is.
Quaternion MirrorZ(Quaternion q) { return {-q.x, -q.y, q.z, q.w}; }
Matrix4x4 MirrorZ(const Matrix4x4& m)
{
    // S * m * S with S the z mirror: negates the third row and the third column (their shared
    // element twice, so it stays).
    Matrix4x4 result = m;
    for (int i = 0; i < 4; ++i) {
        result(2, i) = -result(2, i);
        result(i, 2) = -result(i, 2);
    }
    return result;
}

/// An accessor of float components as flat floats, components per element given.
bool ReadFloats(const tinygltf::Model& file, int index, int components, std::vector<float>& out, std::string& error)
{
    // tinygltf marks an absent reference with -1, so this also catches a sampler that names no
    // accessor.
    if (index < 0 || index >= static_cast<int>(file.accessors.size())) {
        error = "an accessor is missing";
        return false;
    }
    const tinygltf::Accessor& accessor = file.accessors[static_cast<std::size_t>(index)];
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT
        || tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components) {
        error = "accessor " + std::to_string(index) + " is not of " + std::to_string(components) + " floats";
        return false;
    }
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(file.bufferViews.size())) {
        error = "accessor " + std::to_string(index) + " has no buffer view";
        return false;
    }
    const tinygltf::BufferView& view = file.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(file.buffers.size())) {
        error = "buffer view " + std::to_string(accessor.bufferView) + " has no buffer";
        return false;
    }
    const std::vector<unsigned char>& data = file.buffers[static_cast<std::size_t>(view.buffer)].data;
    // ByteStride gives -1 for a stride that does not fit the component type; such data is read as
    // tightly packed.
    const int strideValue = accessor.ByteStride(view);
    const std::size_t elementSize = sizeof(float) * static_cast<std::size_t>(components);
    const std::size_t stride = strideValue > 0 ? static_cast<std::size_t>(strideValue) : elementSize;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own size, not a whole stride: 3 elements of 12 bytes at
    // stride 16 need 2 * 16 + 12 = 44 bytes, not 48. An empty accessor is let through first, as
    // count - 1 would wrap around.
    if (accessor.count > 0 && start + stride * (accessor.count - 1) + elementSize > data.size()) {
        error = "accessor " + std::to_string(index) + " runs past its buffer";
        return false;
    }
    out.resize(accessor.count * static_cast<std::size_t>(components));
    // Copied as bytes, since the data in the buffer need not be aligned for floats.
    for (std::size_t i = 0; i < accessor.count; ++i)
        std::memcpy(&out[i * static_cast<std::size_t>(components)], &data[start + i * stride], elementSize);
    return true;
}

// The node's transform relative to its parent, from either form glTF allows: one matrix, or
// separate translation, rotation and scale. Parts the node leaves out keep the defaults of
// JointPose.
JointPose NodePose(const tinygltf::Node& node)
{
    JointPose pose;
    if (node.matrix.size() == 16) {
        Matrix4x4 m;
        for (int i = 0; i < 16; ++i)
            m.m[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        // The matrix is mirrored as a whole before it is taken apart, so the parts below need no
        // mirroring of their own.
        m = MirrorZ(m);
        pose.position = {m(0, 3), m(1, 3), m(2, 3)};
        const Vector3 x {m(0, 0), m(1, 0), m(2, 0)};
        const Vector3 y {m(0, 1), m(1, 1), m(2, 1)};
        const Vector3 z {m(0, 2), m(1, 2), m(2, 2)};
        // The columns are the scaled axes: their lengths are the scale, and their directions give
        // the rotation. z and y are enough for that, as x follows from them.
        pose.scale = {x.Magnitude(), y.Magnitude(), z.Magnitude()};
        pose.rotation = Quaternion::LookRotation(z.Normalized(), y.Normalized());
        return pose;
    }
    if (node.translation.size() == 3)
        pose.position = MirrorZ(Vector3(static_cast<float>(node.translation[0]),
            static_cast<float>(node.translation[1]), static_cast<float>(node.translation[2])));
    if (node.rotation.size() == 4)
        pose.rotation = MirrorZ(Quaternion(static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
            static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3])));
    // A scale along the axes is the same on both sides of the z mirror, so no sign changes here.
    if (node.scale.size() == 3)
        pose.scale = Vector3(
            static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]), static_cast<float>(node.scale[2]));
    return pose;
}

// Works with two numberings: nodes as the file lists them and joints as the skin lists them.
// jointOfNode leads from the first to the second and holds -1 for a node that is not a joint;
// ReadClip needs it afterwards.
bool ReadSkeleton(const tinygltf::Model& file, Skeleton& skeleton, std::vector<int>& jointOfNode, std::string& error)
{
    std::vector<int> nodes;
    const tinygltf::Skin* skin = file.skins.empty() ? nullptr : &file.skins.front();
    if (skin)
        nodes = skin->joints;
    else
        for (std::size_t i = 0; i < file.nodes.size(); ++i)
            nodes.push_back(static_cast<int>(i));

    // glTF nodes name their children only, so the parents are found by turning those lists around.
    // Children out of range are ignored.
    std::vector<int> parentOfNode(file.nodes.size(), -1);
    for (std::size_t i = 0; i < file.nodes.size(); ++i)
        for (int child : file.nodes[i].children)
            if (child >= 0 && child < static_cast<int>(file.nodes.size()))
                parentOfNode[static_cast<std::size_t>(child)] = static_cast<int>(i);

    // The table is completed before a parent is looked up in it. Filled in the same loop, it would
    // make a joint listed before its parent look like a root instead of being refused below.
    jointOfNode.assign(file.nodes.size(), -1);
    for (std::size_t j = 0; j < nodes.size(); ++j) {
        if (nodes[j] < 0 || nodes[j] >= static_cast<int>(file.nodes.size())) {
            error = "the skin names a missing joint node";
            return false;
        }
        jointOfNode[static_cast<std::size_t>(nodes[j])] = static_cast<int>(j);
    }

    skeleton.joints.resize(nodes.size());
    for (std::size_t j = 0; j < nodes.size(); ++j) {
        const tinygltf::Node& node = file.nodes[static_cast<std::size_t>(nodes[j])];
        Skeleton::Joint& joint = skeleton.joints[j];
        joint.name = node.name;
        joint.rest = NodePose(node);
        const int parentNode = parentOfNode[static_cast<std::size_t>(nodes[j])];
        // Only the direct parent node counts: a joint below a node that is not a joint becomes a
        // root.
        joint.parent = parentNode >= 0 ? jointOfNode[static_cast<std::size_t>(parentNode)] : -1;
        // Parents must come first, so that one pass in joint order meets each parent before its
        // children, as Animator::CreateBones relies on. Joint 2 with parent 5 is refused, and so
        // is a joint that is its own parent.
        if (joint.parent >= static_cast<int>(j)) {
            error = "joint \"" + joint.name + "\" comes before its parent";
            return false;
        }
    }

    if (skin && skin->inverseBindMatrices >= 0) {
        std::vector<float> matrices;
        if (!ReadFloats(file, skin->inverseBindMatrices, 16, matrices, error))
            return false;
        // Surplus matrices are accepted and ignored.
        if (matrices.size() < nodes.size() * 16) {
            error = "the skin has fewer inverse bind matrices than joints";
            return false;
        }
        for (std::size_t j = 0; j < nodes.size(); ++j) {
            Matrix4x4 m;
            std::memcpy(m.m, &matrices[j * 16], sizeof(float) * 16);
            skeleton.joints[j].inverseBind = MirrorZ(m);
        }
    } else {
        // Without stored matrices the skeleton's own pose serves as the bind pose. This needs the
        // rest poses and parents of the joints, so it has to follow the loop above.
        const std::vector<Matrix4x4> rest = Pose(skeleton).ModelSpace(skeleton);
        for (std::size_t j = 0; j < nodes.size(); ++j)
            skeleton.joints[j].inverseBind = rest[j].Inverse();
    }
    return true;
}

// Pairs the sampler's input, the key times, with its output, the values. T is Quaternion for 4
// components and Vector3 for 3.
template<class T>
bool ReadTrack(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, int components,
    AnimationClip::Track<T>& track, std::string& error)
{
    std::vector<float> values;
    if (!ReadFloats(file, sampler.input, 1, track.times, error)
        || !ReadFloats(file, sampler.output, components, values, error))
        return false;
    // A cubic spline stores in-tangent, value and out-tangent per key: keep the values.
    const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    // Five cubic-spline rotation keys need 5 * 3 * 4 = 60 floats; values beyond the needed number
    // are ignored.
    if (values.size() < track.times.size() * perKey * static_cast<std::size_t>(components)) {
        error = "an animation sampler has fewer values than times";
        return false;
    }
    track.step = sampler.interpolation == "STEP";
    track.values.resize(track.times.size());
    for (std::size_t i = 0; i < track.times.size(); ++i) {
        // Steps over the in-tangent of a cubic-spline key: for key 2 of a translation the value
        // starts at float (2 * 3 + 1) * 3 = 21.
        const float* v = &values[(i * perKey + (perKey == 3 ? 1 : 0)) * static_cast<std::size_t>(components)];
        // Rotations can be mirrored here, but a Vector3 may be a translation or a scale and only
        // the first changes sign, so ReadClip mirrors translations itself. Normalizing comes
        // first, as stored rotations may be slightly off unit length.
        if constexpr (std::is_same_v<T, Quaternion>)
            track.values[i] = MirrorZ(Quaternion(v[0], v[1], v[2], v[3]).Normalized());
        else if (components == 3)
            track.values[i] = T(v[0], v[1], v[2]);
    }
    return true;
}

bool ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation, const std::vector<int>& jointOfNode,
    AnimationClip& clip, std::string& error)
{
    clip.name = animation.name;
    if (animation.extras.Has("loop") && animation.extras.Get("loop").IsBool())
        clip.loop = animation.extras.Get("loop").Get<bool>();
    // Whole numbers count as well as fractions. An extra of another type is ignored and the clip
    // keeps its default.
    if (animation.extras.Has("speed") && animation.extras.Get("speed").IsNumber())
        clip.speed = static_cast<float>(animation.extras.Get("speed").GetNumberAsDouble());
    for (const tinygltf::AnimationChannel& source : animation.channels) {
        const int node = source.target_node;
        // Motion of a node outside the skeleton is skipped, not treated as an error.
        if (node < 0 || node >= static_cast<int>(jointOfNode.size()) || jointOfNode[static_cast<std::size_t>(node)] < 0)
            continue;
        if (source.sampler < 0 || source.sampler >= static_cast<int>(animation.samplers.size())) {
            error = "clip \"" + clip.name + "\" has a channel without sampler";
            return false;
        }
        const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<std::size_t>(source.sampler)];
        // glTF has a separate channel for each property of a node; those of one joint are gathered
        // in the same Channel here.
        AnimationClip::Channel& channel = clip.ChannelFor(jointOfNode[static_cast<std::size_t>(node)]);
        bool ok = true;
        // Other target paths, such as morph weights, match no branch: they are no error, and leave
        // the joint's tracks as they were.
        if (source.target_path == "translation") {
            ok = ReadTrack(file, sampler, 3, channel.position, error);
            for (Vector3& v : channel.position.values)
                v = MirrorZ(v);
        } else if (source.target_path == "rotation") {
            ok = ReadTrack(file, sampler, 4, channel.rotation, error);
        } else if (source.target_path == "scale") {
            ok = ReadTrack(file, sampler, 3, channel.scale, error);
        }
        if (!ok) {
            error.insert(0, "clip \"" + clip.name + "\": ");
            return false;
        }
        // The length runs from time 0 to the latest key of any track, whatever the first key's
        // time: tracks ending at 1.0 and 1.25 make a clip of 1.25 seconds.
        for (float time : {channel.position.Empty() ? 0.0f : channel.position.times.back(),
                 channel.rotation.Empty() ? 0.0f : channel.rotation.times.back(),
                 channel.scale.Empty() ? 0.0f : channel.scale.times.back()})
            clip.length = std::max(clip.length, time);
    }
    return true;
}

// The models are keyed by the path given to Get, without the root. A null entry stands for a file
// that failed to load.
struct Cache {
    std::mutex mutex;
    std::string root = ".";
    std::map<std::string, std::shared_ptr<const AnimatedModel>> models;
};

// A local static is made on first use, under the language's own lock, so callers need not care
// about the order in which globals are initialised.
Cache& TheCache()
{
    static Cache cache;
    return cache;
}

} // namespace

// With duplicate names the first clip wins. The result points into clips, so it lasts no longer
// than the model.
const AnimationClip* AnimatedModel::FindClip(std::string_view name) const
{
    for (const AnimationClip& clip : clips)
        if (clip.name == name)
            return &clip;
    return nullptr;
}

// Reads the file anew on each call and does not touch the cache. One unreadable clip refuses the
// whole model, so a caller gets either a complete model or null.
std::shared_ptr<const AnimatedModel> AnimatedModel::Load(const std::string& path, std::string& error)
{
    tinygltf::Model file;
    // The skeleton and the clips are all that is read here: the textures are the model's.
    if (!ReadGltfFile(path, file, error, false))
        return nullptr;
    auto model = std::make_shared<AnimatedModel>();
    std::vector<int> jointOfNode;
    if (!ReadSkeleton(file, model->skeleton, jointOfNode, error)) {
        error = path + ": " + error;
        return nullptr;
    }
    for (const tinygltf::Animation& animation : file.animations) {
        AnimationClip clip;
        if (!ReadClip(file, animation, jointOfNode, clip, error)) {
            error.insert(0, path + ": ");
            return nullptr;
        }
        model->clips.push_back(std::move(clip));
    }
    return model;
}

std::shared_ptr<const AnimatedModel> AnimatedModel::Get(const std::string& path)
{
    Cache& cache = TheCache();
    // Held during the load as well, so two threads asking for the same path cannot both read it;
    // requests for other models wait meanwhile.
    std::lock_guard lock(cache.mutex);
    const auto found = cache.models.find(path);
    if (found != cache.models.end())
        return found->second;
    std::string error;
    std::shared_ptr<const AnimatedModel> model = Load(cache.root + "/" + path, error);
    if (!model)
        Log::Error("Model {} has no animation data: {}", path, error);
    // Null is stored too. This is what keeps a bad file from being read and logged on every
    // request, until SetAssetRoot or ClearCache empties the map.
    cache.models.emplace(path, model);
    return model;
}

void AnimatedModel::SetAssetRoot(std::string folder)
{
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.root = std::move(folder);
    // The keys do not contain the root, so entries from the old folder would otherwise be handed
    // out for the new one.
    cache.models.clear();
}

const std::string& AnimatedModel::AssetRoot() { return TheCache().root; }

// Models in use stay alive through their shared pointers. A later Get reads the file again and
// returns a different object, so old and new copies can exist side by side.
void AnimatedModel::ClearCache()
{
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.models.clear();
}

} // namespace Engine
