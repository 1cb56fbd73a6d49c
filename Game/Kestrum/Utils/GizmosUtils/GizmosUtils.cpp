/*
 * Fills a mesh slot held by the caller, so repeated calls rewrite one mesh instead of creating
 * more.
 */
#include "Game/Kestrum/Utils/GizmosUtils/GizmosUtils.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/Mesh.h"

using Engine::Vector3;

std::shared_ptr<Engine::Mesh>& GizmosUtils::GetTriangleMesh(
    std::shared_ptr<Engine::Mesh>& mesh, float zoneAngle, Vector3 zoneDir)
{
    if (!mesh)
        mesh = Engine::Mesh::Create("ZoneTriangle");
    mesh->SetPositions({Vector3::Zero(), Engine::Quaternion::AngleAxis(zoneAngle / 2, Vector3::Up()) * zoneDir,
        Engine::Quaternion::AngleAxis(-zoneAngle / 2, Vector3::Up()) * zoneDir});
    mesh->SetNormals({Vector3::Up(), Vector3::Up(), Vector3::Up()});
    // The index order decides which side is the front; reversing it would turn the triangle away
    // from its upward normals.
    mesh->SetTriangles({2, 1, 0});
    mesh->SetUvs({{0, 0}, {1, 0}, {0, 1}});
    return mesh;
}
