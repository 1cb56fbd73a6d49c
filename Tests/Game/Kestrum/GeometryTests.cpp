/*
 * Checks vector, angle, number, movement, mesh and navigation helpers against values worked out by
 * hand. Most tests call a static function and compare its result directly. Those that expect
 * reported errors create a KestrumFixture first and read the messages it collects. Boundary inputs
 * get the most attention: exact lengths, zero-length segments, half turns, zero time steps and
 * refused arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Math/MathUtils.h"
#include "Engine/Rendering/Mesh.h"
#include "Game/Kestrum/Extentions/FloatExt.h"
#include "Game/Kestrum/Extentions/Vector3Ext.h"
#include "Game/Kestrum/Utils/CalculationsHelpUtils.h"
#include "Game/Kestrum/Utils/EulerUtils.h"
#include "Game/Kestrum/Utils/GizmosUtils/GizmosUtils.h"
#include "Game/Kestrum/Utils/MeshUtils.h"
#include "Game/Kestrum/Utils/MovementUtils.h"
#include "Game/Kestrum/Utils/NavMeshUtils.h"
#include "Game/Kestrum/Utils/QuaternionUtils.h"
#include "KestrumFixture.h"

using Engine::Vector3;

TEST(VectorUtilities, RangeTestsAtTheExactLength)
{
    // A 3-4-5 triangle, so the length is exactly 5 and the boundary tests involve no rounding.
    const Vector3 v {3, 4, 0};
    EXPECT_FALSE(Vector3Ext::IsShorter(v, 5));
    EXPECT_FALSE(Vector3Ext::IsLonger(v, 5));
    // A limit of -5 is met by a length of 5. Comparing squares gives this (25 against 25);
    // comparing plain lengths would not.
    EXPECT_TRUE(Vector3Ext::IsShorterOrEqual(v, -5));
    EXPECT_TRUE(Vector3Ext::IsLongerOrEqual(v, 5));
    EXPECT_TRUE(Vector3Ext::IsLonger(v, 4.99f));
}

TEST(VectorUtilities, ProjectionOnASegment)
{
    const Vector3 p1 {0, 0, 0};
    const Vector3 p2 {10, 0, 0};
    EXPECT_TRUE(Vector3Ext::ProjectOnLineSegment({5, 0, 3}, p1, p2) == Vector3(5, 0, 0));
    // Points beyond either end give that end, not the foot on the extended line.
    EXPECT_TRUE(Vector3Ext::ProjectOnLineSegment({14, 0, 1}, p1, p2) == p2);
    EXPECT_TRUE(Vector3Ext::ProjectOnLineSegment({-3, 0, 1}, p1, p2) == p1);
    // A segment of zero length gives its point; a vertical segment gives the foot on it.
    EXPECT_TRUE(Vector3Ext::ProjectOnLineSegment({5, 0, 0}, {0, 0, 0}, {0, 0, 0}) == Vector3(0, 0, 0));
    EXPECT_TRUE(Vector3Ext::ProjectOnLineSegment({5, 5, 0}, {0, 0, 0}, {0, 10, 0}) == Vector3(0, 5, 0));
}

TEST(AngleUtilities, LowestAngles)
{
    // Whole turns are removed until the angle lies within half a turn: -190 + 360 = 170. Both ends
    // are kept as they are, so 180 and -180 stay different numbers for the same direction.
    const std::pair<float, float> cases[] = {{270, -90}, {-270, 90}, {180, 180}, {-180, -180}, {720, 0}, {-190, 170}};
    for (const auto& [angle, expected] : cases)
        EXPECT_FLOAT_EQ(Kestrum::EulerUtils::ToLowestAngle(angle), expected) << angle;
}

TEST(AngleUtilities, LimitedRotations)
{
    using Kestrum::QuaternionUtils;
    const Vector3 forward = Vector3::Forward();
    const Vector3 right = Vector3::Right();
    EXPECT_NEAR(
        Engine::Quaternion::Angle(QuaternionUtils::GetRotation(forward, right, 10), Engine::Quaternion::Identity()), 10,
        1e-3);
    // The limit exceeds the 90 degrees between the vectors, so the rotation goes all the way to
    // the target and not past it.
    EXPECT_TRUE(QuaternionUtils::GetRotation(forward, right, 180) * forward == right);
    EXPECT_TRUE(QuaternionUtils::GetRotation(forward, right, 0) == Engine::Quaternion::Identity());
    // Only direction counts: a longer parallel vector needs no rotation.
    EXPECT_TRUE(QuaternionUtils::GetRotation(forward, forward * 3, 45) == Engine::Quaternion::Identity());
}

TEST(FloatUtilities, NearlyEqualIsExactEquality)
{
    EXPECT_TRUE(FloatExt::NearlyEqual(0, 0));
    EXPECT_TRUE(FloatExt::NearlyEqual(0.5f, 0.5f));
    EXPECT_FALSE(FloatExt::NearlyEqual(0, 1e-30f));
    // Even the next representable float above 1 is unequal; despite the name, there is no
    // tolerance.
    EXPECT_FALSE(FloatExt::NearlyEqual(1, std::nextafter(1.0f, 2.0f)));
}

TEST(FloatUtilities, ProportionAndLevelBonus)
{
    KestrumFixture fixture;
    using Kestrum::CalculationsHelpUtils;
    EXPECT_FLOAT_EQ(CalculationsHelpUtils::CalculateProp(50, 20, 100), 10);
    EXPECT_FLOAT_EQ(CalculationsHelpUtils::CalculcatePBF(100, 10, 1), 100);
    // Level 1 returns the base, and each further level adds 10: 100 + 2 × 10 = 120. Compounding
    // would give 121.
    EXPECT_FLOAT_EQ(CalculationsHelpUtils::CalculcatePBF(100, 10, 3), 120);
    EXPECT_TRUE(fixture.errors.empty());
    // Dividing by zero reports an error but still returns infinity, so a caller has to cope with
    // the result as well.
    EXPECT_TRUE(std::isinf(CalculationsHelpUtils::CalculateProp(50, 20, 0)));
    EXPECT_EQ(fixture.errors, std::vector<std::string> {"Деление на 0"});
}

TEST(MovementUtilities, SpeedRampAndFrameSpeed)
{
    float speed = 0;
    float frameSpeed = 0;
    Kestrum::MovementUtils::CalculateSpeed(speed, frameSpeed, 1, 10, 0, 5);
    EXPECT_FLOAT_EQ(speed, 5);
    // The speed climbs from 0 to its limit of 5 in half a second, averaging 2.5, and holds 5 for
    // the other half: 0.5 × 2.5 + 0.5 × 5 = 3.75. The frame speed is thus the mean over the step,
    // not the speed at its end.
    EXPECT_FLOAT_EQ(frameSpeed, 3.75f);
    speed = 1;
    Kestrum::MovementUtils::CalculateSpeed(speed, frameSpeed, 0.1f, 10, 0, 5);
    EXPECT_FLOAT_EQ(speed, 2);
    // The limit is not reached here, so the mean is simply (1 + 2) / 2.
    EXPECT_FLOAT_EQ(frameSpeed, 1.5f);
    Kestrum::MovementUtils::CalculateSpeed(speed, frameSpeed, 0, 10, 0, 5);
    EXPECT_FLOAT_EQ(speed, 2);
    // A step of no length gives the current speed and must not divide by the zero time.
    EXPECT_FLOAT_EQ(frameSpeed, 2);
}

TEST(MeshBuilders, SectorFanWithItsTwoEmptyTriangles)
{
    const auto sector = Kestrum::MeshUtils::CreateSector(90, 2, 5);
    ASSERT_EQ(sector->Positions().size(), 6u);
    // Five rim points split 90 degrees into four steps of 22.5, centred on forward. The sixth
    // vertex is the centre, which comes first.
    const float expected[] = {-45, -22.5f, 0, 22.5f, 45};
    for (int j = 0; j < 5; ++j) {
        const Vector3 p = sector->Positions()[static_cast<std::size_t>(j + 1)];
        // The angle is measured from the z axis toward x, hence x before z.
        EXPECT_NEAR(std::atan2(p.x, p.z) * Engine::Rad2Deg, expected[j], 1e-4);
        EXPECT_NEAR(p.Magnitude(), 2, 1e-5);
    }
    const auto minimal = Kestrum::MeshUtils::CreateSector(60, 1, 1);
    // The last two triangles name vertex 0 three times and so cover no area; code that reads the
    // mesh has to tolerate them.
    EXPECT_EQ(minimal->Triangles(), (std::vector<std::uint32_t> {0, 1, 2, 0, 0, 0, 0, 0, 0}));
}

TEST(MeshBuilders, SectorVolumeShape)
{
    const auto volume = Kestrum::MeshUtils::CreateSectorVolume(60, 1, 4, 2, 2);
    EXPECT_EQ(volume->Positions().size(), 8u);
    EXPECT_EQ(volume->Triangles().size(), 30u);
    // The thickness is proportional to the distance from the centre: 2 at radius 4 gives 2 × 1 / 4
    // = 0.5 at radius 1.
    EXPECT_FLOAT_EQ(volume->Positions()[1].y, 0.5f); // inner half-thickness grows with the radius
    EXPECT_FLOAT_EQ(volume->Positions()[3].y, 2);
    const auto byAngle = Kestrum::MeshUtils::CreateSectorVolumeByAngle(60, 1, 4, 3, 90);
    EXPECT_NEAR(byAngle->Positions()[3].y, 8, 1e-5); // 2 × radius × tan 45°
    EXPECT_EQ(Kestrum::MeshUtils::CreateSectorVolumeByAngle(60, 1, 4, 3, 0)->Positions().size(), 4u);
}

TEST(MeshBuilders, GizmoTriangleIsRefilledInPlace)
{
    std::shared_ptr<Engine::Mesh> mesh;
    // The pointer is passed in empty, and the call creates the mesh in it.
    GizmosUtils::GetTriangleMesh(mesh, 90, {0, 0, 1});
    ASSERT_TRUE(mesh);
    const Engine::Mesh* first = mesh.get();
    const float s = std::sin(45 * Engine::Deg2Rad);
    // Half of the 90 degrees lies on each side of the direction, and sin 45° equals cos 45°, so
    // one number serves for both x and z.
    EXPECT_TRUE(mesh->Positions()[1] == Vector3(s, 0, s));
    EXPECT_TRUE(mesh->Positions()[2] == Vector3(-s, 0, s));
    EXPECT_EQ(mesh->Triangles(), (std::vector<std::uint32_t> {2, 1, 0}));
    GizmosUtils::GetTriangleMesh(mesh, 10, {1, 0, 0});
    EXPECT_EQ(mesh.get(), first);
}

TEST(NavigationUtilities, SamplingRefusesInvalidArgumentsBeforeAskingTheMesh)
{
    KestrumFixture fixture;
    Engine::NavMeshHit hit;
    // Set beforehand to show that a refused call clears the old result.
    hit.hit = true;
    EXPECT_FALSE(Kestrum::NavMeshUtils::SamplePositionIterative({}, hit, 2, 100, 0, -1));
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(Kestrum::NavMeshUtils::SamplePositionIterative({}, hit, -1, 100, 4, -1));
    EXPECT_FALSE(Kestrum::NavMeshUtils::SamplePositionIterative({}, hit, 2, 100, 4, 0));
    // One message for each refused call: a count of 0, a negative distance and an empty mask.
    EXPECT_EQ(fixture.errors, std::vector<std::string>(3, "SamplePositionIterative(). Invalid args"));
    // A negative count fails silently.
    EXPECT_FALSE(Kestrum::NavMeshUtils::SamplePositionIterative({}, hit, 2, 100, -3, -1));
    EXPECT_EQ(fixture.errors.size(), 3u);
}
