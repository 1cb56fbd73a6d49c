/*
 * Builds flat-shaded triangle meshes and packs them into a binary glTF. AddFlat and Append grow
 * the shared vertex and index lists, Extent measures them, and EncodeGlb writes them out as one
 * mesh with one material. The file gets z negated, which mirrors the mesh, so normals, bounds and
 * triangle winding are all changed to match; altering one of them alone would turn faces inside
 * out or make the bounds wrong.
 */
#include "Tools/Bake/PropMesh.h"

#include "Tools/Bake/GlbWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <string>

namespace Bake {

using Engine::Vector3;

// Each triangle gets three vertices of its own, even where corners coincide, because a shared
// vertex could hold only one normal. The order of the corners decides which way the normal points.
void PropMesh::AddFlat(Vector3 a, Vector3 b, Vector3 c, Engine::Color color)
{
    const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vector3& p : {a, b, c})
        vertices.push_back({p, normal, color});
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
}

void PropMesh::Append(const PropMesh& other)
{
    // Taken before the insert: the other mesh counts its indices from 0, so with 24 vertices
    // already here its index 2 becomes 26.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.triangles)
        triangles.push_back(first + index);
}

void PropMesh::Extent(Vector3& low, Vector3& high) const
{
    // Starts from a real vertex so that a mesh away from the origin doesn't have the origin pulled
    // into its bounds. An empty mesh gives the default vector for both.
    low = high = vertices.empty() ? Vector3() : vertices.front().position;
    for (const Vertex& v : vertices) {
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y), std::min(low.z, v.position.z)};
        high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y), std::max(high.z, v.position.z)};
    }
}

namespace {

void AppendFloats(std::vector<uint8_t>& bin, const std::vector<float>& values)
{
    const size_t at = bin.size();
    bin.resize(at + values.size() * 4);
    std::memcpy(bin.data() + at, values.data(), values.size() * 4);
}

} // namespace

std::vector<uint8_t> PropMesh::EncodeGlb(const char* name) const
{
    using nlohmann::json;
    std::vector<float> positions, normals, colors;
    Vector3 low, high;
    Extent(low, high);
    for (const Vertex& v : vertices) {
        positions.insert(positions.end(), {v.position.x, v.position.y, -v.position.z});
        normals.insert(normals.end(), {v.normal.x, v.normal.y, -v.normal.z});
        colors.insert(colors.end(), {v.color.r, v.color.g, v.color.b, 1.0f});
    }
    std::vector<uint32_t> indices;
    // The last two corners are swapped to undo the turn in winding caused by negating z.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        indices.insert(indices.end(), {triangles[t], triangles[t + 2], triangles[t + 1]});

    std::vector<uint8_t> bin;
    json views = json::array();
    // Must be called right after its bytes are appended, as the offset is counted back from the
    // end of `bin`. For 3 vertices, positions take bytes 0 to 35, normals start at 72 - 36 = 36
    // and colours at 120 - 48 = 72. Everything is 4 bytes wide, so no padding is needed between
    // views.
    auto view = [&](size_t bytes, int target) {
        views.push_back({{"buffer", 0}, {"byteOffset", bin.size() - bytes}, {"byteLength", bytes}, {"target", target}});
        return static_cast<int>(views.size()) - 1;
    };
    AppendFloats(bin, positions);
    const int positionView = view(positions.size() * 4, 34962);
    AppendFloats(bin, normals);
    const int normalView = view(normals.size() * 4, 34962);
    AppendFloats(bin, colors);
    const int colorView = view(colors.size() * 4, 34962);
    const size_t at = bin.size();
    bin.resize(at + indices.size() * 4);
    std::memcpy(bin.data() + at, indices.data(), indices.size() * 4);
    const int indexView = view(indices.size() * 4, 34963);

    const size_t count = vertices.size();
    // The primitive refers to accessors by position, so their order must stay position, normal,
    // colour, index. Negating z swaps its bounds: 1 .. 3 becomes -3 .. -1, hence -high.z in the
    // minimum.
    json gltf = {
        {"asset", {{"version", "2.0"}, {"generator", "Meadowpaw bake"}}},
        {"scene", 0},
        {"scenes", json::array({{{"nodes", json::array({0})}}})},
        {"nodes", json::array({{{"name", name}, {"mesh", 0}}})},
        {"materials",
            json::array({{{"name", name},
                {"pbrMetallicRoughness",
                    {{"baseColorFactor", {1, 1, 1, 1}}, {"metallicFactor", 0}, {"roughnessFactor", 1}}}}})},
        {"meshes",
            json::array({{{"name", name},
                {"primitives",
                    json::array({{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}, {"COLOR_0", 2}}}, {"indices", 3},
                        {"material", 0}}})}}})},
        {"accessors",
            json::array({{{"bufferView", positionView}, {"componentType", 5126}, {"count", count}, {"type", "VEC3"},
                             {"min", {low.x, low.y, -high.z}}, {"max", {high.x, high.y, -low.z}}},
                {{"bufferView", normalView}, {"componentType", 5126}, {"count", count}, {"type", "VEC3"}},
                {{"bufferView", colorView}, {"componentType", 5126}, {"count", count}, {"type", "VEC4"}},
                {{"bufferView", indexView}, {"componentType", 5125}, {"count", indices.size()}, {"type", "SCALAR"}}})},
        {"bufferViews", views},
        {"buffers", json::array({{{"byteLength", bin.size()}}})},
    };
    // Written only when shadows are off, so a file without this entry means the mesh casts them.
    if (!castsShadow)
        gltf["materials"][0]["extras"] = {{"castShadows", false}};
    return GlbWriter::Pack(gltf.dump(), bin);
}

} // namespace Bake
