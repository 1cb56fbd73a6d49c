/*
 * Opens the window and renderer for drawing tests and builds a fixed outdoor scene for them to
 * draw. The constructor fills the terrain first, because the water depth and the sparks read their
 * heights from it. Render then draws one whole frame from the fixed camera, placing the box, tube
 * and posts by the same terrain heights. It leaves the scene's own data as it was, so a picture
 * depends only on the renderer and the time passed in.
 */
#include "RenderFixture.h"

#include <cmath>

#include "Engine/Rendering/MeshShapes.h"

using namespace Engine;

namespace {

// The second component is world z. Ground, paint and water all use this centre and radius, so the
// pond moves as one.
constexpr Vector2 pondCenter = {80, 56};
constexpr float pondRadius = 13;

float GroundHeight(float x, float z)
{
    float h = 1.6f + 1.4f * std::sin(x * 0.05f) * std::cos(z * 0.043f) + 0.6f * std::sin(x * 0.13f + z * 0.07f);
    h += std::fmax(z - 110.0f, 0.0f) * 0.35f; // hills close the far side
    const float pond = Vector2::Distance({x, z}, pondCenter);
    // The bowl is full within 7 units of the centre and gone at 16. Halfway, at 11.5, it is 0.5
    // and the ground drops by 4.5 * 0.5 = 2.25.
    const float bowl = Clamp01((pondRadius + 3.0f - pond) / 9.0f);
    h -= 4.5f * bowl * bowl * (3.0f - 2.0f * bowl);
    return h;
}

float SmoothStep01(float edge0, float edge1, float x)
{
    // The edges must differ, or this divides by zero.
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Rest pose and bind poses must agree with the 1.5 joint spacing that Render uses, or the tube
// would tear away from its bones.
MeshRef Tube()
{
    // A soft tube four units tall on three bones, like a tail standing up.
    std::vector<Vector3> positions;
    std::vector<BoneWeights> weights;
    std::vector<std::uint32_t> triangles;
    const int rings = 16, segments = 14;
    const float height = 4.5f;
    for (int r = 0; r <= rings; ++r) {
        const float y = height * r / rings;
        const float radius = 0.55f * (1.0f - 0.45f * r / rings) + 0.05f;
        // One vertex more than there are segments: the last repeats the first one's place to close
        // the ring, which makes 15 to a row and 255 in all.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * Pi * s / segments;
            positions.push_back({radius * std::cos(a), y, radius * std::sin(a)});
            BoneWeights w;
            // Height measured in bone lengths of 1.5. At y = 2.25 this is 1.5, so bone 1 is the
            // lower one, the blend is 0.5 and the weights are 0.75 and 0.25.
            const float along = y / (height / 3.0f);
            // The very top gives 3, one past the last bone, so it is held at 2. There the blend is
            // 0 and the second slot has no weight.
            const int lower = std::min(static_cast<int>(along), 2);
            const float blend = Clamp01(along - lower - 0.5f + 0.5f) * (lower < 2 ? 1.0f : 0.0f);
            w.bones = {static_cast<std::uint16_t>(lower), static_cast<std::uint16_t>(std::min(lower + 1, 2)), 0, 0};
            w.weights = {1 - blend * 0.5f, blend * 0.5f, 0, 0};
            weights.push_back(w);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // a and b are neighbours on one ring, c and d the ones above them. The order a, c, d
            // and a, d, b is clockwise seen from outside, the engine's front.
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    auto mesh = Mesh::Create("tube");
    // Positions go in before the triangles, since SetTriangles refuses indices past the vertices
    // it has.
    mesh->SetPositions(std::move(positions));
    mesh->SetWeights(std::move(weights));
    mesh->SetTriangles(std::move(triangles));
    std::vector<Matrix4x4> bindPoses;
    // Each bind pose undoes its bone's rest place: 0, -1.5 and -3 in y.
    for (int b = 0; b < 3; ++b)
        bindPoses.push_back(Matrix4x4::Translate({0, -height / 3.0f * b, 0}));
    mesh->SetBindPoses(std::move(bindPoses));
    return mesh;
}

} // namespace

// On failure the reason is left in the failure string. The window comes first because the renderer
// needs its GL context; being declared first, it is also destroyed last.
bool GlFixture::Open()
{
    WindowSettings settings;
    settings.width = 640;
    settings.height = 360;
    settings.vsync = false;
    window = Window::Open(settings, failure);
    if (!window)
        return false;
    renderer = Renderer::Create(failure);
    if (!renderer)
        return false;
    renderer->SetRenderSize(640, 360);
    return true;
}

DemoScene::DemoScene()
    : terrain(101, 101, {200, 200})
{
    for (int z = 0; z < terrain.SamplesZ(); ++z)
        for (int x = 0; x < terrain.SamplesX(); ++x) {
            // 101 samples over 200 units leave 100 gaps of 2 units.
            const float wx = x * 2.0f, wz = z * 2.0f;
            terrain.SetSampleHeight(x, z, GroundHeight(wx, wz));
            // Distance from the road's middle, measured along x only. The middle swings between x
            // = 49 and x = 67.
            const float road = std::fabs(wx - (58 + 9 * std::sin(wz * 0.035f)));
            const float pond = Vector2::Distance({wx, wz}, pondCenter);
            const float dirt = 1 - SmoothStep01(2.5f, 4.5f, road);
            const float sand = SmoothStep01(pondRadius - 4, pondRadius, pond)
                * (1 - SmoothStep01(pondRadius + 3, pondRadius + 6, pond));
            const float shade = 0.35f * SmoothStep01(0.3f, 0.9f, std::sin(wx * 0.09f) * std::sin(wz * 0.11f));
            // Red is the road and green the sand. Green is forced to 1 inside the pond, so in
            // effect it stays full out to 16 units and fades away by 19.
            terrain.Splat().SetPixel(x, z, Color(dirt, pond < pondRadius ? 1.0f : sand, shade, 1));
        }
    terrainChunks = terrain.BuildChunks(25);
    terrainMaterial = terrain.CreateMaterial();

    ball = MeshShapes::Sphere(2.2f, 40, 28);
    ballMaterial = Material::Create();
    ballMaterial->color = Color::FromBytes(232, 96, 72);
    box = MeshShapes::Box({3, 3, 3});
    boxMaterial = Material::Create();
    boxMaterial->color = Color::FromBytes(250, 214, 120);
    tube = Tube();
    tubeMaterial = Material::Create();
    tubeMaterial->color = Color::FromBytes(240, 160, 90);
    post = MeshShapes::Box({0.5f, 2.4f, 0.5f});
    postMaterial = Material::Create();
    postMaterial->color = Color::FromBytes(180, 130, 90);

    water = MeshShapes::Grid({2 * (pondRadius + 3), 2 * (pondRadius + 3)}, 32, 32);
    std::vector<Vector3> surface = water->Positions();
    std::vector<Color> depth;
    for (Vector3& p : surface) {
        // Moves the grid's corner to (64, 64 - 24) in x and z, so its 32 units surround the pond.
        // The depth below needs this world position, so the move comes first.
        p += Vector3(pondCenter.x - pondRadius - 3, waterLevel, pondCenter.y - pondRadius - 3);
        // Alpha carries the water depth, not opacity: about 1.9 at the pond's centre and negative
        // where the ground stands above the water.
        depth.push_back(Color(1, 1, 1, waterLevel - terrain.HeightAt(p.x, p.z)));
    }
    water->SetPositions(std::move(surface));
    water->SetColors(std::move(depth));
    waterMaterial = Material::Create(Material::Shading::Water);
    waterMaterial->color = Color::FromBytes(90, 190, 200, 255);
    waterMaterial->SetVector("deepColor", {0.1f, 0.35f, 0.55f, 1});

    sparkMaterial = Material::Create(Material::Shading::Particle);
    sparkMaterial->color = Color::FromBytes(255, 226, 150, 150);
    sparks.settings.burst = 30;
    sparks.settings.velocity = {0, 3, 0};
    sparks.settings.spread = 1.5f;
    sparks.settings.gravity = {0, -1, 0};
    sparks.settings.lifetime = 3;
    sparks.settings.startSize = 0.35f;
    sparks.settings.endSize = 0.15f;
    sparks.Play();
    // Half a second of a 3 second life, run once here. Render never steps the sparks, so they look
    // the same in every frame.
    for (int i = 0; i < 10; ++i)
        sparks.Step(0.05f, Matrix4x4::Translate({54, terrain.HeightAt(54, 40) + 1, 40}));
}

CameraView DemoScene::Camera() const
{
    CameraView camera;
    camera.position = {60, 9, 18};
    camera.rotation = Quaternion::Euler(12, 8, 0);
    camera.fieldOfView = 55;
    // The same size as the window and render size set in Open.
    camera.pixelWidth = 640;
    camera.pixelHeight = 360;
    return camera;
}

Vector3 DemoScene::BallCenter() const
{
    const CameraView camera = Camera();
    // Any point along the forward direction lands in the middle of the picture, so the ball
    // follows if the camera is changed.
    return camera.position + camera.Forward() * 26.0f;
}

void DemoScene::Render(Renderer& renderer, float time)
{
    renderer.BeginFrame(Camera(), time);
    for (const MeshRef& chunk : terrainChunks)
        renderer.Draw(chunk, terrainMaterial, Matrix4x4::Identity());
    const Vector3 ballAt = BallCenter();
    renderer.Draw(ball, ballMaterial, Matrix4x4::Translate(ballAt));
    const Vector3 boxAt = {ballAt.x + 8, terrain.HeightAt(ballAt.x + 8, ballAt.z + 4) + 1.2f, ballAt.z + 4};
    renderer.Draw(box, boxMaterial, Matrix4x4::TRS(boxAt, Quaternion::Euler(0, 30, 0), Vector3::One()));

    // The tube's bones bend it over toward the ball, a little more at each joint.
    const float step = 4.5f / 3.0f;
    Matrix4x4 bone = Matrix4x4::Identity();
    std::vector<Matrix4x4> bones;
    for (int b = 0; b < 3; ++b) {
        // Each bone builds on the one before, so the bends add up to -16, -32 and -48 degrees.
        // Moving before turning makes each bone turn about its own joint.
        bone = bone * Matrix4x4::Translate({0, b == 0 ? 0.0f : step, 0})
            * Matrix4x4::Rotate(Quaternion::Euler(0, 0, -16));
        bones.push_back(bone);
    }
    // The tube's base is at y = 0 in its mesh; sinking it by 0.2 hides gaps on sloping ground.
    const Vector3 tubeAt = {ballAt.x - 7, terrain.HeightAt(ballAt.x - 7, ballAt.z) - 0.2f, ballAt.z};
    renderer.DrawSkinned(tube, tubeMaterial, Matrix4x4::Translate(tubeAt), SkinningPalette(bones, tube->BindPoses()));

    std::vector<Matrix4x4> posts;
    for (int i = 0; i < 12; ++i) {
        const float z = 24.0f + i * 4.0f, x = 48.0f;
        posts.push_back(Matrix4x4::Translate({x, terrain.HeightAt(x, z) + 1.0f, z}));
    }
    renderer.DrawInstanced(post, postMaterial, posts);
    // The water's vertices are already in world space, so it takes no transform.
    renderer.Draw(water, waterMaterial, Matrix4x4::Identity());
    renderer.DrawParticles(sparks, sparkMaterial);
    renderer.EndFrame();
}

#if defined(__SANITIZE_ADDRESS__)
// The GL driver is unloaded at exit before the leak check runs, which then cannot name its
// allocations and reports them. Keeping shared libraries loaded lets the suppressions match.
extern "C" int dlclose(void*) { return 0; }
#endif
