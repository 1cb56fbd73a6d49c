/*
 * Reads a glTF file into the engine's meshes, materials, skins and nodes. Load goes in order of
 * dependence: textures, then materials that use them, mesh parts that use the materials, nodes,
 * and finally skins, whose bind poses are handed to the meshes of the nodes that use them. The
 * file's space is mirrored along z, so positions, normals, node transforms and bind poses all pass
 * through MirrorZ and triangles swap two corners; leaving out one of these would put it at odds
 * with the rest. Helpers report failure by filling the shared error string, which Load prefixes
 * with the path and the mesh or skin name.
 */
#include "Engine/Rendering/ModelData.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>

#include "Engine/Rendering/GltfFile.h"

namespace Engine {

namespace {

/// An accessor's elements as floats, up to four components, whatever their stored type.
std::vector<Vector4> ReadAccessor(const tinygltf::Model& file, int index, std::string& error)
{
    // A failure returns an empty list and sets error; an accessor with no elements returns an
    // empty list and leaves error alone, so callers that care must look at both.
    std::vector<Vector4> values;
    if (index < 0 || index >= static_cast<int>(file.accessors.size())) {
        error = "an accessor is missing";
        return values;
    }
    const tinygltf::Accessor& accessor = file.accessors[index];
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(file.bufferViews.size())) {
        error = "an accessor has no data";
        return values;
    }
    const tinygltf::BufferView& view = file.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(file.buffers.size())) {
        error = "a buffer is missing";
        return values;
    }
    const std::vector<unsigned char>& data = file.buffers[view.buffer].data;
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (components < 1 || components > 16 || componentSize < 1) {
        error = "an accessor has an unknown type";
        return values;
    }
    const std::size_t elementSize = static_cast<std::size_t>(components) * componentSize;
    // A byteStride of zero means the elements are packed with no gap between them.
    const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The end is measured to the last element, not to a whole last stride, because interleaved
    // data may stop right after it: 3 elements of 12 bytes with stride 32 need 2 x 32 + 12 = 76
    // bytes, not 96. The count test keeps count - 1 from wrapping round at zero.
    if (accessor.count > 0
        && (start + (accessor.count - 1) * stride + elementSize > data.size()
            || start + (accessor.count - 1) * stride + elementSize > view.byteOffset + view.byteLength)) {
        error = "an accessor runs past its buffer";
        return values;
    }
    values.resize(accessor.count);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* element = data.data() + start + i * stride;
        // Wider types such as matrices give only their first four components here; narrower ones
        // leave the rest at Vector4's default.
        for (int c = 0; c < std::min(components, 4); ++c) {
            const unsigned char* at = element + static_cast<std::ptrdiff_t>(c) * componentSize;
            float value = 0;
            switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                // Copied as bytes because an element may start at an address that is not aligned
                // for a float.
                std::memcpy(&value, at, 4);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                // Normalized bytes map 0 to 255 onto 0 to 1, so 51 reads as 0.2. Otherwise the
                // number is kept, which is what joint numbers and indices rely on.
                value = accessor.normalized ? *at / 255.0f : *at;
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t v;
                std::memcpy(&v, at, 2);
                value = accessor.normalized ? v / 65535.0f : v;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                std::uint32_t v;
                std::memcpy(&v, at, 4);
                value = static_cast<float>(v);
                break;
            }
            // Signed bytes and shorts end up here. The partly filled list is thrown away, so the
            // caller sees no elements along with the error.
            default:
                error = "an accessor has an unsupported component type";
                return {};
            }
            values[i][c] = value;
        }
    }
    return values;
}

std::vector<Matrix4x4> ReadMatrices(const tinygltf::Model& file, int index, std::string& error)
{
    std::vector<Matrix4x4> matrices;
    // Bind poses are optional in glTF, so an absent accessor is no error; Load fills in identity
    // matrices when this list comes back empty.
    if (index < 0 || index >= static_cast<int>(file.accessors.size()))
        return matrices;
    const tinygltf::Accessor& accessor = file.accessors[index];
    if (accessor.type != TINYGLTF_TYPE_MAT4 || accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT
        || accessor.bufferView < 0) {
        error = "bind poses are not float matrices";
        return matrices;
    }
    const tinygltf::BufferView& view = file.bufferViews[accessor.bufferView];
    const std::vector<unsigned char>& data = file.buffers[view.buffer].data;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // 64 bytes are the 16 floats of one matrix.
    const std::size_t stride = view.byteStride ? view.byteStride : 64;
    if (accessor.count > 0 && start + (accessor.count - 1) * stride + 64 > data.size()) {
        error = "bind poses run past their buffer";
        return matrices;
    }
    matrices.resize(accessor.count);
    for (std::size_t i = 0; i < accessor.count; ++i) {
        // The file stores matrices column by column and they are copied as they stand, so
        // Matrix4x4::m must keep that layout.
        std::memcpy(matrices[i].m, data.data() + start + i * stride, 64);
        matrices[i] = ModelData::MirrorZ(matrices[i]);
    }
    return matrices;
}

