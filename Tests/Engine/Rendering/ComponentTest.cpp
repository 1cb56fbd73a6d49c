/*
 * Runs small scenes frame by frame on a simulated clock and checks what the rendering components
 * report about themselves. RenderWorld ties clock, render system, world, camera and sun together,
 * and Frames advances time and runs the world, which is when visibility and draw statistics are
 * settled. Most tests pass no renderer and so need no GPU; two draw through GlFixture and are
 * skipped where GL cannot be opened. The rest cover the main camera, particle playback, skinning,
 * terrain heights and bounds, and the detail of distant water.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshShapes.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/SkinnedRenderer.h"
#include "Engine/Rendering/StaticRenderer.h"
#include "Engine/Rendering/Terrain.h"
#include "Engine/Rendering/WaterSurface.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"
#include "RenderFixture.h"

using namespace Engine;

namespace {

/// A world with a render system, a camera at (0, 2, 0) looking along +z and a sun.
struct RenderWorld {
    // Comes first because the world is constructed with it; members are destroyed in reverse
    // order, so the clock also outlives the world.
    SimulatedClock clock;
    RenderSystem system; ///< Before the world, which calls it while it shuts down.
    World world {clock};
    Ref<Camera> camera;

    // A null renderer gives a headless scene: the frames run and visibility is worked out, but
    // nothing is drawn.
    explicit RenderWorld(Renderer* renderer = nullptr)
        : system(renderer)
    {
        world.AddSubsystem(system);
        Ref<Object> eye = Object::Create("Camera");
        eye->Transform().SetPosition({0, 2, 0});
        camera = eye->AddComponent<Camera>();
        Ref<Object> sun = Object::Create("Sun");
        sun->Transform().SetRotation(Quaternion::Euler(50, 30, 0));
        sun->AddComponent<Light>();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Time moves before the frame runs, so each frame sees a sixtieth of a second gone by;
            // 60 frames make one second.
            clock.Advance(1.0 / 60.0);
            world.RunFrame();
        }
    }

    Ref<StaticRenderer> Box(const char* name, Vector3 position)
    {
        Ref<Object> object = Object::Create(name);
        object->Transform().SetPosition(position);
        Ref<StaticRenderer> renderer = object->AddComponent<StaticRenderer>();
        renderer->SetMesh(MeshShapes::Box({1, 1, 1}));
        renderer->SetMaterial(Material::Create());
        return renderer;
    }
};

// Observe fills this by position, so the order of the fields has to match its return statement.
struct Visibility {
    bool ahead, behind, disabled, inactive, empty;
};

/// Places boxes ahead, behind, disabled, on an inactive object and one with no mesh; runs a frame.
Visibility Observe(RenderWorld& scene)
{
    // The camera looks along +z from (0, 2, 0), so z = 10 is in view and z = -10 is behind it. The
    // last three boxes are also placed in view, each with a single reason not to be seen, so a
    // wrong flag points to its cause.
    Ref<StaticRenderer> ahead = scene.Box("Ahead", {0, 2, 10});
    Ref<StaticRenderer> behind = scene.Box("Behind", {0, 2, -10});
    Ref<StaticRenderer> disabled = scene.Box("Disabled", {1, 2, 10});
    disabled->SetEnabled(false);
    Ref<StaticRenderer> inactive = scene.Box("Inactive", {-1, 2, 10});
    // The renderer itself stays enabled here; it is the inactive object that has to hide it.
    inactive->Object().SetActive(false);
    Ref<StaticRenderer> empty = scene.Box("Empty", {0, 3, 10});
    empty->SetMesh(nullptr);
    // Checked after all the setup but before the frame, to show that placing a box does not make
    // it visible by itself.
    EXPECT_FALSE(ahead->IsVisible()) << "nothing is seen before a frame has ended";
    scene.Frames(1);
    return {ahead->IsVisible(), behind->IsVisible(), disabled->IsVisible(), inactive->IsVisible(), empty->IsVisible()};
}

} // namespace

TEST(RenderComponents, VisibilityWithoutAGpu)
{
    RenderWorld scene;
    const Visibility seen = Observe(scene);
    EXPECT_TRUE(seen.ahead);
    EXPECT_FALSE(seen.behind);
    EXPECT_FALSE(seen.disabled);
    EXPECT_FALSE(seen.inactive);
    EXPECT_FALSE(seen.empty);

    // Turning the camera round swaps what it sees, from the next frame on.
    scene.camera->Transform().SetRotation(Quaternion::Euler(0, 180, 0));
    scene.Frames(1);
    // The references inside Observe are gone by now, so the boxes are looked up again. Of the
    // five, only the one at z = -10 lies in the new view.
    int visible = 0;
    for (const Ref<StaticRenderer>& renderer : FindObjectsOfType<StaticRenderer>(true))
        visible += renderer->IsVisible() ? 1 : 0;
    EXPECT_EQ(visible, 1);
    // With the camera off there is no view, so nothing is visible.
    scene.camera->SetEnabled(false);
    // The box seen in the previous frame must lose its flag and not keep it for want of a camera.
    scene.Frames(1);
    for (const Ref<StaticRenderer>& renderer : FindObjectsOfType<StaticRenderer>(true))
        EXPECT_FALSE(renderer->IsVisible()) << renderer->Object().Name();
}

TEST(RenderComponents, DrawingGivesTheSameVisibilityAsHeadless)
{
    GlFixture gl;
    if (!gl.Open())
        GTEST_SKIP() << "No GL here: " << gl.failure;
    // Declared outside the block because the result is needed after the headless world has ended.
    // The two worlds do not exist at the same time.
    Visibility expected {};
    {
        RenderWorld headless;
        expected = Observe(headless);
        EXPECT_EQ(headless.system.Stats().draws, 0);
    }
    // The scene borrows the renderer by plain pointer. The fixture is declared earlier and so is
    // destroyed after the scene.
    RenderWorld scene(gl.renderer.get());
    const Visibility seen = Observe(scene);
    EXPECT_EQ(seen.ahead, expected.ahead);
    EXPECT_EQ(seen.behind, expected.behind);
    EXPECT_EQ(seen.disabled, expected.disabled);
    EXPECT_EQ(seen.inactive, expected.inactive);
    EXPECT_EQ(seen.empty, expected.empty);
    // The box ahead and the sky.
    EXPECT_EQ(scene.system.Stats().draws, 2);
}

TEST(RenderComponents, MainCameraHandsOverAndProjectsFinitely)
{
    RenderWorld scene;
    Ref<Object> second = Object::Create("Second");
    Ref<Camera> other = second->AddComponent<Camera>();
    // A second camera does not take over while the first one is enabled.
    EXPECT_EQ(Camera::Main(), scene.camera.Get());
    scene.camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other.Get());
    scene.camera->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), other.Get()) << "the earlier enabled one keeps the screen";

    // The pixel size is static and outlives this scene, so the end of the test sets 1280 x 720 to
    // keep 640 x 360 from reaching later tests.
    Camera::SetPixelSize(640, 360);
    // The point lies on the camera's axis, so it lands in the middle of the screen: 640 / 2 and
    // 360 / 2. Projection works although this camera is not the main one at this point.
    const Vector3 ahead = scene.camera->WorldToScreenPoint({0, 2, 10});
    EXPECT_NEAR(ahead.x, 320, 1e-3f);
    EXPECT_NEAR(ahead.y, 180, 1e-3f);
    const Vector3 behind = scene.camera->WorldToScreenPoint({0, 2, -5});
    // Behind the camera x and y carry no useful position, but they must not become infinite or
    // NaN; the negative z is what marks such a point.
    EXPECT_TRUE(std::isfinite(behind.x) && std::isfinite(behind.y));
    EXPECT_LT(behind.z, 0);
    Camera::SetPixelSize(1280, 720);
}

TEST(RenderComponents, ParticlesStartOnActivationAndStopWhenTheLastDies)
{
    RenderWorld scene;
    Ref<Object> object = Object::Create("Puff");
    // The object is inactive while the component is added and configured, so playing starts with
    // these settings and not with the defaults.
    object->SetActive(false);
    Ref<ParticleSystem> puff = object->AddComponent<ParticleSystem>();
    puff->settings.duration = 0.2f;
    puff->settings.lifetime = 0.3f;
    puff->settings.burst = 5;
    EXPECT_FALSE(puff->IsPlaying());
    object->SetActive(true);
    EXPECT_TRUE(puff->IsPlaying());
    // Two frames are about 0.033 s, well within the duration of 0.2 s.
    scene.Frames(2);
    EXPECT_TRUE(puff->IsPlaying());
    EXPECT_FALSE(puff->Simulation().Particles().empty());
    // Another second is more than the 0.2 s of duration plus 0.3 s of lifetime, so even a particle
    // born at the very end is gone. Nobody stops the system; it has to end by itself.
    scene.Frames(60);
    EXPECT_FALSE(puff->IsPlaying());
    EXPECT_FALSE(puff->IsVisible());
    // Activated again, it plays again.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(puff->IsPlaying());
}

TEST(RenderComponents, SkinnedRendererFollowsBoneTransforms)
{
    RenderWorld scene;
    Ref<Object> body = Object::Create("Body");
    body->Transform().SetPosition({5, 0, 0});
    Ref<Object> root = Object::Create("Root", &body->Transform());
    Ref<Object> joint = Object::Create("Joint", &root->Transform());
    joint->Transform().SetLocalPosition({0, 1, 0});

    auto mesh = Mesh::Create("bar");
    // The three vertices stand on one line, which is enough for checking positions; the triangle
    // has no area.
    mesh->SetPositions({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}});
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2}));
    BoneWeights onRoot, onJoint;
    onRoot.weights = {1, 0, 0, 0};
    onJoint.bones = {1, 0, 0, 0};
    onJoint.weights = {1, 0, 0, 0};
    // The first vertex follows the root and the other two follow the joint, each with full weight.
    mesh->SetWeights({onRoot, onJoint, onJoint});
    // A bind pose takes a vertex from the mesh's space into that of its bone. The joint rests at y
    // = 1, so its matrix moves by -1 and the tip at y = 2 becomes (0, 1, 0).
    mesh->SetBindPoses({Matrix4x4::Identity(), Matrix4x4::Translate({0, -1, 0})});

    Ref<SkinnedRenderer> skin = body->AddComponent<SkinnedRenderer>();
    skin->SetMesh(mesh);
    skin->SetMaterial(Material::Create());
    // The order must match the indices in the bone weights and the list of bind poses: the root is
    // 0 and the joint is 1.
    skin->SetBones({Ref<Engine::Transform>(&root->Transform()), Ref<Engine::Transform>(&joint->Transform())});
    joint->Transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    const MeshRef baked = skin->BakeMesh();
    // In the joint's space the tip is (0, 1, 0). A quarter turn about z makes it (-1, 0, 0), and
    // the joint's place at y = 1 gives (-1, 1, 0). The body's own x = 5 does not appear, since the
    // bake is in the renderer's space.
    EXPECT_NEAR(baked->Positions()[2].x, -1, 1e-4f);
    EXPECT_NEAR(baked->Positions()[2].y, 1, 1e-4f);
    // Moving the whole body moves nothing in the renderer's own space.
    body->Transform().SetPosition({-20, 3, 7});
    EXPECT_NEAR(skin->BakeMesh()->Positions()[2].x, -1, 1e-4f);
    // A bone that is gone leaves its part at rest.
    Destroy(joint);
    // No frame runs here, so the pending destruction is carried out by hand before the next bake.
    scene.world.DestroyPending();
    EXPECT_NEAR(skin->BakeMesh()->Positions()[2].x, 0, 1e-4f);
    EXPECT_NEAR(skin->BakeMesh()->Positions()[2].y, 2, 1e-4f);
}

TEST(RenderComponents, TerrainCornerIsAtItsPosition)
{
    RenderWorld scene;
    Ref<Object> ground = Object::Create("Ground");
    Ref<Terrain> terrain = ground->AddComponent<Terrain>();
    auto data = std::make_shared<TerrainData>(3, 3, Vector2(10, 10));
    // Three samples span 10 units, so they lie 5 apart and index 2 is the far corner at (10, 10).
    data->SetSampleHeight(2, 2, 4);
    terrain->SetData(data);
    EXPECT_EQ(terrain->Size(), Vector2(10, 10));
    EXPECT_FLOAT_EQ(terrain->HeightAt({10, 0, 10}), 4);
    ground->Transform().SetPosition({100, 1, 50});
    // The query is in world space: x = 110 and z = 60 are the far corner again, and the object's
    // height of 1 is added to the sample's 4. The y passed in has no part in the result.
    EXPECT_FLOAT_EQ(terrain->HeightAt({110, 0, 60}), 5);
    EXPECT_FLOAT_EQ(terrain->HeightAt({100, 0, 50}), 1);
    const Bounds bounds = terrain->WorldBounds();
    // A terrain extends from its position toward +x and +z and is not centred on it, so the
    // minimum is the position itself.
    EXPECT_EQ(bounds.Min(), Vector3(100, 1, 50));
    EXPECT_EQ(bounds.Max(), Vector3(110, 5, 60));
    // Heights changed through EditData move the bounds too.
    terrain->EditData().SetSampleHeight(0, 0, -3);
    // The lowest sample is now -3, which the object's height of 1 lifts to -2. The bounds must not
    // be left over from the earlier call.
    EXPECT_EQ(terrain->WorldBounds().Min(), Vector3(100, -2, 50));
}

TEST(RenderComponents, WaterSeenFromAfarIsACoarserGrid)
{
    GlFixture gl;
    if (!gl.Open())
        GTEST_SKIP() << "No GL here: " << gl.failure;
    RenderWorld scene(gl.renderer.get());
    Ref<Object> pond = Object::Create("Pond");
    pond->Transform().SetPosition({-30, 0, 10});
    pond->AddComponent<WaterSurface>()->SetSize({60, 45});
    // The sky takes one triangle; a grid two for each cell.
    auto waterTriangles = [&](float z) {
        // The camera moves along z alone, and the statistics are read after a frame has run from
        // the new place.
        scene.camera->Transform().SetPosition({0, 20, z});
        scene.Frames(1);
        return scene.system.Stats().triangles - 1;
    };
    // 60 / 3 = 20 by 45 / 3 = 15 cells, which makes 600 triangles.
    EXPECT_EQ(waterTriangles(0), 20 * 15 * 2) << "a vertex every three units up close";
    EXPECT_EQ(waterTriangles(-135), 20 * 15 * 2) << "still near: 145 units off";
    // 60 / 9 is 6.67 and becomes 6 cells, while 45 / 9 is 5, so 60 triangles remain of the 600.
    EXPECT_EQ(waterTriangles(-400), 6 * 5 * 2) << "a vertex every nine units from afar";
    // Coming close again must restore the fine grid, so the coarse one may not stick.
    EXPECT_EQ(waterTriangles(0), 20 * 15 * 2) << "and back again";
}
