#include <gtest/gtest.h>

#include "RenderFixture.h"

using namespace Engine;

namespace {

#define OPEN_GL_OR_SKIP(fixture)                                                                                       \
    GlFixture fixture;                                                                                                 \
    if (!fixture.Open())                                                                                               \
        GTEST_SKIP() << "No GL here: " << fixture.failure;

/// The mean colour of a small square round a pixel (x from the left, y from the top).
Color Around(const Image& image, int x, int y)
{
    Color sum(0, 0, 0, 0);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            sum = sum + image.GetPixel(x + dx, y + dy) * (1.0f / 25.0f);
    return sum;
}

} // namespace

TEST(RenderFrame, OffscreenContextIsEs3)
{
    OPEN_GL_OR_SKIP(gl);
    EXPECT_NE(gl.window->GlVersion().find("OpenGL ES 3"), std::string::npos) << gl.window->GlVersion();
    EXPECT_GT(gl.window->Width(), gl.window->Height());
    EXPECT_TRUE(gl.renderer->LastError().empty());
}

TEST(RenderFrame, SkyAboveGroundBelowBallInTheMiddle)
{
    OPEN_GL_OR_SKIP(gl);
    DemoScene scene;
    gl.renderer->SetMultisampling(4);
    scene.Render(*gl.renderer, 3.0f);
    ASSERT_TRUE(gl.renderer->LastError().empty()) << gl.renderer->LastError();
    const Image frame = gl.renderer->ReadPixels();
    ASSERT_EQ(frame.Width(), 640);
    ASSERT_EQ(frame.Height(), 360);
    frame.SavePng("render_demo.png");

    const Color sky = Around(frame, 40, 6);
    EXPECT_GT(sky.b, sky.r) << "sky " << sky.r << " " << sky.g << " " << sky.b;
    EXPECT_GT(sky.b, 0.6f);
    const Color ground = Around(frame, 320, 352);
    EXPECT_GT(ground.g, ground.b) << "ground " << ground.r << " " << ground.g << " " << ground.b;
    EXPECT_GT(ground.g, 0.3f);
    const Color ball = Around(frame, 320, 180);
    EXPECT_GT(ball.r, ball.g + 0.15f) << "ball " << ball.r << " " << ball.g << " " << ball.b;
    EXPECT_GT(ball.r, ball.b + 0.15f);

    const RenderStats& stats = gl.renderer->Stats();
    EXPECT_GT(stats.draws, 5);
    EXPECT_GT(stats.triangles, 10000);
    EXPECT_GT(stats.shadowDraws, 0);
}

TEST(RenderFrame, CulledObjectsAreNotDrawn)
{
    OPEN_GL_OR_SKIP(gl);
    DemoScene scene;
    CameraView camera = scene.Camera();
    gl.renderer->BeginFrame(camera, 0);
    const Vector3 behind = camera.position - camera.Forward() * 20.0f;
    EXPECT_FALSE(gl.renderer->Draw(scene.ball, scene.ballMaterial, Matrix4x4::Translate(behind)));
    EXPECT_TRUE(gl.renderer->Draw(scene.ball, scene.ballMaterial, Matrix4x4::Translate(scene.BallCenter())));
    gl.renderer->EndFrame();
    EXPECT_EQ(gl.renderer->Stats().culled, 1);
    // One ball and the sky.
    EXPECT_EQ(gl.renderer->Stats().draws, 2);
}

TEST(RenderFrame, MultisamplingSwitchesAtRunTime)
{
    OPEN_GL_OR_SKIP(gl);
    DemoScene scene;
    gl.renderer->SetMultisampling(0);
    scene.Render(*gl.renderer, 0);
    EXPECT_EQ(gl.renderer->Multisampling(), 0);
    const Image plain = gl.renderer->ReadPixels();
    gl.renderer->SetMultisampling(4);
    gl.renderer->SetRenderSize(320, 180);
    scene.Render(*gl.renderer, 0);
    EXPECT_GT(gl.renderer->Multisampling(), 1);
    const Image smooth = gl.renderer->ReadPixels();
    EXPECT_EQ(smooth.Width(), 320);
    // The same picture at half size: the ball is still in the middle.
    const Color a = Around(plain, 320, 180), b = Around(smooth, 160, 90);
    EXPECT_NEAR(a.r, b.r, 0.08f);
    EXPECT_NEAR(a.g, b.g, 0.08f);
    gl.renderer->Present(gl.window->Width(), gl.window->Height());
    gl.window->Present();
}
