/*
 * Renders small scenes through the real Renderer, reads the finished frame back as a Bitmap and
 * judges it by mean colours at chosen pixels and by the renderer's counters. A test that draws
 * opens its own GL fixture and is skipped where none can be opened. A frame runs from BeginFrame
 * through the draw calls to EndFrame, and pixels and statistics are read after that. DemoScene
 * supplies lit content with a ball and a bending tube, while PanelScene splits a frame into Begin
 * and Centre so that a test can submit its own draws in between.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"

#include "Engine/Rendering/MeshShapes.h"
#include "Engine/Rendering/ScreenLayer.h"
#include "Engine/Rendering/Texture.h"

using namespace Engine;

namespace {

// This has to be a macro, since GTEST_SKIP returns from the function it stands in and so must
// expand in the test body itself. It also declares the fixture there, which keeps the context
// alive until the test ends. It expands to several statements, so it cannot be the body of an
// unbraced if.
#define OPEN_GL_OR_SKIP(fixture)                                                                                       \
    GlFixture fixture;                                                                                                 \
    if (!fixture.Open())                                                                                               \
        GTEST_SKIP() << "No GL here: " << fixture.failure;

/// The mean colour of a small square round a pixel (x from the left, y from the top).
Color Around(const Bitmap& image, int x, int y)
{
    // Each of the 25 pixels weighs 1/25, so one stray pixel shifts the result by at most 4 percent
    // of its range. The square reaches two pixels each way: a centre of y = 352 reads rows 350 to
    // 354, still inside a frame 360 high.
    Color sum(0, 0, 0, 0);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            sum = sum + image.GetPixel(x + dx, y + dy) * (1.0f / 25.0f);
    return sum;
}

} // namespace

// Opens no fixture on purpose: creation has to fail by returning null with a message. The text is
// compared in full, so rewording it in the renderer means changing it here too.
TEST(RenderFrame, NoContextIsOneClearError)
{
    // Before any window opens there is no current context.
    std::string error;
    EXPECT_EQ(Renderer::Create(error), nullptr);
    EXPECT_EQ(error, "No OpenGL ES 3.0 context is current");
}

TEST(RenderFrame, OffscreenContextIsEs3)
{
    OPEN_GL_OR_SKIP(gl);
    // Searched for as a substring, because the version string may carry more text round these
    // words.
    EXPECT_NE(gl.window->GlVersion().find("OpenGL ES 3"), std::string::npos) << gl.window->GlVersion();
    EXPECT_GT(gl.window->Width(), gl.window->Height());
    EXPECT_TRUE(gl.renderer->LastError().empty());
}

TEST(RenderFrame, SkyAboveGroundBelowBallInTheMiddle)
{
    OPEN_GL_OR_SKIP(gl);
    DemoScene scene;
    gl.renderer->SetMultisampling(4);
    // The multisampling setting is made before the scene is rendered, and errors are checked
    // before the pixels are read, so that a GL failure is reported as such and not as a wrong
    // colour.
    scene.Render(*gl.renderer, 3.0f);
    ASSERT_TRUE(gl.renderer->LastError().empty()) << gl.renderer->LastError();
    const Bitmap frame = gl.renderer->ReadPixels();
    // The sample points below are absolute pixels chosen for 640 by 360, so a different frame size
    // ends the test here.
    ASSERT_EQ(frame.Width(), 640);
    ASSERT_EQ(frame.Height(), 360);
    frame.SavePng("render_demo.png");

    // Near the top left corner, away from the ball. The checks compare channels with each other
    // and with loose limits, so moderate changes to the lighting do not break them.
    const Color sky = Around(frame, 40, 6);
    EXPECT_GT(sky.b, sky.r) << "sky " << sky.r << " " << sky.g << " " << sky.b;
    EXPECT_GT(sky.b, 0.6f);
    const Color ground = Around(frame, 320, 352);
    EXPECT_GT(ground.g, ground.b) << "ground " << ground.r << " " << ground.g << " " << ground.b;
    EXPECT_GT(ground.g, 0.3f);
    const Color ball = Around(frame, 320, 180);
    // Red must lead by a clear margin, which neither the blue sky nor the green ground could meet.
    EXPECT_GT(ball.r, ball.g + 0.15f) << "ball " << ball.r << " " << ball.g << " " << ball.b;
    EXPECT_GT(ball.r, ball.b + 0.15f);

    const RenderStats& stats = gl.renderer->Stats();
    // Lower limits only: the demo scene may gain objects without an edit here, but losing the
    // shadow pass or most of the geometry is noticed.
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
    // Stepping back 20 units against the view direction puts the ball wholly behind the camera
    // wherever the demo camera stands.
    const Vector3 behind = camera.position - camera.Forward() * 20.0f;
    // Draw returns whether the object passed the view test, so the rejected ball gives false and
    // adds to the culled count, not to the draws.
    EXPECT_FALSE(gl.renderer->Draw(scene.ball, scene.ballMaterial, Matrix4x4::Translate(behind)));
    EXPECT_TRUE(gl.renderer->Draw(scene.ball, scene.ballMaterial, Matrix4x4::Translate(scene.BallCenter())));
    gl.renderer->EndFrame();
    EXPECT_EQ(gl.renderer->Stats().culled, 1);
    // One ball and the sky.
    EXPECT_EQ(gl.renderer->Stats().draws, 2);
}

TEST(RenderFrame, OutOfViewCastersOnlyWhenTheirShadowCanBeSeen)
{
    OPEN_GL_OR_SKIP(gl);
    DemoScene scene;
    Renderer& renderer = *gl.renderer;
    renderer.SetShadows(true);
    // Straight down makes the cases easy to reason about: a shadow keeps the x and z of its caster
    // and only falls in y.
    renderer.environment.sunDirection = Vector3::Down();
    CameraView camera; // at the origin, looking along z
    // The expected counts come from the mesh itself, so they hold when the ball's tessellation
    // changes.
    const int ball = static_cast<int>(scene.ball->TriangleCount());
    struct Case {
        const char* what;
        Vector3 at;
        bool inView;
        int shadowTriangles;
    };
    // The second ball, at height 60 and z = 30, is outside the view, but its shadow falls through
    // y = 0 at z = 30, straight ahead of the camera. The third drops along z = -10 and never gets
    // in front of it.
    const Case cases[] = {
        {"in view", {0, 0, 20}, true, ball},
        {"above the view, its shadow falling into it", {0, 60, 30}, false, ball},
        {"behind the camera, its shadow falling behind too", {0, 0, -10}, false, 0},
    };
    for (const Case& c : cases) {
        renderer.BeginFrame(camera, 0);
        // The result speaks of the camera's view only. The second case returns false here and yet
        // must cast a shadow, as the triangle count below shows.
        EXPECT_EQ(renderer.Draw(scene.ball, scene.ballMaterial, Matrix4x4::Translate(c.at)), c.inView) << c.what;
        renderer.EndFrame();
        EXPECT_EQ(renderer.Stats().shadowTriangles, c.shadowTriangles) << c.what;
        // The extra triangle is the sky, drawn in every case. Shadow triangles are counted apart,
        // so an unseen caster leaves this total at 1.
        EXPECT_EQ(renderer.Stats().triangles, (c.inView ? ball : 0) + 1) << c.what;
    }
}

TEST(RenderFrame, MultisamplingSwitchesAtRunTime)
{
    OPEN_GL_OR_SKIP(gl);
    DemoScene scene;
    gl.renderer->SetMultisampling(0);
    scene.Render(*gl.renderer, 0);
    EXPECT_EQ(gl.renderer->Multisampling(), 0);
    // Taken before the render size changes, so the full-size picture is kept for the comparison.
    const Bitmap plain = gl.renderer->ReadPixels();
    gl.renderer->SetMultisampling(4);
    gl.renderer->SetRenderSize(320, 180);
    scene.Render(*gl.renderer, 0);
    // Asks for more than one sample, not for exactly four, so an implementation that grants fewer
    // than requested still passes.
    EXPECT_GT(gl.renderer->Multisampling(), 1);
    const Bitmap smooth = gl.renderer->ReadPixels();
    EXPECT_EQ(smooth.Width(), 320);
    // The same picture at half size: the ball is still in the middle.
    const Color a = Around(plain, 320, 180), b = Around(smooth, 160, 90);
    // The tolerance is wider than for flat panels: the same 5 by 5 square covers twice the width
    // and height of the scene at half size, so it averages slightly different shading.
    EXPECT_NEAR(a.r, b.r, 0.08f);
    EXPECT_NEAR(a.g, b.g, 0.08f);
    gl.renderer->Present(gl.window->Width(), gl.window->Height());
    gl.window->Present();
}

namespace {

/// Flat unlit panels straight ahead of a camera at the origin, with no shadow or haze in the way.
struct PanelScene {
    // One mesh serves as both backdrop and foreground; only the material and the distance differ.
    MeshRef panel = MeshShapes::Box({6, 6, 0.1f});
    MaterialRef back = Unlit(Color(0, 0, 1));

    static MaterialRef Unlit(Color color)
    {
        auto material = Material::Create(Material::Shading::Unlit);
        material->color = color;
        return material;
    }

    // Leaves the frame open with a blue backdrop at z = 10. Callers draw at z = 5, in front of it,
    // and must then call Centre to close the frame. The haze starts at 1000, far behind both, so
    // colours arrive unmixed.
    void Begin(Renderer& renderer)
    {
        renderer.SetShadows(false);
        renderer.SetMultisampling(0);
        renderer.environment.hazeStart = 1000;
        CameraView camera;
        renderer.BeginFrame(camera, 0);
        renderer.Draw(panel, back, Matrix4x4::Translate({0, 0, 10}));
    }

    // Ends the frame before reading, since the draws are complete only then. Call it once for each
    // Begin, also when the colour itself is of no interest.
    Color Centre(Renderer& renderer)
    {
        renderer.EndFrame();
        return Around(renderer.ReadPixels(), renderer.RenderWidth() / 2, renderer.RenderHeight() / 2);
    }
};

// Alpha is not compared. The tolerance of 0.03 is between seven and eight steps of an 8-bit
// channel, enough for rounding: a half stored as 127 or 128 passes.
void ExpectColor(Color actual, Color expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 0.03f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.03f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.03f) << what;
}

} // namespace

TEST(RenderFrame, MaterialsBlendAndQueueAsAsked)
{
    OPEN_GL_OR_SKIP(gl);
    Renderer& renderer = *gl.renderer;
    PanelScene scene;
    struct Case {
        const char* what;
        Color color;
        Material::Blend blend;
        Color expected;
    };
    // Over the blue backdrop, half-transparent red gives 0.5 * (1, 0, 0) + 0.5 * (0, 0, 1) = (0.5,
    // 0, 0.5), while additive green keeps all the blue and gives (0, 1, 1).
    const Case cases[] = {
        {"opaque", Color(1, 0, 0), Material::Blend::Opaque, Color(1, 0, 0)},
        {"alpha", Color(1, 0, 0, 0.5f), Material::Blend::Alpha, Color(0.5f, 0, 0.5f)},
        {"additive", Color(0, 1, 0, 1), Material::Blend::Additive, Color(0, 1, 1)},
    };
    for (const Case& c : cases) {
        scene.Begin(renderer);
        auto front = PanelScene::Unlit(c.color);
        front->SetBlendMode(c.blend);
        renderer.Draw(scene.panel, front, Matrix4x4::Translate({0, 0, 5}));
        ExpectColor(scene.Centre(renderer), c.expected, c.what);
    }

    // Same depth: the later queue is drawn last and wins, whatever the order of submission.
    scene.Begin(renderer);
    // Submitted before the red panel, so yellow can win only if the queue decides; drawing in
    // order of submission would end in red.
    auto late = PanelScene::Unlit(Color(1, 1, 0));
    late->SetRenderQueue(Material::opaqueQueue + 100);
    renderer.Draw(scene.panel, late, Matrix4x4::Translate({0, 0, 5}));
    renderer.Draw(scene.panel, PanelScene::Unlit(Color(1, 0, 0)), Matrix4x4::Translate({0, 0, 5}));
    ExpectColor(scene.Centre(renderer), Color(1, 1, 0), "queue");
}

TEST(RenderFrame, SwitchesChooseTheShaderVariant)
{
    OPEN_GL_OR_SKIP(gl);
    Renderer& renderer = *gl.renderer;
    PanelScene scene;
    // A box of its own, because the colours are written into the mesh and the shared panel should
    // stay unpainted.
    auto painted = MeshShapes::Box({6, 6, 0.1f});
    painted->SetColors(std::vector<Color>(painted->VertexCount(), Color(1, 0, 0)));
    auto material = PanelScene::Unlit(Color::White());
    // The same material object is switched between frames, so the second pass also shows that a
    // changed switch takes effect on a material already drawn with. Off, the red vertices are
    // ignored and the panel is white.
    for (bool on : {false, true}) {
        material->SetSwitch("VERTEX_COLOR", on);
        scene.Begin(renderer);
        renderer.Draw(painted, material, Matrix4x4::Translate({0, 0, 5}));
        ExpectColor(scene.Centre(renderer), on ? Color(1, 0, 0) : Color(1, 1, 1), on ? "vertex colours" : "plain");
    }
    // The other switches build too, alone and together.
    for (const char* name : {"OCCLUSION", "NO_FOG"}) {
        auto lit = Material::Create();
        lit->SetSwitch(name, true);
        lit->SetSwitch("VERTEX_COLOR", true);
        scene.Begin(renderer);
        renderer.Draw(painted, lit, Matrix4x4::Translate({0, 0, 5}));
        // Called to finish the frame, with the colour ignored: these variants only have to build
        // and draw, and a failure would show in LastError below.
        scene.Centre(renderer);
    }
    EXPECT_TRUE(renderer.LastError().empty()) << renderer.LastError();
}

TEST(RenderFrame, GpuSkinningMatchesTheBakedPose)
{
    OPEN_GL_OR_SKIP(gl);
    Renderer& renderer = *gl.renderer;
    DemoScene scene;
    renderer.SetMultisampling(0);
    renderer.SetShadows(false);
    std::vector<Matrix4x4> bones;
    Matrix4x4 bone = Matrix4x4::Identity();
    for (int b = 0; b < 3; ++b) {
        // Each bone is built on the one before, so the turns add up along the tube: the first sits
        // at the origin, the next two each 1.5 further along their parent's y axis.
        bone = bone * Matrix4x4::Translate({0, b == 0 ? 0.0f : 1.5f, 0})
            * Matrix4x4::Rotate(Quaternion::Euler(10, 0, -30));
        bones.push_back(bone);
    }
    // One palette feeds both paths, so a difference between the pictures can come only from how
    // the vertices are skinned.
    const std::vector<Matrix4x4> palette = SkinningPalette(bones, scene.tube->BindPoses());
    const MeshRef baked = scene.tube->BakePose(palette);
    CameraView camera;
    camera.position = {0, 2.5f, -7};
    const Matrix4x4 place = Matrix4x4::Identity();

    renderer.BeginFrame(camera, 0);
    renderer.DrawSkinned(scene.tube, scene.tubeMaterial, place, palette);
    renderer.EndFrame();
    const Bitmap gpu = renderer.ReadPixels();
    renderer.BeginFrame(camera, 0);
    renderer.Draw(baked, scene.tubeMaterial, place);
    renderer.EndFrame();
    const Bitmap cpu = renderer.ReadPixels();

    int differing = 0, covered = 0;
    // The corner serves as the sky's reference, so the tube must not reach it. Covered pixels are
    // those whose red differs from it by more than 0.1.
    const Color sky = gpu.GetPixel(0, 0);
    for (int y = 0; y < gpu.Height(); ++y)
        for (int x = 0; x < gpu.Width(); ++x) {
            const Color a = gpu.GetPixel(x, y), b = cpu.GetPixel(x, y);
            covered += std::fabs(a.r - sky.r) > 0.1f ? 1 : 0;
            differing += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.1f ? 1 : 0;
        }
    EXPECT_GT(covered, 2000) << "the tube should fill a good part of the frame";
    // Only edge pixels may round differently.
    EXPECT_LT(differing, covered / 50);
}

TEST(RenderFrame, TextureOffsetAndScalePickTheTexel)
{
    OPEN_GL_OR_SKIP(gl);
    Renderer& renderer = *gl.renderer;
    PanelScene scene;
    Bitmap pixels(2, 1);
    pixels.SetPixel(0, 0, Color(1, 0, 0));
    pixels.SetPixel(1, 0, Color(0, 1, 0));
    auto material = PanelScene::Unlit(Color::White());
    material->texture = Texture::FromImage(pixels, Texture::Wrap::Clamp);
    // A zero scale reads one point of the texture everywhere: the offset alone picks it.
    material->textureScale = {0, 0};
    // With two texels across, 0.25 and 0.75 are the texel centres (0.5 / 2 and 1.5 / 2), where
    // even a linear filter returns one pure colour. The v of 0.5 is the centre of the only row.
    for (const auto& [u, expected] : {std::pair {0.25f, Color(1, 0, 0)}, std::pair {0.75f, Color(0, 1, 0)}}) {
        material->textureOffset = {u, 0.5f};
        scene.Begin(renderer);
        renderer.Draw(scene.panel, material, Matrix4x4::Translate({0, 0, 5}));
        ExpectColor(scene.Centre(renderer), expected, "texel");
    }
}

TEST(RenderFrame, DebugShapesDrawOverTheFrame)
{
    OPEN_GL_OR_SKIP(gl);
    Renderer& renderer = *gl.renderer;
    PanelScene scene;
    scene.Begin(renderer);
    renderer.Debug().SetColor(Color(0, 1, 0));
    // The colour and matrix are set before the shapes they apply to; this matrix puts them at z =
    // 5, in front of the blue panel.
    renderer.Debug().SetMatrix(Matrix4x4::Translate({0, 0, 5}));
    renderer.Debug().Cube({0, 0, 0}, {2, 2, 2});
    renderer.Debug().WireSphere({0, 0, 0}, 3);
    renderer.Debug().Line({-3, 0, 0}, {3, 0, 0});
    const Color centre = scene.Centre(renderer);
    EXPECT_GT(centre.g, 0.6f);
    EXPECT_LT(centre.r, 0.05f);
    EXPECT_LT(centre.b, 0.05f);
    // The blue panel, the cube, the wire sphere, the lines and the sky.
    EXPECT_EQ(renderer.Stats().draws, 5);
}

TEST(RenderFrame, AScreenLayerGoesToTheGpuOnlyWhenItChanges)
{
    OPEN_GL_OR_SKIP(gl);
    Renderer& renderer = *gl.renderer;
    PanelScene scene;
    const float w = static_cast<float>(renderer.RenderWidth()), h = static_cast<float>(renderer.RenderHeight());
    ScreenLayer layer;
    layer.id = 7;
    layer.generation = 1;
    // Repaints the vertices without touching the generation, which lets the test alter the data
    // and announce the change separately.
    const auto paint = [&](Color colour) {
        layer.vertices = {{{0, 0}, {}, colour}, {{w, 0}, {}, colour}, {{w, h}, {}, colour}, {{0, h}, {}, colour}};
    };
    paint(Color(0, 1, 0));
    // Two triangles sharing the diagonal from corner 0 to corner 2 cover the whole frame, so the
    // centre pixel shows the layer's colour.
    layer.indices = {0, 1, 2, 0, 2, 3};
    layer.batches.push_back({});
    layer.batches.back().indexCount = 6;
    const auto frame = [&] {
        scene.Begin(renderer);
        renderer.SubmitScreen(layer);
        return scene.Centre(renderer);
    };
    // Counted relative to this value, so uploads made earlier do not matter.
    const std::uint64_t before = renderer.ScreenUploads();
    EXPECT_GT(frame().g, 0.9f);
    EXPECT_EQ(renderer.ScreenUploads(), before + 1);

    // The same generation keeps what the GPU has, even though the copy here was altered.
    paint(Color(1, 0, 0));
    EXPECT_GT(frame().g, 0.9f);
    EXPECT_EQ(renderer.ScreenUploads(), before + 1);

    // The vertices have been red since the last repaint; raising the generation is what sends
    // them.
    layer.generation = 2;
    const Color changed = frame();
    EXPECT_GT(changed.r, 0.9f);
    EXPECT_LT(changed.g, 0.1f);
    EXPECT_EQ(renderer.ScreenUploads(), before + 2);

    // A layer without an id is uploaded every time.
    layer.id = 0;
    frame();
    frame();
    EXPECT_EQ(renderer.ScreenUploads(), before + 4);
}
