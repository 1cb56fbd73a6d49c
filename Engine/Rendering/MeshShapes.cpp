/*
 * Generates simple meshes in code: solid shapes with normals and texture coordinates, and wire
 * shapes made of index pairs. Each function fills plain vectors and hands them to a new Mesh,
 * positions first, because SetTriangles and SetLines check their indices against the positions.
 * Solid shapes wind clockwise seen from the front, the order Mesh::RecalculateNormals expects.
 */
#include "Engine/Rendering/MeshShapes.h"

namespace Engine::MeshShapes {

MeshRef Box(Vector3 size)
{
    const Vector3 h = size * 0.5f;
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 n = axes[axis] * sign;
            // Turning u round together with n keeps n, u and v equally handed on both sides of the
            // box, so the corners run the same way on all six faces.
            const Vector3 u = axes[(axis + 1) % 3] * sign;
            const Vector3 v = axes[(axis + 2) % 3];
            const auto base = static_cast<std::uint32_t>(positions.size());
            const Vector3 corners[4] = {n - u - v, n - u + v, n + u + v, n + u - v};
            // Each face has four vertices of its own, 24 in all, since a shared corner could hold
            // only one normal and the edges would shade round. Corners 0 to 3 get uvs (0,0),
            // (0,1), (1,1) and (1,0).
            for (int c = 0; c < 4; ++c) {
                positions.push_back(Vector3::Scale(corners[c], h));
                normals.push_back(n);
                uvs.push_back({c >= 2 ? 1.0f : 0.0f, (c == 1 || c == 2) ? 1.0f : 0.0f});
            }
            // Seen from outside, corners 0,1,2,3 run one way round; pick the clockwise order.
            const Vector3 face = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
            // On the +x face the corners start (1,-1,-1), (1,-1,1), (1,1,1); the cross product is
            // (-4,0,0), against n, so the order 0,2,1 is used.
            if (Vector3::Dot(face, n) > 0.0f)
                triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            else
                triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    }
    auto mesh = Mesh::Create("box");
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

MeshRef Sphere(float radius, int segments, int rings)
{
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;
    // Both loops include their end value. The last column repeats the first in place but has u =
    // 1, so the texture doesn't run backwards across the seam. Defaults give 25 x 17 = 425
    // vertices. Both counts must be above zero, as they divide here.
    for (int r = 0; r <= rings; ++r) {
        const float polar = Pi * r / rings;
        for (int s = 0; s <= segments; ++s) {
            const float around = 2.0f * Pi * s / segments;
            const Vector3 n {std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
            positions.push_back(n * radius);
            normals.push_back(n);
            uvs.push_back({static_cast<float>(s) / segments, static_cast<float>(r) / rings});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // With 24 segments a row is 25 vertices, so r = 1, s = 2 gives a = 27, b = 28, c = 52,
            // d = 53. Next to the poles one triangle of each pair shrinks to almost nothing,
            // because a whole row sits at one point there.
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            // From outside, going round in +s and down in r is clockwise in a left-handed frame.
            triangles.insert(triangles.end(), {a, b, c, b, d, c});
        }
    auto mesh = Mesh::Create("sphere");
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

MeshRef Grid(Vector2 size, int cellsX, int cellsZ)
{
    // Zero or negative counts become one cell, which also keeps the divisions below from dividing
    // by zero.
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> triangles;
    for (int z = 0; z <= cellsZ; ++z)
        for (int x = 0; x <= cellsX; ++x) {
            const float u = static_cast<float>(x) / cellsX, v = static_cast<float>(z) / cellsZ;
            // The second size component runs along z. The grid starts at the origin instead of
            // being centred: for size (10, 10) and two cells a side, the middle vertex is at (5,
            // 0, 5).
            positions.push_back({u * size.x, 0.0f, v * size.y});
            uvs.push_back({u, v});
        }
    const auto row = static_cast<std::uint32_t>(cellsX + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cellsZ); ++z)
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cellsX); ++x) {
            const std::uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            // Seen from above (+y), a -> c -> d runs clockwise.
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    auto mesh = Mesh::Create("grid");
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::vector<Vector3>(static_cast<std::size_t>(cellsX + 1) * (cellsZ + 1), Vector3::Up()));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

MeshRef WireBox()
{
    std::vector<Vector3> corners;
    corners.reserve(8);
    // The three low bits of i choose the side on x, y and z: i = 5 is binary 101 and gives (0.5,
    // -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        corners.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    std::vector<std::uint32_t> lines;
    // An edge joins two corners that differ in one bit. Taking it only from the corner where that
    // bit is clear lists it once: 8 x 3 / 2 = 12 edges.
    for (std::uint32_t i = 0; i < 8; ++i)
        for (std::uint32_t bit : {1u, 2u, 4u})
            if (!(i & bit))
                lines.insert(lines.end(), {i, i | bit});
    auto mesh = Mesh::Create("wire box");
    mesh->SetPositions(std::move(corners));
    mesh->SetNormals(std::vector<Vector3>(8, Vector3::Up()));
    mesh->SetLines(std::move(lines));
    return mesh;
}

MeshRef WireSphere(int segments)
{
    std::vector<Vector3> points;
    std::vector<std::uint32_t> lines;
    for (int circle = 0; circle < 3; ++circle) {
        const auto base = static_cast<std::uint32_t>(points.size());
        for (int s = 0; s < segments; ++s) {
            const float a = 2.0f * Pi * s / segments, c = std::cos(a), d = std::sin(a);
            points.push_back(circle == 0 ? Vector3 {c, d, 0} : circle == 1 ? Vector3 {c, 0, d} : Vector3 {0, c, d});
            // The remainder closes the circle: with 32 segments the last pair is base + 31 and
            // base + 0.
            lines.insert(lines.end(), {base + s, base + (s + 1) % segments});
        }
    }
    auto mesh = Mesh::Create("wire sphere");
    // Read before the move below, after which the size of points can't be relied on.
    const std::size_t count = points.size();
    mesh->SetPositions(std::move(points));
    mesh->SetNormals(std::vector<Vector3>(count, Vector3::Up()));
    mesh->SetLines(std::move(lines));
    return mesh;
}

} // namespace Engine::MeshShapes
