/*
 * Checks skeletal animation from the loaded model down to the matrices that move vertices. Most
 * clip tests go through LoadFixture, which writes a small model to disk and loads it, then sample
 * a clip into a Pose and compare joints with values worked out by hand. The Pose and
 * AnimationCurve tests build their input in code instead, so a failure there does not point to the
 * loader. Floating point results are mostly compared with a small tolerance, rotations by the
 * angle between them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AnimationFixture.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Pose.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Writes the fixture model, loads it and deletes the file before returning, so the model has to be
// complete in memory by then. A failed load is recorded with its error text but still returns
// null, which is why callers assert on the result before using it.
std::shared_ptr<const Engine::AnimatedModel> LoadFixture()
{
    std::string error;
    const std::string path = WriteFixtureModel("clip-fixture.glb");
    auto model = Engine::AnimatedModel::Load(path, error);
    std::filesystem::remove(path);
    EXPECT_TRUE(model) << error;
    return model;
}

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

} // namespace

TEST(AnimatedModel, ReadsSkeletonAndClipsMirroredBackToEngineAxes)
{
    const auto model = LoadFixture();
    ASSERT_TRUE(model);
    // A reference into the model, valid only while the shared pointer above is held.
    const Engine::Skeleton& skeleton = model->skeleton;
    // Asserted, not just expected, because the joints are indexed directly below.
    ASSERT_EQ(skeleton.JointCount(), 2);
    EXPECT_EQ(skeleton.joints[0].name, "hips");
    EXPECT_EQ(skeleton.joints[0].parent, -1);
    EXPECT_EQ(skeleton.Find("chest"), 1);
    EXPECT_EQ(skeleton.joints[1].parent, 0);
    // Stored at z -1, the chest is one unit forward again.
    ExpectNear(skeleton.joints[1].rest.position, {0, 0, 1});

    // The inverse binds match the mirrored rest pose: at rest every skinning matrix is identity.
    for (const Engine::Matrix4x4& m : Engine::Pose(skeleton).SkinningPalette(skeleton))
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(m.m[i], Engine::Matrix4x4::Identity().m[i], 1e-5f) << i;

    ASSERT_EQ(model->clips.size(), 2u);
    const Engine::AnimationClip* move = model->FindClip("Move");
    const Engine::AnimationClip* jump = model->FindClip("Jump");
    // Both pointers are dereferenced next, and FindClip answers null for an unknown name, as the
    // last check of this test shows.
    ASSERT_TRUE(move && jump);
    EXPECT_TRUE(move->loop);
    EXPECT_FLOAT_EQ(move->length, 1.0f);
    EXPECT_FLOAT_EQ(move->speed, 2.5f);
    EXPECT_EQ(jump->speed, 0);
    EXPECT_FALSE(jump->loop);
    EXPECT_FLOAT_EQ(jump->length, 0.5f);
    EXPECT_EQ(model->FindClip("Swim"), nullptr);
}

TEST(AnimatedModel, UnreadableFileIsAnErrorNamingIt)
{
    // A failed load has two outputs: a null model and a message in this string. The message must
    // contain the path, so that a log line alone tells which model is at fault.
    std::string error;
    EXPECT_EQ(Engine::AnimatedModel::Load("/nonexistent/Cat.glb", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/Cat.glb"), std::string::npos) << error;
}

TEST(AnimationClip, SamplesLinearlyAndWrapsOrHolds)
{
    const auto model = LoadFixture();
    ASSERT_TRUE(model);
    const Engine::AnimationClip& move = *model->FindClip("Move");
    const Engine::AnimationClip& jump = *model->FindClip("Jump");
    struct Case {
        const Engine::AnimationClip* clip;
        float seconds;
        Vector3 hips;
    };
    // The Move clip swings the hips from x 0 to 1 at half a second and back, so 0.25 and 0.75 both
    // give 0.5. It lasts one second and loops: 1.4 is sampled as 0.4 and gives 0.8, while -0.1 is
    // sampled as 0.9 and gives 0.2. Jump does not loop: it raises y from 1 to 3 over 0.5 seconds
    // and clamps outside that range.
    const Case cases[] = {
        {&move, 0.25f, {0.5f, 1, 0}}, {&move, 0.75f, {0.5f, 1, 0}}, {&move, 1.4f, {0.8f, 1, 0}}, // Loops,
        {&move, -0.1f, {0.2f, 1, 0}},                                                            // also backward.
        {&jump, 0.25f, {0, 2, 0}}, {&jump, 3.0f, {0, 3, 0}},                                     // Holds its last key.
        {&jump, -1.0f, {0, 1, 0}},                                                               // And its first.
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh rest pose, because Sample writes only the joints its clip
        // animates and would otherwise leave values of the case before.
        Engine::Pose pose(model->skeleton);
        c.clip->Sample(c.seconds, pose);
        SCOPED_TRACE(c.clip->name + " at " + std::to_string(c.seconds));
        ExpectNear(pose.joints[0].position, c.hips);
    }

    Engine::Pose pose(model->skeleton);
    // Half a second is the far end of the swing, where the chest has turned 45 degrees.
    move.Sample(0.5f, pose);
    EXPECT_LT(Quaternion::Angle(pose.joints[1].rotation, Quaternion::AngleAxis(45, Vector3::Up())), 0.01f);
    // A clip leaves the joints it does not animate alone.
    ExpectNear(pose.joints[1].position, {0, 0, 1});
    // Sampled over the pose that already holds Move, at the very end of Jump, where the chest has
    // grown to twice its size.
    jump.Sample(0.5f, pose);
    ExpectNear(pose.joints[1].scale, {2, 2, 2});
}

TEST(Pose, BlendsPositionsLinearlyAndRotationsTheShortWay)
{
    Engine::Pose a, b;
    // One joint each, given as position, rotation and scale. The turns are 90 degrees apart, from
    // 10 down to -80.
    a.joints = {{{0, 0, 0}, Quaternion::AngleAxis(10, Vector3::Up()), {1, 1, 1}}};
    b.joints = {{{4, 0, 0}, Quaternion::AngleAxis(-80, Vector3::Up()), {3, 3, 3}}};
    // The weight is the share of the second pose. At 0.25 the position is 4 * 0.25 = 1, the scale
    // 1 + 2 * 0.25 = 1.5 and the angle 10 - 90 * 0.25 = -12.5 degrees.
    const Engine::Pose quarter = Engine::Pose::Blend(a, b, 0.25f);
    ExpectNear(quarter.joints[0].position, {1, 0, 0});
    ExpectNear(quarter.joints[0].scale, {1.5f, 1.5f, 1.5f});
    EXPECT_LT(Quaternion::Angle(quarter.joints[0].rotation, Quaternion::AngleAxis(-12.5f, Vector3::Up())), 0.01f);

    // q and -q are the same rotation: the blend must not take the long way round.
    Engine::Pose flipped = b;
    // Copied before the negation, so that all four components come from the unchanged rotation.
    const Quaternion q = flipped.joints[0].rotation;
    flipped.joints[0].rotation = {-q.x, -q.y, -q.z, -q.w};
    // Halfway between 10 and -80 degrees is -35. A blend that ignored the sign of the quaternion
    // would end far from it.
    const Engine::Pose half = Engine::Pose::Blend(a, flipped, 0.5f);
    EXPECT_LT(Quaternion::Angle(half.joints[0].rotation, Quaternion::AngleAxis(-35, Vector3::Up())), 0.01f);

    // The ends of the range must return the input positions themselves, so no tolerance is used
    // here.
    EXPECT_EQ(Engine::Pose::Blend(a, b, 0).joints[0].position, a.joints[0].position);
    EXPECT_EQ(Engine::Pose::Blend(a, b, 1).joints[0].position, b.joints[0].position);
}

TEST(Pose, SkinningPaletteMovesVerticesWithTheirJoint)
{
    Engine::Skeleton skeleton;
    skeleton.joints.resize(2);
    skeleton.joints[0].name = "hips";
    skeleton.joints[1].name = "chest";
    skeleton.joints[1].parent = 0;
    skeleton.joints[1].rest.position = {0, 0, 1};
    // The bind matrices are derived from the rest pose, so names, parents and rest positions must
    // all be set before this loop. Each joint gets the inverse of its own model space matrix at
    // rest, which makes the palette the identity until a pose moves something.
    for (std::size_t i = 0; i < 2; ++i)
        skeleton.joints[i].inverseBind = Engine::Pose(skeleton).ModelSpace(skeleton)[i].Inverse();

    Engine::Pose pose(skeleton);
    // Only the hips are moved. The chest keeps its local rest position and must follow through its
    // parent.
    pose.joints[0].position = {2, 0, 0};
    pose.joints[0].rotation = Quaternion::AngleAxis(90, Vector3::Up());
    // For the chest vertex the inverse bind first takes (0, 0, 1) to the joint's origin. The posed
    // chest then lies one unit along the turned forward axis, which is now (1, 0, 0), and the hips
    // add (2, 0, 0), giving (3, 0, 0).
    const std::vector<Engine::Matrix4x4> palette = pose.SkinningPalette(skeleton);
    // A vertex bound at the chest (0, 0, 1) turns with the hips: forward becomes right.
    ExpectNear(palette[1].MultiplyPoint3x4({0, 0, 1}), {3, 0, 0});
    ExpectNear(palette[0].MultiplyPoint3x4({0, 0, 0}), {2, 0, 0});
}

TEST(AnimationCurve, EvaluatesBetweenKeysAndLoops)
{
    // Runs from value 0 at time 0 to value 4 at time 2, so the slope is 2 and time 1 gives 2.
    const Engine::AnimationCurve line = Engine::AnimationCurve::Linear(0, 0, 2, 4);
    // A key is time, value and two tangents. This curve rises to 1 at half a second and falls
    // back, and the last argument makes it loop with a period of one second: 1.5 and -0.5 both
    // land on the peak, and 10.25 reads like 0.25.
    Engine::AnimationCurve bob({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}, true);
    // The keys are given last first. Halfway between them the value is 5 only if the curve puts
    // them in time order.
    Engine::AnimationCurve unsorted({{1, 10, 0, 0}, {0, 0, 0, 0}});
    struct Case {
        const Engine::AnimationCurve* curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {&line, 1, 2},
        {&line, 0.5f, 1},
        {&line, -1, 0}, // Holds before the first key,
        {&line, 5, 4},  // and after the last.
        {&bob, 0.25f, 0.5f},
        {&bob, 0.5f, 1},
        {&bob, 1.5f, 1},  // Loops forward,
        {&bob, -0.5f, 1}, // and backward.
        {&bob, 10.25f, 0.5f},
        {&unsorted, 0.5f, 5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;

    // Flat tangents ease: a quarter of the way the value is below the straight line's quarter.
    EXPECT_LT(Engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}).Evaluate(0.25f), 0.25f);
    // Guards the index into the keys on the next line.
    ASSERT_EQ(bob.Length(), 3);
    EXPECT_FLOAT_EQ(bob.Keys()[1].value, 1);
    // A curve without keys has nothing to hold on to and evaluates to 0.
    EXPECT_EQ(Engine::AnimationCurve().Evaluate(3), 0);
}
