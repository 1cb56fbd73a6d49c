/*
 * Checks which boxes a camera's frustum keeps and where world points land on its screen.
 * LookingNorth builds one fixed camera, and the tests take either its frustum or its screen
 * positions, so changing its numbers shifts the expected values. The tests share no other state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Rendering/CameraView.h"
#include "Engine/Rendering/Mesh.h"

using namespace Engine;

namespace {

// With no rotation the camera looks along +z, so points with x = 0 and y = 2 lie on its axis.
CameraView LookingNorth()
{
    CameraView camera;
    camera.position = {0, 2, 0};
    camera.rotation = Quaternion::Identity();
    camera.fieldOfView = 60;
    camera.nearClip = 0.3f;
    camera.farClip = 500;
    camera.pixelWidth = 640;
    camera.pixelHeight = 360;
    return camera;
}

} // namespace

// Everything here runs with no window and no GPU: gameplay asks what is visible on a headless run.
TEST(Culling, KeepsWhatIsAheadAndDropsWhatIsBehindOrBeyond)
{
    const Frustum frustum = LookingNorth().ViewFrustum();
    struct Case {
        const char* what;
        Vector3 center;
        Vector3 size;
        bool visible;
    };
    // Touching the view is enough to be visible: the big box has its centre out of view at x =
    // -30, but 25 units of half-width bring its edge to x = -5.
    const Case cases[] = {
        {"ahead", {0, 2, 20}, {1, 1, 1}, true},
        {"behind", {0, 2, -20}, {1, 1, 1}, false},
        {"just behind the eye", {0, 2, -0.6f}, {0.4f, 0.4f, 0.4f}, false},
        {"straddling the eye", {0, 2, 0}, {2, 2, 2}, true},
        {"far left", {-200, 2, 20}, {1, 1, 1}, false},
        {"past the far clip", {0, 2, 600}, {1, 1, 1}, false},
        {"big box poking into view", {-30, 2, 20}, {50, 1, 1}, true},
        {"below, out of view", {0, -60, 20}, {1, 1, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frustum.Intersects(Bounds(c.center, c.size)), c.visible) << c.what;
}

TEST(Culling, MovedBoundsFollowTheMatrix)
{
    const Frustum frustum = LookingNorth().ViewFrustum();
    const Bounds unit({0, 0, 0}, {1, 1, 1});
    // A box turned half round about y, then placed behind: still behind.
    const Matrix4x4 behind = Matrix4x4::TRS({0, 2, -10}, Quaternion::Euler(0, 180, 0), Vector3::One());
    EXPECT_FALSE(frustum.Intersects(TransformBounds(unit, behind)));
    const Matrix4x4 ahead = Matrix4x4::TRS({0, 2, 10}, Quaternion::Euler(0, 45, 0), {4, 1, 1});
    const Bounds moved = TransformBounds(unit, ahead);
    EXPECT_TRUE(frustum.Intersects(moved));
    // At 45 degrees both the 4-long and the 1-long side add to the width: (4 + 1) * 0.7071 / 2 is
    // about 1.768.
    EXPECT_NEAR(moved.extents.x, (4 + 1) * std::sqrt(0.5f) * 0.5f, 1e-4f);
}

TEST(WorldToScreen, CentreCornersAndDepth)
{
    const CameraView camera = LookingNorth();
    const Vector3 centre = camera.WorldToScreen({0, 2, 10});
    EXPECT_NEAR(centre.x, 320, 1e-3f);
    EXPECT_NEAR(centre.y, 180, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // Up and right on screen are up and right in the world.
    const Vector3 upRight = camera.WorldToScreen({1, 3, 10});
    EXPECT_GT(upRight.x, 320);
    EXPECT_GT(upRight.y, 180);
}

TEST(WorldToScreen, StaysFiniteBehindAndBesideTheCamera)
{
    const CameraView camera = LookingNorth();
    // Points in the camera's own plane, or at the eye, have zero depth, where a plain perspective
    // divide would give infinity or NaN.
    const Vector3 points[] = {{0, 2, -10}, {3, 2, 0}, {0, 2, 0}, {0.001f, 2.001f, -1e-7f}, {1e6f, -1e6f, -1e6f}};
    for (const Vector3& p : points) {
        const Vector3 screen = camera.WorldToScreen(p);
        EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y) && std::isfinite(screen.z))
            << p.x << " " << p.y << " " << p.z;
    }
    // The sign of z is how a caller tells a point behind the camera from one ahead.
    EXPECT_LT(camera.WorldToScreen({0, 2, -10}).z, 0);
}
