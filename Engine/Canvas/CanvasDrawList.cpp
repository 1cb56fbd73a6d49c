#include "Engine/Canvas/CanvasDrawList.h"

#include "Engine/Math/Vector3.h"

namespace Engine {

void CanvasMesh::AddQuad(const Rect& rect, const Rect& uv, Color colour)
{
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{rect.x, rect.y}, {uv.x, uv.y}, colour});
    vertices.push_back({{rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y}, colour});
    vertices.push_back({{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y + uv.height}, colour});
    vertices.push_back({{rect.x, rect.y + rect.height}, {uv.x, uv.y + uv.height}, colour});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void CanvasMesh::AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c)
{
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void CanvasDrawList::Clear()
{
    vertices.clear();
    indices.clear();
    batches.clear();
}

void CanvasDrawList::Append(const CanvasMesh& mesh, const Matrix4x4& toScreen, const CanvasDrawState& state, Color tint)
{
    if (mesh.Empty())
        return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const CanvasVertex& v : mesh.vertices) {
        const Vector3 p = toScreen.MultiplyPoint3x4({v.position.x, v.position.y, 0});
        vertices.push_back({{p.x, p.y}, v.uv, v.colour * tint});
    }
    if (batches.empty() || !(batches.back().state == state))
        batches.push_back({state, static_cast<std::uint32_t>(indices.size()), 0});
    // A program-filled mesh may be malformed; a triangle with an index out of range is dropped.
    const std::size_t count = mesh.vertices.size();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t* t = &mesh.indices[i];
        if (t[0] < count && t[1] < count && t[2] < count)
            indices.insert(indices.end(), {base + t[0], base + t[1], base + t[2]});
    }
    batches.back().indexCount = static_cast<std::uint32_t>(indices.size()) - batches.back().firstIndex;
}

} // namespace Engine