/// Colours are taken as written: the bake tool stores the engine's colours, which are as shown.
Color ToColor(Vector4 c) { return {c.x, c.y, c.z, c.w}; }

/// Grey, grey and alpha, or RGB pixels as RGBA.
Bitmap ExpandToRgba(int width, int height, int channels, const std::vector<unsigned char>& bytes)
{
    // Reads width x height x channels bytes without checking; Load compares the sizes before it
    // calls.
    Bitmap image(width, height);
    std::vector<std::uint8_t>& out = image.Pixels();
    for (std::size_t i = 0; i < out.size() / 4; ++i) {
        const unsigned char* in = bytes.data() + i * channels;
        const bool grey = channels < 3;
        out[i * 4] = in[0];
        out[i * 4 + 1] = grey ? in[0] : in[1];
        out[i * 4 + 2] = grey ? in[0] : in[2];
        // A grey and alpha pixel (200, 128) becomes (200, 200, 200, 128); formats without alpha
        // become opaque.
        out[i * 4 + 3] = channels == 2 ? in[1] : channels == 4 ? in[3] : 255;
    }
    return image;
}

MaterialRef ReadMaterial(const tinygltf::Model& file, int index, std::vector<TextureRef>& textures)
{
    auto material = Material::Create(Material::Shading::Lit);
    // A primitive without a material has index -1 and gets the plain lit material, white and
    // untextured.
    if (index < 0 || index >= static_cast<int>(file.materials.size()))
        return material;
    const tinygltf::Material& source = file.materials[index];
    const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
    // The factor is used only when all four components are there; otherwise the colour stays
    // white.
    if (factor.size() == 4)
        material->color = ToColor({static_cast<float>(factor[0]), static_cast<float>(factor[1]),
            static_cast<float>(factor[2]), static_cast<float>(factor[3])});
    // This index counts the file's textures, so the list passed in must hold one entry for each of
    // them, in the same order.
    const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
    if (texture >= 0 && texture < static_cast<int>(textures.size()))
        material->texture = textures[texture];
    // Must come before castShadows is read from the extras, because SetBlendMode turns shadow
    // casting off and would undo the model's wish. Alpha modes other than BLEND stay opaque.
    if (source.alphaMode == "BLEND")
        material->SetBlendMode(Material::Blend::Alpha);
    material->doubleSided = source.doubleSided;
    // A model may ask to cast no shadow (ground cover too small for one to read).
    if (source.extras.Has("castShadows") && source.extras.Get("castShadows").IsBool())
        material->castShadows = source.extras.Get("castShadows").Get<bool>();
    return material;
}

