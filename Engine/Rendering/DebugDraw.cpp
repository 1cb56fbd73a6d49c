/*
 * Gathers debug shapes and lines until Clear is called. Solid and wire shapes are stored as a mesh
 * with its matrix and colour, while lines are stored as bare end points that BuildLines joins into
 * one mesh. The current matrix and colour are applied as each item is added, so changing them
 * later leaves earlier items alone.
 */
#include "Engine/Rendering/DebugDraw.h"

#include "Engine/Rendering/MeshShapes.h"

namespace Engine {

void DebugDraw::Line(Vector3 from, Vector3 to)
{
    lineEnds.push_back(matrix.MultiplyPoint3x4(from));
    lineEnds.push_back(matrix.MultiplyPoint3x4(to));
    // One colour for each end keeps this list as long as lineEnds, as BuildLines needs one per
    // vertex.
    lineColors.insert(lineColors.end(), {color, color});
}

void DebugDraw::Cube(Vector3 center, Vector3 size)
{
    // Made on first use and kept; Clear doesn't drop it.
    if (!box)
        box = MeshShapes::Box();
    shapes.push_back({box, matrix * Matrix4x4::TRS(center, {}, size), color});
}

void DebugDraw::WireCube(Vector3 center, Vector3 size)
{
    if (!wireBox)
        wireBox = MeshShapes::WireBox();
    shapes.push_back({wireBox, matrix * Matrix4x4::TRS(center, {}, size), color});
}

void DebugDraw::Sphere(Vector3 center, float radius)
{
    if (!sphere)
        sphere = MeshShapes::Sphere(1.0f, 20, 12);
    // The shared mesh has radius 1, so scaling by the radius gives the wanted size.
    shapes.push_back({sphere, matrix * Matrix4x4::TRS(center, {}, Vector3::One() * radius), color});
}

void DebugDraw::WireSphere(Vector3 center, float radius)
{
    if (!wireSphere)
        wireSphere = MeshShapes::WireSphere();
    shapes.push_back({wireSphere, matrix * Matrix4x4::TRS(center, {}, Vector3::One() * radius), color});
}

void DebugDraw::DrawMesh(const MeshRef& mesh, Vector3 position, Quaternion rotation, Vector3 scale)
{
    if (mesh)
        shapes.push_back({mesh, matrix * Matrix4x4::TRS(position, rotation, scale), color});
}

MeshRef DebugDraw::BuildLines() const
{
    if (lineEnds.empty())
        return nullptr;
    auto mesh = Mesh::Create("debug lines");
    std::vector<std::uint32_t> indices(lineEnds.size());
    // Ends are stored in pairs, so the indices just count up: the third line uses 4 and 5.
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint32_t>(i);
    mesh->SetPositions(lineEnds);
    mesh->SetNormals(std::vector<Vector3>(lineEnds.size(), Vector3::Up()));
    mesh->SetColors(lineColors);
    mesh->SetLines(std::move(indices));
    return mesh;
}

void DebugDraw::Clear()
{
    shapes.clear();
    lineEnds.clear();
    lineColors.clear();
}

} // namespace Engine
