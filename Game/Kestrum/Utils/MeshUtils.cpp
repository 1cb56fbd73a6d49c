/*
 * Builds view-cone meshes from points spaced evenly along an arc. The flat sector is a fan around
 * the origin; the volume puts four vertices at each arc point, joins neighbouring points with
 * quads and caps the two straight ends. CreateSectorVolumeByAngle turns an angle into a thickness
 * and hands over to CreateSectorVolume, which itself hands over to CreateSector when the thickness
 * is 0.
 */
#include "Game/Kestrum/Utils/MeshUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Engine/Math/MathUtils.h"
#include "Engine/Rendering/Mesh.h"

using Engine::Vector3;

namespace Kestrum {

namespace {

// There are count - 1 steps, so both ends of the arc get a point: 90 degrees with 3 points gives
// -45, 0 and 45. The callers raise count to at least 2, which keeps the divisor above 0.
float ArcAngle(float angle, int index, int count)
{
    return -angle / 2 + static_cast<float>(index) * angle / static_cast<float>(count - 1);
}

} // namespace

std::shared_ptr<Engine::Mesh> MeshUtils::CreateSector(float angle, float radius, int arcPointsCount)
{
    const int n = std::max(arcPointsCount, 2);
    // The origin takes index 0, so the arc point made in pass j has index j + 1.
    std::vector<Vector3> positions {Vector3::Zero()};
    for (int j = 0; j < n; ++j) {
        const float a = ArcAngle(angle, j, n) * Engine::Deg2Rad;
        positions.push_back({radius * std::sin(a), 0, radius * std::cos(a)});
    }
    // Two more triangles than the fan needs stay empty, as the display has always drawn it.
    std::vector<std::uint32_t> triangles(3 * static_cast<std::size_t>(n + 1), 0);
    // With n = 3 this writes (0, 1, 2) and (0, 2, 3).
    for (int j = 1; j <= n - 1; ++j) {
        const std::size_t at = 3 * static_cast<std::size_t>(j - 1);
        triangles[at] = 0;
        triangles[at + 1] = static_cast<std::uint32_t>(j);
        triangles[at + 2] = static_cast<std::uint32_t>(j + 1);
    }
    auto mesh = Engine::Mesh::Create("Sector");
    const std::size_t count = positions.size();
    mesh->SetPositions(std::move(positions));
    mesh->SetUvs(std::vector<Engine::Vector2>(count, Engine::Vector2 {0, 0}));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Engine::Mesh> MeshUtils::CreateSectorVolume(
    float angle, float startRadius, float endRadius, int arcPointsCount, float largerArcThickness)
{
    if (largerArcThickness == 0)
        return CreateSector(angle, endRadius, arcPointsCount);
    const int n = std::max(arcPointsCount, 2);
    const float outer = largerArcThickness;
    // Thickness grows in proportion to radius: radii 2 and 10 with thickness 1 give 0.2 at the
    // inner arc. endRadius must not be 0.
    const float inner = startRadius / endRadius * outer;
    std::vector<Vector3> positions;
    for (int i = 0; i < n; ++i) {
        const float a = ArcAngle(angle, i, n) * Engine::Deg2Rad;
        const float s = std::sin(a);
        const float c = std::cos(a);
        // The order is inner bottom, inner top, outer bottom, outer top. All index arithmetic
        // below relies on it and on four vertices per arc point.
        positions.push_back({s * startRadius, -inner, c * startRadius});
        positions.push_back({s * startRadius, inner, c * startRadius});
        positions.push_back({s * endRadius, -outer, c * endRadius});
        positions.push_back({s * endRadius, outer, c * endRadius});
    }
    std::vector<std::uint32_t> triangles {1, 0, 2, 1, 2, 3};
    for (int i = 1; i < n; ++i) {
        // First vertices of the previous and current arc points; for i = 1 they are 0 and 4, and
        // the top quad is (1, 3, 7) and (1, 7, 5).
        const auto p = static_cast<std::uint32_t>(4 * (i - 1));
        const auto q = static_cast<std::uint32_t>(4 * i);
        triangles.insert(triangles.end(), {p + 1, p + 3, q + 3, p + 1, q + 3, q + 1}); // top
        triangles.insert(triangles.end(), {q + 1, q, p, q + 1, p, p + 1});             // inner
        triangles.insert(triangles.end(), {p + 3, p + 2, q + 2, p + 3, q + 2, q + 3}); // outer
    }
    const auto e = static_cast<std::uint32_t>(4 * (n - 1));
    // The end cap winds opposite to the first one, so that the two face away from each other.
    triangles.insert(triangles.end(), {e + 3, e + 2, e, e + 3, e, e + 1});
    auto mesh = Engine::Mesh::Create("SectorVolume");
    const std::size_t count = positions.size();
    mesh->SetPositions(std::move(positions));
    mesh->SetUvs(std::vector<Engine::Vector2>(count, Engine::Vector2 {0, 0}));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Engine::Mesh> MeshUtils::CreateSectorVolumeByAngle(
    float angle, float startRadius, float endRadius, int arcPointsCount, float thicknessAngle)
{
    // An angle of 0 gives thickness 0 and so the flat sector.
    const float thickness = 2 * endRadius * std::tan(thicknessAngle * Engine::Deg2Rad / 2);
    return CreateSectorVolume(angle, startRadius, endRadius, arcPointsCount, thickness);
}

} // namespace Kestrum