bool ReadPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Mesh& mesh, std::string& error)
{
    // A mode of -1 means the file named none, and glTF then takes triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
        error = "only triangle lists are supported";
        return false;
    }
    // An absent attribute gives an empty list and no error. One that is present but broken also
    // sets error, which the final return turns into a failure even for optional streams.
    auto attribute = [&](const char* name) {
        auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<Vector4> {} : ReadAccessor(file, found->second, error);
    };
    const std::vector<Vector4> positions = attribute("POSITION");
    if (positions.empty()) {
        // Keeps the more exact reason from ReadAccessor when there is one.
        error = error.empty() ? "a mesh has no positions" : error;
        return false;
    }
    std::vector<Vector3> points;
    points.reserve(positions.size());
    for (const Vector4& p : positions)
        points.push_back(ModelData::MirrorZ(Vector3(p.x, p.y, p.z)));
    // Positions go in first because SetTriangles checks the indices against them.
    mesh.SetPositions(std::move(points));
    // Normals that are absent or of another length are left out, and Mesh then works them out from
    // the triangles.
    if (auto normals = attribute("NORMAL"); normals.size() == positions.size()) {
        std::vector<Vector3> values;
        values.reserve(normals.size());
        for (const Vector4& n : normals)
            values.push_back(ModelData::MirrorZ(Vector3(n.x, n.y, n.z)));
        mesh.SetNormals(std::move(values));
    }
    if (auto uvs = attribute("TEXCOORD_0"); uvs.size() == positions.size()) {
        std::vector<Vector2> values;
        values.reserve(uvs.size());
        for (const Vector4& uv : uvs)
            values.push_back({uv.x, uv.y});
        mesh.SetUvs(std::move(values));
    }
    if (auto colors = attribute("COLOR_0"); colors.size() == positions.size()) {
        // RGB colours carry no alpha of their own, so the type decides whether w is read or 1 is
        // used.
        const bool hasAlpha = file.accessors[primitive.attributes.at("COLOR_0")].type == TINYGLTF_TYPE_VEC4;
        std::vector<Color> values;
        values.reserve(colors.size());
        for (const Vector4& c : colors)
            values.push_back(ToColor({c.x, c.y, c.z, hasAlpha ? c.w : 1.0f}));
        mesh.SetColors(std::move(values));
    }
    const auto joints = attribute("JOINTS_0"), weights = attribute("WEIGHTS_0");
    // Joints and weights only make sense together, so the mesh stays unskinned unless both match
    // the positions.
    if (joints.size() == positions.size() && weights.size() == positions.size()) {
        std::vector<BoneWeights> values(positions.size());
        for (std::size_t v = 0; v < positions.size(); ++v)
            for (int k = 0; k < 4; ++k) {
                // These numbers index the skin's joint list, not the file's nodes.
                values[v].bones[k] = static_cast<std::uint16_t>(joints[v][k]);
                values[v].weights[k] = weights[v][k];
            }
        mesh.SetWeights(std::move(values));
    }
    std::vector<std::uint32_t> indices;
    if (primitive.indices >= 0) {
        for (const Vector4& i : ReadAccessor(file, primitive.indices, error))
            indices.push_back(static_cast<std::uint32_t>(i.x));
    } else {
        // Without indices each run of three vertices is a triangle, so the list simply counts up:
        // 0, 1, 2, then 3, 4, 5.
        for (std::uint32_t i = 0; i < positions.size(); ++i)
            indices.push_back(i);
    }
    // With z negated the same shape is seen the same way from outside, but the engine's fronts
    // run clockwise where the file's run counter-clockwise: swap two corners.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
    // SetTriangles also refuses a count that is not a multiple of three, so such a list ends here
    // as well.
    if (!mesh.SetTriangles(std::move(indices))) {
        error = "a mesh has indices past its vertices";
        return false;
    }
    // Catches errors left by the optional streams and the indices, which were not checked on the
    // way.
    return error.empty();
}

} // namespace

// Equals S * m * S, where S negates z. Entries in row 2 or column 2 change sign, while the one in
// both is negated twice and stays: a z translation of 5 becomes -5, but a z scale of 2 remains 2.
// Because S * S is the identity, mirrored matrices multiply to the mirror of their product, so
// parents, children and bind poses still fit together. Applying it twice gives m back.
Matrix4x4 ModelData::MirrorZ(const Matrix4x4& m)
{
    Matrix4x4 r = m;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if ((row == 2) != (column == 2))
                r(row, column) = -r(row, column);
    return r;
}

