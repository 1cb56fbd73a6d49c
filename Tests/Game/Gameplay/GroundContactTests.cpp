/*
 * Checks how the cat's movement reads the ground: falling, sliding, slope angle, body tilt and the
 * right to jump. DropOnto teleports the cat above one of the scene's surfaces and runs frames
 * until it lands; the tests then read Movement() and the character controller. The steep slope
 * lies at x = 100 and the gentle one at x = -100.
 */
#include <cmath>

#include "Engine/Math/MathUtils.h"
#include "Engine/Physics/CharacterController.h"
#include "Tests/Game/Gameplay/PlayerFixture.h"

namespace {

class GroundContactTest : public PlayerFixture {
protected:
    /// Drops the cat onto what lies under the point and lets it settle a little.
    void DropOnto(Engine::Vector3 above)
    {
        Movement().Teleport(above, Engine::Quaternion::Identity());
        // Runs at least five frames, since the falling state may not show right after a teleport,
        // then continues only while the cat falls, for 300 frames at most.
        for (int i = 0; i < 300 && (Movement().IsFalling() || frames < 5); ++i, ++frames)
            Frames(1);
        // Reset so that a second drop in the same test gets its five frames too.
        frames = 0;
    }

    static float AngleFromUp(Engine::Vector3 v) { return Engine::Vector3::Angle(Engine::Vector3::Up(), v); }

    int frames = 0;
};

TEST_F(GroundContactTest, OnFlatGroundTheCatStandsUprightAndCanJump)
{
    EXPECT_FALSE(Movement().IsFalling());
    EXPECT_FALSE(Movement().IsSlidingAlongGround());
    EXPECT_NEAR(Movement().GroundNormalAngle(), 0, 0.5f);
    EXPECT_NEAR(AngleFromUp(Movement().AlignGroundNormal()), 0, 0.5f);
    int jumps = 0;
    Movement().jumpEvent.Add(nullptr, [&] { ++jumps; });
    Movement().Jump();
    Movement().Jump();
    EXPECT_EQ(jumps, 1) << "a second press within the jump frequency is no jump";
    Frames(1);
    EXPECT_GT(Movement().MoveDirection().y, 0) << "the impulse arrives in the next frame";
}

TEST_F(GroundContactTest, OnASteepSlidingSlopeTheCatSlidesDownhillAndCannotJump)
{
    // Read before any sliding, to compare with the limit after the cat has left the slope.
    const float startLimit = player->Object().GetComponent<Engine::CharacterController>()->SlopeLimit();
    DropOnto({100, 40, 0});
    Frames(3);
    ASSERT_TRUE(Movement().IsSlidingAlongGround());
    EXPECT_NEAR(Movement().GroundNormalAngle(), 55, 3);
    EXPECT_FLOAT_EQ(player->Object().GetComponent<Engine::CharacterController>()->SlopeLimit(), 40)
        << "the slope limit is the sliding surface's";

    int jumps = 0;
    Movement().jumpEvent.Add(nullptr, [&] { ++jumps; });
    Movement().Jump();
    EXPECT_EQ(jumps, 0) << "no jump while sliding";

    const Engine::Vector3 normal = Movement().GroundNormal();
    // The horizontal part of a slope's normal points downhill: at 55 degrees falling towards +x
    // the normal is about (0.82, 0.57, 0), which gives (1, 0, 0). With unit length, the dot
    // product below is a distance.
    const Engine::Vector3 downhill = Engine::Vector3(normal.x, 0, normal.z).Normalized();
    const Engine::Vector3 before = Position();
    Frames(10);
    const Engine::Vector3 moved = Position() - before;
    EXPECT_GT(Engine::Vector3::Dot(moved, downhill), 0.5f) << "it slides toward where the slope falls away";
    EXPECT_LT(moved.y, 0);

    DropOnto({0, 10, -50});
    Frames(3);
    EXPECT_FALSE(Movement().IsSlidingAlongGround());
    EXPECT_FLOAT_EQ(player->Object().GetComponent<Engine::CharacterController>()->SlopeLimit(), startLimit)
        << "away from sliding ground the limit is the controller's own again";
}

TEST_F(GroundContactTest, OnAGentleSlopeTheTiltIsHeldToTheSurfacesLimit)
{
    DropOnto({-100, 40, 0});
    Frames(3);
    EXPECT_FALSE(Movement().IsSlidingAlongGround());
    // The measured ground angle stays at the real 30 degrees; only the normal used for tilting the
    // cat is limited.
    EXPECT_NEAR(Movement().GroundNormalAngle(), 30, 3);
    EXPECT_NEAR(AngleFromUp(Movement().AlignGroundNormal()), 25, 0.5f) << "the ground's alignMaxAngle is 25";
}

TEST_F(GroundContactTest, InTheAirTheNormalsReturnToUpright)
{
    // Landing on the slope first tilts the normals, so there is something to return to upright.
    DropOnto({-100, 40, 0});
    Movement().Teleport({0, 80, 0}, Engine::Quaternion::Identity());
    Frames(3);
    ASSERT_TRUE(Movement().IsFalling());
    EXPECT_NEAR(AngleFromUp(Movement().AlignGroundNormal()), 0, 0.01f);
    EXPECT_NEAR(Movement().GroundNormalAngle(), 0, 0.01f);
}

} // namespace
