/*
 * Collects triangles as flat arrays for the bake, with quads and boxes broken down into
 * AddTriangle calls.
 */
#include "Engine/Navigation/NavMeshGeometry.h"

namespace Engine {

void NavMeshGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c, int area)
{
    // Corners are never shared: the second triangle gets vertices 3, 4 and 5 even where it touches
    // the first.
    const int first = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    indices.push_back(first);
    indices.push_back(first + 1);
    indices.push_back(first + 2);
    areas.push_back(static_cast<std::uint8_t>(area));
}

void NavMeshGeometry::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, int area)
{
    // Split along the diagonal from a to c; both halves keep the quad's winding.
    AddTriangle(a, b, c, area);
    AddTriangle(a, c, d, area);
}

void NavMeshGeometry::AddBox(Vector3 min, Vector3 max, int area)
{
    // Corners 0 to 3 run around the bottom, and 4 to 7 lie directly above them.
    const Vector3 p[8] = {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, min.y, max.z}, {min.x, min.y, max.z},
        {min.x, max.y, min.z}, {max.x, max.y, min.z}, {max.x, max.y, max.z}, {min.x, max.y, max.z}};
    // Wound so that each face's front looks out of the box in the left-handed, y-up world.
    AddQuad(p[4], p[7], p[6], p[5], area); // top
    AddQuad(p[0], p[1], p[2], p[3], area); // bottom
    AddQuad(p[0], p[4], p[5], p[1], area);
    AddQuad(p[1], p[5], p[6], p[2], area);
    AddQuad(p[2], p[6], p[7], p[3], area);
    AddQuad(p[3], p[7], p[4], p[0], area);
}

} // namespace Engine
