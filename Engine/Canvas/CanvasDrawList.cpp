/*
 * Builds triangle meshes and gathers them into a list that needs few draw calls. Append places a
 * mesh's vertices on screen at once, but files its indices under a group with the same draw state.
 * Assemble joins the groups into one index list with a batch for each non-empty group, and runs
 * only when Indices or Batches is asked for after an Append. Vertices keep their positions until
 * Clear, so the indices held by the groups stay valid however the groups grow.
 */
#include "Engine/Canvas/CanvasDrawList.h"

#include <algorithm>

#include "Engine/Math/Vector3.h"

namespace Engine {

void CanvasMesh::AddQuad(const Rect& rect, const Rect& uv, Color colour)
{
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{rect.x, rect.y}, {uv.x, uv.y}, colour});
    vertices.push_back({{rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y}, colour});
    vertices.push_back({{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y + uv.height}, colour});
    vertices.push_back({{rect.x, rect.y + rect.height}, {uv.x, uv.y + uv.height}, colour});
    // Two triangles share the diagonal from the lower left corner. A quad added after four
    // vertices gets 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void CanvasMesh::AddTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c)
{
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

namespace {

Rect Union(const Rect& a, const Rect& b)
{
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// Touching counts as overlapping, so antialiased edges that meet keep their order.
bool Touch(const Rect& a, const Rect& b)
{
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

} // namespace

void CanvasDrawList::Clear()
{
    vertices.clear();
    groups.clear();
    indices.clear();
    batches.clear();
    // The derived lists were just emptied and so agree with the empty groups; there is nothing to
    // assemble.
    assembled = true;
    built = false;
    // MarkBuilt raises the number once more, so a refill moves it by two. Compare it for a
    // difference, not for a step of one.
    ++generation;
}

void CanvasDrawList::Append(const CanvasMesh& mesh, const Matrix4x4& toScreen, const CanvasDrawState& state, Color tint)
{
    if (mesh.Empty())
        return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Starting from opposite infinities lets the first vertex set all four limits.
    float minX = Infinity, minY = Infinity, maxX = -Infinity, maxY = -Infinity;
    for (const CanvasVertex& v : mesh.vertices) {
        const Vector3 p = toScreen.MultiplyPoint3x4({v.position.x, v.position.y, 0});
        vertices.push_back({{p.x, p.y}, v.uv, v.colour * tint});
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    Rect bounds {minX, minY, maxX - minX, maxY - minY};
    if (state.clipped)
        bounds = Union(bounds, state.clip);

    // Walk back over the groups: join the first one with this state, unless a group of another
    // state that overlaps this mesh comes in between, which must stay underneath it.
    Group* target = nullptr;
    for (std::size_t i = groups.size(); i > 0; --i) {
        Group& group = groups[i - 1];
        // State is tested before overlap because a mesh may overlap its own group: its indices go
        // to the end and are drawn on top. Given groups A and B and a new mesh of state A, it
        // joins A if clear of B; if it touches B, a third group is opened above B.
        if (group.state == state) {
            target = &group;
            break;
        }
        if (Touch(group.bounds, bounds))
            break;
    }
    if (target == nullptr) {
        groups.push_back({state, bounds, {}});
        target = &groups.back();
    } else {
        // The bounds must grow with the group, or a later mesh could slip past it into an earlier
        // group and end up underneath.
        target->bounds = Union(target->bounds, bounds);
    }

    // A program-filled mesh may be malformed; a triangle with an index out of range is dropped.
    const std::size_t count = mesh.vertices.size();
    // One or two indices left over at the end form no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t* t = &mesh.indices[i];
        // The check uses the mesh's own numbering, before `base` is added; afterwards a bad index
        // could point at another mesh's vertices.
        if (t[0] < count && t[1] < count && t[2] < count)
            target->indices.insert(target->indices.end(), {base + t[0], base + t[1], base + t[2]});
    }
    assembled = false;
}

const std::vector<std::uint32_t>& CanvasDrawList::Indices() const
{
    Assemble();
    return indices;
}

const std::vector<CanvasBatch>& CanvasDrawList::Batches() const
{
    Assemble();
    return batches;
}

void CanvasDrawList::Assemble() const
{
    if (assembled)
        return;
    indices.clear();
    batches.clear();
    for (const Group& group : groups) {
        // A group whose triangles were all dropped gives no batch.
        if (group.indices.empty())
            continue;
        // The start is read before the group's indices are added: groups of 6 and 3 indices become
        // batches (0, 6) and (6, 3).
        batches.push_back({group.state, static_cast<std::uint32_t>(indices.size()),
            static_cast<std::uint32_t>(group.indices.size())});
        indices.insert(indices.end(), group.indices.begin(), group.indices.end());
    }
    assembled = true;
}

} // namespace Engine
