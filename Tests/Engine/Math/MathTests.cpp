/*
 * Pins down the numeric edge cases of the math types: rounding ties, tolerances, rotation order
 * and the results for degenerate input. The tests share no state and can run in any order. Vector
 * == accepts a small error, so ExactlyEquals is used where a result has to be the target or
 * constant itself and not merely close to it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"

using namespace Engine;

TEST(MathScalar, ClampTestsLowerBoundFirstAndPassesNaN)
{
    EXPECT_EQ(Clamp(5.0f, 10.0f, 0.0f), 10.0f); // lower > upper: lower wins
    EXPECT_EQ(Clamp(-5.0f, 10.0f, 0.0f), 10.0f);
    // NaN compares false with both bounds, so neither bound replaces it and it comes out
    // unchanged.
    EXPECT_TRUE(std::isnan(Clamp(std::nanf(""), 0.0f, 1.0f)));
    EXPECT_EQ(Clamp01(2.0f), 1.0f);
}

TEST(MathScalar, RoundsHalfToEven)
{
    struct Case {
        float in;
        int out;
    };
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and -1.5 gives -2. Only
    // 2.6 is not a tie.
    for (Case c : {Case {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}})
        EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
}

TEST(MathScalar, MoveTowardsLandsExactly)
{
    // The gap of 0.1 is smaller than the step of 0.3, so the result is the target itself and does
    // not overshoot to 1.2.
    EXPECT_EQ(MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    // The difference is taken the shorter way round the circle: from 350 to 10 is +20 through 360,
    // not -340.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
}

TEST(MathVector, EqualityAndNormalisationThresholds)
{
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.001f));
    // A length of 0.00001 counts as having no direction and gives zero, while twice that length
    // still normalises to a unit vector.
    EXPECT_TRUE(Vector3(0.00001f, 0, 0).Normalized().ExactlyEquals(Vector3::Zero()));
    EXPECT_FLOAT_EQ(Vector3(0.00002f, 0, 0).Normalized().x, 1.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
}

TEST(MathQuaternion, EulerOrderAndPitchLooksDown)
{
    const Vector3 lookDown = Quaternion::Euler(30, 0, 0) * Vector3::Forward();
    EXPECT_LT(lookDown.y, 0.0f);
    const Vector3 yawRight = Quaternion::Euler(0, 90, 0) * Vector3::Forward();
    EXPECT_TRUE(yawRight == Vector3::Right());
    // z first, then x, then y.
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    const Quaternion composed = Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 40);
    EXPECT_TRUE(q == composed);
}

TEST(MathQuaternion, EulerAnglesReadBackInZeroTo360)
{
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Negative angles come back with a full turn added, so -10 reads 350, and 370 loses one and
    // reads 10.
    for (Case c : {Case {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 370, 0}, {0, 10, 0}}}) {
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3f);
        EXPECT_NEAR(e.y, c.out.y, 1e-3f);
        EXPECT_NEAR(e.z, c.out.z, 1e-3f);
    }
}

TEST(MathQuaternion, ZeroAndDegenerateDirectionsAreSafe)
{
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()).ExactlyEquals(Quaternion::Identity()));
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::Up(), Vector3(0, 1, 1e-5f)).ExactlyEquals(Quaternion::Identity()));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()).ExactlyEquals(Quaternion::Identity()));
    Quaternion kept = Quaternion::Euler(0, 45, 0);
    // A failed call must leave the output argument alone, which is why it holds a 45 degree yaw
    // beforehand.
    EXPECT_FALSE(Quaternion::TryLookRotation(Vector3::Zero(), Vector3::Up(), kept));
    EXPECT_TRUE(kept == Quaternion::Euler(0, 45, 0));

    const Quaternion flip = Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back());
    EXPECT_TRUE(flip * Vector3::Forward() == Vector3::Back());
    float angle;
    Vector3 axis;
    flip.ToAngleAxis(angle, axis);
    // A half turn about an axis equals a half turn about the opposite axis, so either sign is
    // accepted.
    EXPECT_TRUE(axis == Vector3::Up() || axis == Vector3::Down());
}

TEST(MathQuaternion, RotateTowardsLandsOnTarget)
{
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(Quaternion::RotateTowards(from, to, 100).ExactlyEquals(to));
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-3f);
    const Quaternion half = Quaternion::Slerp(from, to, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(from, half), 45.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Slerp(from, to, 2.0f) == to); // clamps
}

TEST(MathMatrix, TrsInverseAndView)
{
    const Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    const Vector3 p {4, -5, 6};
    EXPECT_TRUE(trs.Inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)) == p);
    const Matrix4x4 view = Matrix4x4::View({0, 0, -10}, Quaternion::Identity());
    // Seen from z = -10 without rotation, the origin lies 10 ahead and maps to +10, so view space
    // looks along +z.
    EXPECT_TRUE(view.MultiplyPoint3x4(Vector3::Zero()) == Vector3(0, 0, 10));
}

TEST(MathVector, RotateTowardsLandsExactlyOnTarget)
{
    // Many directions and lengths: a turn and a stretch within the limits end on the target itself.
    for (int i = 0; i < 500; ++i) {
        const float a = static_cast<float>(i) * 0.37f;
        const Vector3 from {std::cos(a) * 3, 0.2f * static_cast<float>(i % 7), std::sin(a) * 3};
        const Vector3 to {std::sin(a * 1.3f) * 5, 1, std::cos(a * 0.7f) * 5};
        // Neither limit can bind: 10 radians is more than the largest possible turn, pi, and 100
        // exceeds any length difference, as these vectors are at most about 7.2 long.
        EXPECT_TRUE(Vector3::RotateTowards(from, to, 10, 100).ExactlyEquals(to)) << i;
    }
    const Vector3 partial = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 45 * Deg2Rad, 0);
    EXPECT_NEAR(Vector3::Angle(partial, Vector3::Forward()), 45.0f, 1e-3f);
}
