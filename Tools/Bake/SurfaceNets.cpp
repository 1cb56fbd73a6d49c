/*
 * Turns a field that is negative inside a solid into a triangle mesh. Build samples the field at
 * the grid points, gives each cell whose corners have both signs one vertex, and then joins the
 * vertices around each crossed grid edge with two triangles. The vertices have to exist before the
 * joining pass, which finds them through a per-cell index. Project, built on Gradient, pulls each
 * averaged vertex towards the zero surface.
 */
#include "Tools/Bake/SurfaceNets.h"

#include <array>
#include <cmath>

namespace Bake {

using Engine::Vector3;

// Central differences: six field calls, two per axis, so h must not be zero.
Vector3 SurfaceNets::Gradient(const Field& field, Vector3 p, float h)
{
    return Vector3(field(p + Vector3(h, 0, 0)) - field(p - Vector3(h, 0, 0)),
               field(p + Vector3(0, h, 0)) - field(p - Vector3(0, h, 0)),
               field(p + Vector3(0, 0, h)) - field(p - Vector3(0, 0, h)))
        / (2 * h);
}

Vector3 SurfaceNets::Project(const Field& field, Vector3 p, int steps)
{
    for (int i = 0; i < steps; ++i) {
        const Vector3 g = Gradient(field, p, 0.005f);
        const float g2 = g.SqrMagnitude();
        // On a flat spot the division below would throw the point far away, so it stays where it
        // is.
        if (g2 < 1e-8f)
            break;
        // A Newton step: with a field value of 0.4 and a gradient of length 2, g2 is 4 and the
        // point moves 0.4 / 4 * 2 = 0.2.
        p -= g * (field(p) / g2);
    }
    return p;
}

TriangleMesh SurfaceNets::Build(const Field& field, Vector3 low, Vector3 high, float cell)
{
    // These count grid points, one more than the cells: an extent of 1 with cells of 0.25 gives 5
    // points and 4 cells.
    const int nx = static_cast<int>(std::ceil((high.x - low.x) / cell)) + 1;
    const int ny = static_cast<int>(std::ceil((high.y - low.y) / cell)) + 1;
    const int nz = static_cast<int>(std::ceil((high.z - low.z) / cell)) + 1;
    auto at = [&](int x, int y, int z) { return (static_cast<size_t>(z) * ny + y) * nx + x; };
    auto corner = [&](int x, int y, int z) { return low + Vector3(x * cell, y * cell, z * cell); };

    std::vector<float> samples(static_cast<size_t>(nx) * ny * nz);
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x)
                samples[at(x, y, z)] = field(corner(x, y, z));

    // One vertex per crossed cell, at the mean of its edge crossings, then pulled onto the surface.
    TriangleMesh mesh;
    std::vector<int32_t> cellVertex(samples.size(), -1);
    static constexpr std::array<std::array<int, 2>, 12> edges {
        {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
    for (int z = 0; z + 1 < nz; ++z)
        for (int y = 0; y + 1 < ny; ++y)
            for (int x = 0; x + 1 < nx; ++x) {
                float value[8];
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    // Bit 0 of the corner number is the step in x, bit 1 in y and bit 2 in z; the
                    // edge table pairs numbers that differ in one bit.
                    value[c] = samples[at(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1))];
                    inside += value[c] < 0 ? 1 : 0;
                }
                if (inside == 0 || inside == 8)
                    continue;
                Vector3 sum;
                int count = 0;
                for (const auto& edge : edges) {
                    const float a = value[edge[0]], b = value[edge[1]];
                    if ((a < 0) == (b < 0))
                        continue;
                    // The signs differ here, so the divisor is not zero. For a = -1 and b = 3 the
                    // crossing lies at -1 / -4 = 0.25 of the edge.
                    const float t = a / (a - b);
                    const Vector3 pa(edge[0] & 1, (edge[0] >> 1) & 1, (edge[0] >> 2) & 1);
                    const Vector3 pb(edge[1] & 1, (edge[1] >> 1) & 1, (edge[1] >> 2) & 1);
                    sum += Vector3::LerpUnclamped(pa, pb, t);
                    ++count;
                }
                const Vector3 guess = corner(x, y, z) + sum * (cell / static_cast<float>(count));
                Vector3 p = Project(field, guess, 2);
                // Keep the vertex near its cell so thin parts do not fold.
                if ((p - guess).Magnitude() > cell)
                    p = guess;
                cellVertex[at(x, y, z)] = static_cast<int32_t>(mesh.positions.size());
                mesh.positions.push_back(p);
            }

    // A crossed grid edge joins the four cells around it.
    auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d, bool flip) {
        // Swapping two opposite corners reverses the winding. The quad is then split along its
        // shorter diagonal.
        if (flip)
            std::swap(b, d);
        const float ac = Vector3::SqrDistance(mesh.positions[a], mesh.positions[c]);
        const float bd = Vector3::SqrDistance(mesh.positions[b], mesh.positions[d]);
        if (ac <= bd)
            mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
        else
            mesh.indices.insert(mesh.indices.end(), {a, b, d, b, c, d});
    };
    // Starts at 1 because v looks one cell back. The four cells around a crossed edge all contain
    // that edge, so they have vertices and the -1 marker is not used as an index.
    for (int z = 1; z + 1 < nz; ++z)
        for (int y = 1; y + 1 < ny; ++y)
            for (int x = 1; x + 1 < nx; ++x) {
                const bool inside = samples[at(x, y, z)] < 0;
                auto v = [&](int dx, int dy, int dz) {
                    return static_cast<uint32_t>(cellVertex[at(x - dx, y - dy, z - dz)]);
                };
                if (inside != (samples[at(x + 1, y, z)] < 0))
                    quad(v(0, 0, 0), v(0, 1, 0), v(0, 1, 1), v(0, 0, 1), !inside);
                if (inside != (samples[at(x, y + 1, z)] < 0))
                    quad(v(0, 0, 0), v(0, 0, 1), v(1, 0, 1), v(1, 0, 0), !inside);
                if (inside != (samples[at(x, y, z + 1)] < 0))
                    quad(v(0, 0, 0), v(1, 0, 0), v(1, 1, 0), v(0, 1, 0), !inside);
            }
    return mesh;
}

} // namespace Bake
