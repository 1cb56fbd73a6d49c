/*
 * Turns the scene's box colliders into quads, bakes them into a navigation mesh and installs the
 * result for the whole scene. It all happens once, in OnCreate, so boxes that are added or moved
 * later are not in the mesh. A script can read `baked` to learn whether the mesh was installed.
 */
#include "Tools/Playtest/Fixtures/FixtureNavMesh.h"

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBuilder.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshGeometry.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Transform.h"

void FixtureNavMesh::Describe(Engine::TypeBuilder<FixtureNavMesh>& type)
{
    type.Field("linkFrom", &FixtureNavMesh::linkFrom);
    type.Field("linkTo", &FixtureNavMesh::linkTo);
    type.Field("agentRadius", &FixtureNavMesh::agentRadius);
    type.Field("baked", &FixtureNavMesh::baked);
}

void FixtureNavMesh::OnCreate()
{
    Engine::NavMeshGeometry geometry;
    for (const Engine::Ref<Engine::BoxCollider>& box : Engine::FindObjectsOfType<Engine::BoxCollider>()) {
        const Engine::Transform& transform = box->Transform();
        // Corners are measured from the box's centre, so half the size reaches each side.
        const Engine::Vector3 half = box->Size() * 0.5f;
        Engine::Vector3 corner[8];
        // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. With half = (2,
        // 0.5, 3), corner 5 (binary 101) is (2, -0.5, 3) before the transform. The face table
        // below depends on this numbering.
        for (int i = 0; i < 8; ++i)
            corner[i] = transform.TransformPoint(
                {i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z});
        // Each face as a quad, wound so that its outside is up when it faces up.
        const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (const auto& face : faces)
            geometry.AddQuad(corner[face[0]], corner[face[1]], corner[face[2]], corner[face[3]]);
    }
    Engine::NavMeshBuildSettings settings;
    settings.agentRadius = agentRadius;
    std::vector<Engine::OffMeshLinkSource> links;
    // The link needs both markers; with either one unset the mesh is baked without a link.
    if (linkFrom && linkTo)
        links.push_back({linkFrom->Position(), linkTo->Position(), 1.0f, true, 0, 1});
    std::string error;
    auto data = Engine::NavMeshBuilder::Bake(geometry, settings, links, &error);
    // A failed bake leaves through here, so the current mesh data is not replaced and `baked`
    // stays false.
    if (!data) {
        Engine::Log::Error("The test scene's navigation mesh did not bake: {}", error);
        return;
    }
    Engine::NavMesh::SetData(std::move(data));
    baked = true;
}
