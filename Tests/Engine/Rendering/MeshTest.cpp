#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshShapes.h"

using namespace Engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST(RunTimeMesh, NormalsComeFromClockwiseTriangles)
{
    // A floor quad and a wall quad that share an edge, wound clockwise seen from above and from -z.
    auto mesh = Mesh::Create();
    mesh->SetPositions({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 3}));
    mesh->RecalculateNormals();
    const auto& n = mesh->Normals();
    ASSERT_EQ(n.size(), 6u);
    ExpectNear(n[1], Vector3::Up());
    ExpectNear(n[2], Vector3::Up());
    ExpectNear(n[4], Vector3::Back());
    ExpectNear(n[5], Vector3::Back());
    // On the shared edge the two faces average, with equal areas.
    ExpectNear(n[0], Vector3(0, 1, -1).Normalized());
}

TEST(RunTimeMesh, RejectsIndicesPastTheVertices)
{
    auto mesh = Mesh::Create();
    mesh->SetPositions({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 3}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));
    EXPECT_EQ(mesh->TriangleCount(), 1u);
}

TEST(RunTimeMesh, ShapesFaceOutward)
{
    // Every generated shape's triangles must wind so their computed normals agree with the given ones.
    for (const MeshRef& shape :
        {MeshShapes::Box({2, 1, 3}), MeshShapes::Sphere(1, 12, 8), MeshShapes::Grid({4, 4}, 2, 2)}) {
        const std::vector<Vector3> given = shape->Normals();
        shape->RecalculateNormals();
        for (std::size_t i = 0; i < given.size(); ++i) {
            // A sphere's pole vertices meet only zero-area triangles, so they have no face to agree with.
            if (std::fabs(given[i].y) < 0.999f || shape->Name() != "sphere") {
                EXPECT_GT(Vector3::Dot(given[i], shape->Normals()[i]), 0.5f) << shape->Name() << " vertex " << i;
            }
        }
    }
}

TEST(SkinnedMesh, BakedPoseFollowsTheBones)
{
    // Two bones: the root at the origin, a second at y = 1. The top vertex belongs to the second,
    // the middle one half to each.
    auto mesh = Mesh::Create("bar");
    mesh->SetPositions({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}});
    mesh->SetNormals({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2}));
    BoneWeights root, half, tip;
    root.weights = {1, 0, 0, 0};
    half.bones = {0, 1, 0, 0};
    half.weights = {0.5f, 0.5f, 0, 0};
    tip.bones = {1, 0, 0, 0};
    tip.weights = {1, 0, 0, 0};
    mesh->SetWeights({root, half, tip});
    const Matrix4x4 bone1Rest = Matrix4x4::Translate({0, 1, 0});
    mesh->SetBindPoses({Matrix4x4::Identity(), bone1Rest.Inverse()});
    ASSERT_TRUE(mesh->Skinned());

    // The second bone turns 90 degrees about z at its rest place: the tip swings to -x.
    const Matrix4x4 bones[] = {Matrix4x4::Identity(), bone1Rest * Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90))};
    const std::vector<Matrix4x4> palette = SkinningPalette(bones, mesh->BindPoses());
    const MeshRef baked = mesh->BakePose(palette);

    ASSERT_FALSE(baked->Skinned());
    ExpectNear(baked->Positions()[0], {0, 0, 0});
    ExpectNear(baked->Positions()[1], {0, 1, 0});
    ExpectNear(baked->Positions()[2], {-1, 1, 0});
    ExpectNear(baked->Normals()[2], {0, 1, 0});
    ExpectNear(baked->LocalBounds().Min(), {-1, 0, 0});
    EXPECT_EQ(baked->Triangles(), mesh->Triangles());
    // The rest pose bakes to the mesh itself.
    const Matrix4x4 rest[] = {Matrix4x4::Identity(), bone1Rest};
    const MeshRef same = mesh->BakePose(SkinningPalette(rest, mesh->BindPoses()));
    for (std::size_t i = 0; i < 3; ++i)
        ExpectNear(same->Positions()[i], mesh->Positions()[i]);
}

TEST(SkinnedMesh, MissingBonesAndZeroWeightsLeaveVerticesInPlace)
{
    auto mesh = Mesh::Create();
    mesh->SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(mesh->SetTriangles({0, 2, 1}));
    BoneWeights none, outOfRange;
    outOfRange.bones = {7, 0, 0, 0};
    outOfRange.weights = {1, 0, 0, 0};
    mesh->SetWeights({none, outOfRange, none});
    mesh->SetBindPoses({Matrix4x4::Identity()});
    const Matrix4x4 moved[] = {Matrix4x4::Translate({5, 0, 0})};
    const MeshRef baked = mesh->BakePose(moved);
    for (std::size_t i = 0; i < 3; ++i)
        ExpectNear(baked->Positions()[i], mesh->Positions()[i]);
    // Normals missing on the source are computed, facing up for this clockwise-from-above triangle.
    ExpectNear(baked->Normals()[0], Vector3::Up());
}