bool ModelData::Load(const std::string& path, std::string& error)
{
    tinygltf::Model file;
    // A failed read returns before the lists are cleared, so the former contents survive. Later
    // failures leave them partly filled. The error string must be empty once this succeeds, since
    // ReadPrimitive and the skin loop take leftover text for a failure.
    if (!ReadGltfFile(path, file, error))
        return false;

    std::vector<TextureRef> textures;
    for (const tinygltf::Texture& texture : file.textures) {
        Bitmap image;
        if (texture.source >= 0 && texture.source < static_cast<int>(file.images.size())) {
            const tinygltf::Image& source = file.images[texture.source];
            const int channels = source.component;
            // Clamping first keeps a negative width or height from turning into a huge unsigned
            // count.
            const std::size_t pixelCount
                = static_cast<std::size_t>(std::max(source.width, 0)) * std::max(source.height, 0);
            // The byte count must match exactly, since ExpandToRgba trusts it. Images of another
            // depth or layout leave the bitmap empty.
            if (source.bits == 8 && channels >= 1 && channels <= 4 && pixelCount > 0
                && source.image.size() == pixelCount * channels)
                image = ExpandToRgba(source.width, source.height, channels, source.image);
        }
        // Runs even for an unusable image, so positions in this list keep matching the texture
        // indices in the materials.
        textures.push_back(Texture::FromImage(std::move(image)));
    }

    nodes.clear();
    meshes.clear();
    skins.clear();
    materials.clear();
    // Kept in file order, because primitives refer to materials by position.
    for (int i = 0; i < static_cast<int>(file.materials.size()); ++i)
        materials.push_back({file.materials[static_cast<std::size_t>(i)].name, ReadMaterial(file, i, textures)});
    for (const tinygltf::Mesh& source : file.meshes) {
        ModelMesh mesh {source.name, {}};
        for (const tinygltf::Primitive& primitive : source.primitives) {
            auto part = Mesh::Create(source.name);
            if (!ReadPrimitive(file, primitive, *part, error)) {
                error.insert(0, path + ": mesh \"" + source.name + "\": ");
                return false;
            }
            // Parts share the file's material objects, so a material found by name is the one drawn;
            // a part painted in vertex colours draws with its own copy that reads them.
            const bool known = primitive.material >= 0 && primitive.material < static_cast<int>(materials.size());
            MaterialRef material = known ? materials[static_cast<std::size_t>(primitive.material)].material
                                         : ReadMaterial(file, primitive.material, textures);
            if (!part->Colors().empty()) {
                material = material->Clone();
                material->SetSwitch("VERTEX_COLOR", true);
            }
            mesh.parts.push_back({part, material});
        }
        meshes.push_back(std::move(mesh));
    }

    // The list gets its full size first because a parent writes its index into its children, which
    // may come later. The loop doesn't set a node's own parent, so that value survives when the
    // child's turn comes.
    nodes.resize(file.nodes.size());
    for (std::size_t i = 0; i < file.nodes.size(); ++i) {
        const tinygltf::Node& source = file.nodes[i];
        Node& node = nodes[i];
        node.name = source.name;
        // No mesh is already -1 and passes through; an index past the end becomes -1 too, so later
        // code has one value to test for.
        node.mesh = source.mesh < static_cast<int>(meshes.size()) ? source.mesh : -1;
        node.skin = source.skin < static_cast<int>(file.skins.size()) ? source.skin : -1;
        if (source.translation.size() == 3)
            node.position = MirrorZ(Vector3(static_cast<float>(source.translation[0]),
                static_cast<float>(source.translation[1]), static_cast<float>(source.translation[2])));
        if (source.rotation.size() == 4)
            node.rotation
                = MirrorZ(Quaternion(static_cast<float>(source.rotation[0]), static_cast<float>(source.rotation[1]),
                    static_cast<float>(source.rotation[2]), static_cast<float>(source.rotation[3])));
        // Scale needs no mirroring: it lies on the matrix diagonal, where the two sign changes
        // cancel.
        if (source.scale.size() == 3)
            node.scale = {static_cast<float>(source.scale[0]), static_cast<float>(source.scale[1]),
                static_cast<float>(source.scale[2])};
        for (int child : source.children)
            if (child >= 0 && child < static_cast<int>(file.nodes.size()))
                nodes[child].parent = static_cast<int>(i);
    }

    for (const tinygltf::Skin& source : file.skins) {
        Skin skin {source.name, {}};
        // A joint that doesn't exist keeps its slot as -1. Dropping it would shift the later
        // joints against the bind poses and against the bone numbers stored in the vertices.
        for (int joint : source.joints)
            skin.joints.push_back(joint >= 0 && joint < static_cast<int>(nodes.size()) ? joint : -1);
        const std::vector<Matrix4x4> bindPoses = ReadMatrices(file, source.inverseBindMatrices, error);
        if (!error.empty()) {
            error.insert(0, path + ": skin \"" + source.name + "\": ");
            return false;
        }
        // Added before the loop below, which takes skins.size() - 1 as this skin's index and reads
        // its joint count from skins.back().
        skins.push_back(std::move(skin));
        // Every mesh drawn with this skin shares its bind poses.
        for (const Node& node : nodes)
            if (node.skin == static_cast<int>(skins.size()) - 1 && node.mesh >= 0)
                for (Part& part : meshes[node.mesh].parts)
                    part.mesh->SetBindPoses(bindPoses.empty()
                            ? std::vector<Matrix4x4>(skins.back().joints.size(), Matrix4x4::Identity())
                            : bindPoses);
    }
    return true;
}

Matrix4x4 ModelData::NodeToModel(int index) const
{
    // An index of -1 or past the end never enters the loop and gives the identity.
    Matrix4x4 result = Matrix4x4::Identity();
    // Parents were checked on load; the depth bound guards a cycle in a malformed file.
    for (std::size_t depth = 0; index >= 0 && index < static_cast<int>(nodes.size()) && depth <= nodes.size();
         ++depth) {
        const Node& node = nodes[index];
        // Each parent is multiplied on the left, so the node's own transform acts first and the
        // root's last. A node at (1, 0, 0) below a parent at (0, 2, 0), neither turned nor scaled,
        // ends at (1, 2, 0).
        result = Matrix4x4::TRS(node.position, node.rotation, node.scale) * result;
        index = node.parent;
    }
    return result;
}

int ModelData::FindNode(const std::string& name) const
{
    // Names need not be unique; the first match in file order is returned.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

MaterialRef ModelData::FindMaterial(const std::string& name) const
{
    // Returns the shared object itself, so a change shows on the parts that draw with it, but not
    // on vertex-coloured parts, which hold clones made during Load.
    for (const NamedMaterial& material : materials)
        if (material.name == name)
            return material.material;
    return nullptr;
}

} // namespace Engine
